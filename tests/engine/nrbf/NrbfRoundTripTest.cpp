/*
 * Builds object graphs in memory, writes them to NRBF bytes, reads those back and checks that
 * nothing was lost. RichGraph supplies the large graph for the first two tests: one compares it
 * with its copy through ExpectSameGraph and by rewriting the bytes, the other looks things up in
 * the copy through the typed accessors. A smaller test covers a list whose array is longer than
 * its size. The last group starts from a sound graph of one object, lets each case spoil it, and
 * expects the writer to refuse it with an error that carries no offset.
 */
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>

#include "engine/nrbf/NrbfError.h"
#include "engine/nrbf/NrbfGraph.h"
#include "engine/nrbf/NrbfReader.h"
#include "engine/nrbf/NrbfWriter.h"

namespace engine {
namespace {

using PT = NrbfPrimitiveType;

constexpr const char* kLib = "Demo, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr const char* kOtherLib = "Demo.Nodes, Version=2.0.0.0, Culture=neutral, PublicKeyToken=null";

// Two values of every primitive type, extremes included.
std::vector<NrbfValue> SamplesOf(PT type) {
    // RichGraph takes the first sample as a typed member, the last as a boxed one and the whole
    // list as an array, so a type listed in kAllPrimitives must not give an empty list here:
    // front() on it would be undefined.
    switch (type) {
        case PT::Boolean:
            return {NrbfValue::Boolean(true), NrbfValue::Boolean(false)};
        case PT::Byte:
            return {NrbfValue::Byte(0), NrbfValue::Byte(255)};
        case PT::Char:
            // These need one, two and three bytes in UTF-8, so an array of them has no fixed
            // element size in the stream.
            return {NrbfValue::Char(u'A'), NrbfValue::Char(u'\u00e9'), NrbfValue::Char(u'\uffef')};
        case PT::Decimal:
            // The trailing zero of 12.50 must survive as part of the value's text. The second
            // sample is -(2^96 - 1), the lowest Decimal.
            return {NrbfValue::Decimal("12.50"), NrbfValue::Decimal("-79228162514264337593543950335")};
        case PT::Double:
            return {NrbfValue::Double(-0.0), NrbfValue::Double(1e308)};
        case PT::Int16:
            return {NrbfValue::Int16(-32768), NrbfValue::Int16(32767)};
        case PT::Int32:
            // Written as a subtraction because 2147483648 does not fit in an int, so -2147483648
            // would be a literal of a wider type.
            return {NrbfValue::Int32(-2147483647 - 1), NrbfValue::Int32(2147483647)};
        case PT::Int64:
            return {NrbfValue::Int64(-1), NrbfValue::Int64(std::int64_t{1} << 62)};
        case PT::SByte:
            return {NrbfValue::SByte(-128), NrbfValue::SByte(127)};
        case PT::Single:
            return {NrbfValue::Single(0.1f), NrbfValue::Single(-3.4e38f)};
        case PT::TimeSpan:
            // In ticks of 100 ns the first value is minus 86400 seconds, one day backwards, so the
            // sign matters.
            return {NrbfValue::TimeSpan(-864000000000), NrbfValue::TimeSpan(1)};
        case PT::DateTime:
            // The second value is the largest tick count a .NET DateTime can hold. It is still
            // below 2^62, which leaves the top two bits of the 64 for the kind.
            return {NrbfValue::DateTime(NrbfDateTime(637135670450000000, NrbfDateTime::Kind::Utc)),
                    NrbfValue::DateTime(NrbfDateTime(3155378975999999999, NrbfDateTime::Kind::Local))};
        case PT::UInt16:
            return {NrbfValue::UInt16(65535), NrbfValue::UInt16(1)};
        case PT::UInt32:
            return {NrbfValue::UInt32(4294967295u), NrbfValue::UInt32(2)};
        case PT::UInt64:
            return {NrbfValue::UInt64(~std::uint64_t{0}), NrbfValue::UInt64(3)};
        default:
            return {};
    }
}

// A type missing from this list is not tested at all, since RichGraph loops over it and not over
// the enum.
constexpr PT kAllPrimitives[] = {PT::Boolean,  PT::Byte,     PT::Char,   PT::Decimal, PT::Double,
                                 PT::Int16,    PT::Int32,    PT::Int64,  PT::SByte,   PT::Single,
                                 PT::TimeSpan, PT::DateTime, PT::UInt16, PT::UInt32,  PT::UInt64};

// A graph with every kind of record the writer makes: all primitives as members, boxed and
// in arrays, strings shared and null, every array shape, two libraries, a repeated class,
// a cycle, a self reference and a generic list.
NrbfGraph RichGraph() {
    NrbfGraph g;
    // This first object only reserves the root's index, so that other objects can refer to it. The
    // real root is built in r, outside the graph, while more objects are being added, and replaces
    // the placeholder at the end.
    const std::size_t root = g.Add(NrbfObject::Class("Demo.Everything", kLib));
    NrbfObject r = NrbfObject::Class("Demo.Everything", kLib);
    for (PT type : kAllPrimitives) {
        const std::string name = NrbfPrimitiveTypeName(type);
        const std::vector<NrbfValue> samples = SamplesOf(type);
        // A typed member's type is stated once in the class layout, whereas a boxed one is
        // declared as Object and must carry its type along with the value.
        r.Add("m" + name, NrbfTypeInfo::Primitive(type), samples.front());
        r.Add("boxed" + name, NrbfTypeInfo::Object(), samples.back());
        r.Add("array" + name, NrbfTypeInfo::PrimitiveArray(type),
              NrbfValue::Reference(g.Add(NrbfObject::PrimitiveArray(type, samples))));
    }
    // The same text comes back in boxedText, so one string is used by two members. Null and the
    // empty string must stay distinct.
    r.AddString("text", "h\xc3\xa9llo \xe2\x9c\x93")
        .Add("noText", NrbfTypeInfo::String(), NrbfValue::Null())
        .AddString("empty", "")
        .Add("boxedText", NrbfTypeInfo::Object(), NrbfValue::String("h\xc3\xa9llo \xe2\x9c\x93"));

    const std::int32_t cells[] = {1, 2, 3, 4, 5, 6};
    // Three rows and two columns differ on purpose, so that swapping the two lengths would show.
    // The cells run row by row: 1 2, 3 4, 5 6.
    r.Add("grid", NrbfTypeInfo::SystemClass(NrbfGraph::kInt32GridClass), g.AddInt32Grid(3, 2, cells));
    std::vector<NrbfValue> cube;
    for (int i = 0; i < 8; ++i) cube.push_back(NrbfValue::Int32(i * 11));
    r.Add("cube", NrbfTypeInfo::SystemClass("System.Int32[,,]"),
          NrbfValue::Reference(g.Add(NrbfObject::BinaryArray(NrbfArrayType::Rectangular, {2, 2, 2}, {},
                                                             NrbfTypeInfo::Primitive(PT::Int32), cube))));
    // Lengths 2 and 1 give two elements. The lower bounds shift only the indexes, here 5 to 6 and
    // -3 to -3, and do not change the count.
    r.Add("offset", NrbfTypeInfo::Object(),
          NrbfValue::Reference(g.Add(NrbfObject::BinaryArray(NrbfArrayType::RectangularOffset, {2, 1},
                                                             {5, -3}, NrbfTypeInfo::String(),
                                                             {NrbfValue::String("x"), NrbfValue::Null()}))));
    const std::int32_t row[] = {8, 9};
    const NrbfValue rowRef = g.AddInt32Array(row);
    // The same row stands at both ends and must come back as one shared object, not as two equal
    // arrays.
    r.Add("jagged", NrbfTypeInfo::SystemClass("System.Int32[][]"),
          NrbfValue::Reference(g.Add(NrbfObject::BinaryArray(NrbfArrayType::Jagged, {3}, {},
                                                             NrbfTypeInfo::PrimitiveArray(PT::Int32),
                                                             {rowRef, NrbfValue::Null(), rowRef}))));
    r.Add("names", NrbfTypeInfo::StringArray(),
          NrbfValue::Reference(
              g.Add(NrbfObject::StringArray({NrbfValue::String("a"), NrbfValue::Null(), NrbfValue::Null(),
                                             NrbfValue::String("a"), NrbfValue::String("")}))));

    NrbfObject n1 = NrbfObject::Class("Demo.Node", kOtherLib);
    NrbfObject n2 = NrbfObject::Class("Demo.Node", kOtherLib);
    // Both nodes need an index before either can name the other, so their next members are added
    // afterwards. The references then run from i1 to i2 and back to i1.
    const std::size_t i1 = g.Add(n1);
    const std::size_t i2 = g.Add(n2);
    g.At(i1).AddInt32("v", 1).Add("next", NrbfTypeInfo::Class("Demo.Node", kOtherLib),
                                  NrbfValue::Reference(i2));
    g.At(i2).AddInt32("v", 2).Add("next", NrbfTypeInfo::Class("Demo.Node", kOtherLib),
                                  NrbfValue::Reference(i1));
    r.Add("node", NrbfTypeInfo::Class("Demo.Node", kOtherLib), NrbfValue::Reference(i1));

    // A null run with a one-byte count ends at 255, so 300 nulls in a row call for the form with a
    // four-byte count. The single null at the end is the opposite case.
    std::vector<NrbfValue> things(300);
    things.push_back(NrbfValue::Reference(i2));
    things.push_back(NrbfValue::Reference(root));
    things.push_back(NrbfValue::String("a"));
    things.push_back(NrbfValue::Null());
    r.Add("things", NrbfTypeInfo::ObjectArray(),
          NrbfValue::Reference(g.Add(NrbfObject::ObjectArray(things))));

    const std::int32_t shirts[] = {4, 5, 6};
    r.Add("list", NrbfTypeInfo::SystemClass(NrbfGraph::kInt32ListClass), g.AddInt32List(shirts));
    r.Add("self", NrbfTypeInfo::Object(), NrbfValue::Reference(root));
    r.Add("nothing", NrbfTypeInfo::Object(), NrbfValue::Null());
    g.At(root) = r;
    g.root = NrbfValue::Reference(root);
    return g;
}

// Same objects and values reachable from the roots; object indexes may differ.
void ExpectSameGraph(const NrbfGraph& a, const NrbfGraph& b) {
    // Maps each object index met in a to its partner in b. The walk is breadth first and queues an
    // object only on its first meeting, which is what lets it end on cycles.
    std::map<std::size_t, std::size_t> seen;
    std::deque<std::pair<std::size_t, std::size_t>> queue;
    auto same = [&](const NrbfValue& x, const NrbfValue& y, const std::string& where) {
        // ASSERT_EQ returns from this lambda only, so after a mismatch of kinds this pair is
        // dropped and the walk goes on with the others.
        ASSERT_EQ(x.GetKind(), y.GetKind()) << where;
        if (!x.IsReference()) {
            EXPECT_EQ(x, y) << where << ": " << x.Describe() << " vs " << y.Describe();
            return;
        }
        // For an index already seen, emplace keeps the old entry, and the check below then demands
        // the same partner as before. If the two jagged rows came back as separate arrays, the
        // second one would fail here.
        auto [it, fresh] = seen.emplace(x.ObjectIndex(), y.ObjectIndex());
        EXPECT_EQ(it->second, y.ObjectIndex()) << where << ": refers elsewhere";
        if (fresh) queue.emplace_back(x.ObjectIndex(), y.ObjectIndex());
    };
    same(a.root, b.root, "root");
    while (!queue.empty()) {
        // The pair is copied, since a reference into the queue would dangle after pop_front.
        const auto [ia, ib] = queue.front();
        queue.pop_front();
        const NrbfObject& x = a.At(ia);
        const NrbfObject& y = b.At(ib);
        const std::string where = x.className.empty() ? "array " + std::to_string(ia) : x.className;
        ASSERT_EQ(x.kind, y.kind) << where;
        EXPECT_EQ(x.className, y.className);
        EXPECT_EQ(x.libraryName, y.libraryName);
        EXPECT_EQ(x.elementType, y.elementType) << where;
        EXPECT_EQ(x.arrayType, y.arrayType) << where;
        EXPECT_EQ(x.lengths, y.lengths) << where;
        EXPECT_EQ(x.lowerBounds, y.lowerBounds) << where;
        // The sizes are asserted rather than expected, because the loop indexes both vectors with
        // one counter and would run past the shorter one.
        ASSERT_EQ(x.members.size(), y.members.size()) << where;
        for (std::size_t i = 0; i < x.members.size(); ++i) {
            EXPECT_EQ(x.members[i].name, y.members[i].name) << where;
            EXPECT_EQ(x.members[i].type, y.members[i].type) << where << "." << x.members[i].name;
            same(x.members[i].value, y.members[i].value, where + "." + x.members[i].name);
        }
        ASSERT_EQ(x.elements.size(), y.elements.size()) << where;
        for (std::size_t i = 0; i < x.elements.size(); ++i) {
            same(x.elements[i], y.elements[i], where + "[" + std::to_string(i) + "]");
        }
    }
}

TEST(NrbfRoundTrip, EveryRecordKindSurvivesWriteAndRead) {
    const NrbfGraph original = RichGraph();
    const std::vector<std::uint8_t> bytes = NrbfWriter::Write(original);
    const NrbfGraph back = NrbfReader::Read(bytes);
    ExpectSameGraph(original, back);
    // Writing the copy again must give the same bytes, which also catches differences that the
    // graph comparison tolerates, such as another order of objects.
    EXPECT_EQ(NrbfWriter::Write(back), bytes);
}

TEST(NrbfRoundTrip, ReadGraphResolvesSharingCyclesAndTypedViews) {
    const NrbfGraph g = NrbfReader::Read(NrbfWriter::Write(RichGraph()));
    const NrbfObject& root = g.Root();
    EXPECT_EQ(root.Member("self").ObjectIndex(), g.root.ObjectIndex());
    const NrbfObject& n1 = g.Deref(root.Member("node"));
    const NrbfObject& n2 = g.Deref(n1.Member("next"));
    EXPECT_EQ(n2.Member("v").AsInt32(), 2);
    // Following next twice leads back to the first node, so the reference must equal the one the
    // root holds, not merely point to an equal object.
    EXPECT_EQ(n2.Member("next"), root.Member("node"));
    EXPECT_EQ(g.Int32List(root.Member("list")), (std::vector<std::int32_t>{4, 5, 6}));
    std::int32_t rows = 0, columns = 0;
    EXPECT_EQ(g.Int32Grid(root.Member("grid"), rows, columns), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(columns, 2);
    EXPECT_EQ(root.Member("boxedText").AsString(), "h\xc3\xa9llo \xe2\x9c\x93");
    EXPECT_EQ(g.Deref(root.Member("arrayBoolean")).BooleanElements(), (std::vector<bool>{true, false}));
    // The typed accessors do not convert: an Int32 is not readable as a Single, nor an Int16 array
    // as Int32 elements. An absent member also throws instead of giving null.
    EXPECT_THROW(root.Member("mInt32").AsSingle(), NrbfError);
    EXPECT_THROW(g.Deref(root.Member("arrayInt16")).Int32Elements(), NrbfError);
    EXPECT_THROW(root.Member("absent"), NrbfError);
    EXPECT_THROW(g.Int32List(root.Member("grid")), NrbfError);
}

TEST(NrbfRoundTrip, ListReadsOnlyItsSizeOfACapacityArray) {
    // The framework grows _items ahead of _size.
    NrbfGraph g;
    const std::int32_t capacity[] = {3, 1, 0, 0};
    const std::int32_t shortList[] = {3};
    g.root = g.AddInt32List(shortList);
    // The first member is the list's array and the second its size. Since C++17 the right side of
    // an assignment runs first, so At is called only after the new array has been added to the
    // graph.
    g.At(g.root.ObjectIndex()).members[0].value = g.AddInt32Array(capacity);
    g.At(g.root.ObjectIndex()).members[1].value = NrbfValue::Int32(2);
    const NrbfGraph back = NrbfReader::Read(NrbfWriter::Write(g));
    // The array holds four elements and the size says two, so 3 and 1 are the list and the two
    // zeros are spare room.
    EXPECT_EQ(back.Int32List(back.root), (std::vector<std::int32_t>{3, 1}));
    // A size of 5 claims more than the four elements present. It is checked on the graph in
    // memory, without a write and a read.
    g.At(g.root.ObjectIndex()).members[1].value = NrbfValue::Int32(5);
    EXPECT_THROW(g.Int32List(g.root), NrbfError);
}

// The name completes the sentence "wrote a graph that ...", so it contains spaces and cannot serve
// as a test name; the suite numbers its cases instead. As spoil is a plain function pointer, its
// lambdas cannot capture anything.
struct BadGraphCase {
    const char* name;
    void (*spoil)(NrbfGraph&);
    const char* message;
};

void PrintTo(const BadGraphCase& c, std::ostream* os) {
    *os << c.name;
}

class NrbfWriterRefuses : public testing::TestWithParam<BadGraphCase> {};

TEST_P(NrbfWriterRefuses, GraphsThatDoNotHoldTogether) {
    NrbfGraph g;
    NrbfObject o = NrbfObject::Class("Demo.Box", kLib);
    o.AddInt32("n", 1);
    // The cases count on this start: object 0 is a Demo.Box and its members[0] is the Int32 n.
    g.root = NrbfValue::Reference(g.Add(o));
    GetParam().spoil(g);
    try {
        NrbfWriter::Write(g);
        FAIL() << "wrote a graph that " << GetParam().name;
    } catch (const NrbfError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
        // The fault lies in the graph and not in any input bytes, so there is no offset to report.
        EXPECT_FALSE(e.HasOffset());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NrbfWriterRefuses,
    testing::Values(
        BadGraphCase{"has a null root", [](NrbfGraph& g) { g.root = NrbfValue::Null(); }, "root"},
        BadGraphCase{"mistypes a member",
                     [](NrbfGraph& g) { g.At(0).members[0].value = NrbfValue::Single(1); },
                     "Demo.Box.n: expected Int32, found Single"},
        BadGraphCase{"refers past its objects",
                     [](NrbfGraph& g) { g.At(0).Add("o", NrbfTypeInfo::Object(), NrbfValue::Reference(9)); },
                     "reference to object 9"},
        BadGraphCase{"puts an int in a string array",
                     [](NrbfGraph& g) {
                         const std::size_t s = g.Add(NrbfObject::StringArray({NrbfValue::Int32(1)}));
                         g.At(0).Add("s", NrbfTypeInfo::StringArray(), NrbfValue::Reference(s));
                     },
                     "string array holds Int32"},
        BadGraphCase{"declares the wrong primitive array",
                     [](NrbfGraph& g) {
                         // The array itself is sound; only the member's declared type disagrees
                         // with it.
                         const std::int32_t v[] = {1};
                         const NrbfValue a = g.AddInt32Array(v);
                         g.At(0).Add("a", NrbfTypeInfo::PrimitiveArray(PT::Byte), a);
                     },
                     "declared an array of Byte"},
        BadGraphCase{"miscounts a grid",
                     [](NrbfGraph& g) {
                         // Lengths 2 and 2 call for four elements, but one is given.
                         const std::size_t grid = g.Add(NrbfObject::BinaryArray(
                             NrbfArrayType::Rectangular, {2, 2}, {}, NrbfTypeInfo::Primitive(PT::Int32),
                             {NrbfValue::Int32(1)}));
                         g.At(0).Add("g", NrbfTypeInfo::Object(), NrbfValue::Reference(grid));
                     },
                     "lengths give 4 elements, holds 1"},
        BadGraphCase{"holds a lone surrogate",
                     [](NrbfGraph& g) {
                         // 0xD800 is half of a surrogate pair and has no UTF-8 form of its own.
                         g.At(0).Add("c", NrbfTypeInfo::Primitive(PT::Char), NrbfValue::Char(u'\xd800'));
                     },
                     "lone surrogate"},
        BadGraphCase{"names a user class without a library",
                     [](NrbfGraph& g) { g.At(0).Add("u", NrbfTypeInfo::Class("X", ""), NrbfValue::Null()); },
                     "without a library"}),
    [](const testing::TestParamInfo<BadGraphCase>& p) { return "Case" + std::to_string(p.index); });

}  // namespace
}  // namespace engine
