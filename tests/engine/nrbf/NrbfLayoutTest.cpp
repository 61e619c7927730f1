// Byte-exact checks of the writer against records laid out by hand from the format's
// documentation, and of the reader on the same bytes.
#include <gtest/gtest.h>

#include <string>

#include "engine/nrbf/NrbfGraph.h"
#include "engine/nrbf/NrbfReader.h"
#include "engine/nrbf/NrbfWriter.h"
#include "tests/engine/nrbf/NrbfBytes.h"

namespace engine {
namespace {

using test::NrbfBytes;
using BT = NrbfBinaryType;
using PT = NrbfPrimitiveType;
using RT = NrbfRecordType;

constexpr const char* kLib = "Demo, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// Writing gives exactly `expected`, and reading `expected` back writes it again unchanged.
void ExpectBytes(const NrbfGraph& graph, const std::vector<std::uint8_t>& expected) {
    const std::vector<std::uint8_t> written = NrbfWriter::Write(graph);
    // The sizes must match before the loop indexes both vectors. A failed ASSERT leaves this
    // helper, not the test that called it.
    ASSERT_EQ(written.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(written[i], expected[i]) << "first difference at byte " << i;
    }
    // Starting from the hand-laid bytes, anything the reader drops or alters shows up as a
    // difference when written again.
    EXPECT_EQ(NrbfWriter::Write(NrbfReader::Read(expected)), expected);
}

TEST(NrbfLayout, ClassWithMembersAndTypesAfterItsLibrary) {
    NrbfGraph g;
    NrbfObject point = NrbfObject::Class("Demo.Point", kLib);
    point.AddInt32("x", 7).AddString("name", "ab").AddBoolean("flag", true);
    g.root = NrbfValue::Reference(g.Add(point));

    NrbfBytes b;
    // Ids are given out in stream order: the root has 1, the library 2 and the string below 3. The
    // library record precedes the class that refers to it.
    b.Header().Library(2, kLib);
    b.Record(RT::ClassWithMembersAndTypes).Int32(1).String("Demo.Point").Int32(3);
    b.String("x").String("name").String("flag");
    // All the type bytes come first, in member order, and the additional info follows as a second
    // list.
    b.Type(BT::Primitive).Type(BT::String).Type(BT::Primitive);
    b.Type(PT::Int32).Type(PT::Boolean);  // additional info only for the primitives
    b.Int32(2);                           // library id
    // Members with a declared primitive type are bare values with no record byte in front; the
    // string is a full record with an id.
    b.Int32(7);
    b.Record(RT::BinaryObjectString).Int32(3).String("ab");
    b.Byte(1);
    b.End();
    ExpectBytes(g, b.bytes);
}

TEST(NrbfLayout, ArraysAreQueuedBehindTheRootAndSharedByReference) {
    NrbfGraph g;
    // The root is added before the arrays it will point to, and gets its members further down,
    // once their references exist.
    const std::size_t root = g.Add(NrbfObject::Class("Demo.Holder", kLib));
    const std::int32_t ints[] = {1, -2};
    const std::int32_t cells[] = {1, 2, 3, 4};
    const NrbfValue intsRef = g.AddInt32Array(ints);
    const NrbfValue gridRef = g.AddInt32Grid(2, 2, cells);
    const NrbfValue objs = NrbfValue::Reference(
        g.Add(NrbfObject::ObjectArray({NrbfValue::Int32(5), NrbfValue::Null(), NrbfValue::Null(),
                                       NrbfValue::Null(), NrbfValue::String("s")})));
    g.At(root)
        .Add("ints", NrbfTypeInfo::PrimitiveArray(PT::Int32), intsRef)
        .Add("grid", NrbfTypeInfo::SystemClass(NrbfGraph::kInt32GridClass), gridRef)
        .Add("again", NrbfTypeInfo::PrimitiveArray(PT::Int32), intsRef)
        .Add("objs", NrbfTypeInfo::ObjectArray(), objs);
    g.root = NrbfValue::Reference(root);

    NrbfBytes b;
    b.Header().Library(2, kLib);
    b.Record(RT::ClassWithMembersAndTypes).Int32(1).String("Demo.Holder").Int32(4);
    b.String("ints").String("grid").String("again").String("objs");
    b.Type(BT::PrimitiveArray).Type(BT::SystemClass).Type(BT::PrimitiveArray).Type(BT::ObjectArray);
    // One entry for each member that needs it: the element type for the two primitive arrays and
    // the class name for the grid. An object array adds nothing.
    b.Type(PT::Int32).String("System.Int32[,]").Type(PT::Int32);
    b.Int32(2);
    b.Record(RT::MemberReference).Int32(3);
    b.Record(RT::MemberReference).Int32(4);
    // The same id as the first member: a shared array is written once, and both members must still
    // point to it after reading.
    b.Record(RT::MemberReference).Int32(3);
    b.Record(RT::MemberReference).Int32(5);
    // The arrays follow the finished root in the order in which its members first refer to them,
    // as ids 3, 4 and 5.
    b.Record(RT::ArraySinglePrimitive).Int32(3).Int32(2).Type(PT::Int32).Int32(1).Int32(-2);
    // After the id come the array kind, the rank of 2 and one length for each dimension, then the
    // element type and the cells with no record bytes.
    b.Record(RT::BinaryArray).Int32(4).Byte(2 /*rectangular*/).Int32(2).Int32(2).Int32(2);
    b.Type(BT::Primitive).Type(PT::Int32).Int32(1).Int32(2).Int32(3).Int32(4);
    // The first 5 is the id and the second the length. The length counts elements, not records:
    // one number, three nulls folded into one record, and one string.
    b.Record(RT::ArraySingleObject).Int32(5).Int32(5);
    // Elements of an object array have no declared type, so a primitive has to carry its own.
    b.Record(RT::MemberPrimitiveTyped).Type(PT::Int32).Int32(5);
    b.Record(RT::ObjectNullMultiple256).Byte(3);
    b.Record(RT::BinaryObjectString).Int32(6).String("s");
    b.End();
    ExpectBytes(g, b.bytes);
}

TEST(NrbfLayout, RepeatedClassUsesClassWithId) {
    NrbfGraph g;
    const std::size_t pair = g.Add(NrbfObject::Class("Demo.Pair", kLib));
    NrbfObject n1 = NrbfObject::Class("Demo.Node", kLib);
    n1.AddInt32("v", 1);
    NrbfObject n2 = NrbfObject::Class("Demo.Node", kLib);
    n2.AddInt32("v", 2);
    const NrbfValue a = NrbfValue::Reference(g.Add(n1));
    const NrbfValue c = NrbfValue::Reference(g.Add(n2));
    g.At(pair)
        .Add("a", NrbfTypeInfo::Class("Demo.Node", kLib), a)
        .Add("b", NrbfTypeInfo::Class("Demo.Node", kLib), c);
    g.root = NrbfValue::Reference(pair);

    NrbfBytes b;
    b.Header().Library(2, kLib);
    b.Record(RT::ClassWithMembersAndTypes).Int32(1).String("Demo.Pair").Int32(2).String("a").String("b");
    // Each member of a class type adds the class name and its library id, even when both members
    // name the same class.
    b.Type(BT::Class).Type(BT::Class).String("Demo.Node").Int32(2).String("Demo.Node").Int32(2);
    b.Int32(2);
    b.Record(RT::MemberReference).Int32(3).Record(RT::MemberReference).Int32(4);
    b.Record(RT::ClassWithMembersAndTypes).Int32(3).String("Demo.Node").Int32(1).String("v");
    // After the type come the library id, 2, and then the value of v, 1.
    b.Type(BT::Primitive).Type(PT::Int32).Int32(2).Int32(1);
    // The new object's id is 4, and 3 is the earlier object whose names, types and library it
    // reuses. The last number is the value of v, so nothing else is repeated.
    b.Record(RT::ClassWithId).Int32(4).Int32(3).Int32(2);
    b.End();
    ExpectBytes(g, b.bytes);
}

TEST(NrbfLayout, SystemClassHasNoLibraryAndGenericListLayout) {
    NrbfGraph g;
    const std::int32_t items[] = {7, 9};
    g.root = g.AddInt32List(items);

    NrbfBytes b;
    b.Header();
    // A system class has neither a library record nor a library id after its types. The id 2
    // therefore goes to the array behind it.
    b.Record(RT::SystemClassWithMembersAndTypes).Int32(1).String(NrbfGraph::kInt32ListClass).Int32(3);
    b.String("_items").String("_size").String("_version");
    b.Type(BT::PrimitiveArray).Type(BT::Primitive).Type(BT::Primitive);
    b.Type(PT::Int32).Type(PT::Int32).Type(PT::Int32);
    // The reference to array 2 fills the first member; the bare 2 and 0 that follow are the size
    // and the version.
    b.Record(RT::MemberReference).Int32(2).Int32(2).Int32(0);
    b.Record(RT::ArraySinglePrimitive).Int32(2).Int32(2).Type(PT::Int32).Int32(7).Int32(9);
    b.End();
    ExpectBytes(g, b.bytes);
}

// A run of nulls and the bytes it must be written as, without the element that follows it.
struct NullRunCase {
    std::size_t nulls;
    std::vector<std::uint8_t> encoding;
};

class NrbfNullRuns : public testing::TestWithParam<NullRunCase> {};

TEST_P(NrbfNullRuns, FoldIntoTheShortestRecord) {
    const NullRunCase& c = GetParam();
    NrbfGraph g;
    // Default-made values are null. The number added after them ends the run, so reader and writer
    // must both find their place again behind it.
    std::vector<NrbfValue> elements(c.nulls);
    elements.push_back(NrbfValue::Int32(1));
    g.root = NrbfValue::Reference(g.Add(NrbfObject::ObjectArray(elements)));

    NrbfBytes b;
    // The array length counts every null in the run, however few bytes encode it.
    b.Header().Record(RT::ArraySingleObject).Int32(1).Int32(static_cast<std::int32_t>(c.nulls + 1));
    b.bytes.insert(b.bytes.end(), c.encoding.begin(), c.encoding.end());
    b.Record(RT::MemberPrimitiveTyped).Type(PT::Int32).Int32(1).End();
    ExpectBytes(g, b.bytes);
}

// A single null takes one byte. Up to 255 the count fits in one byte after the record type, and
// from 256 on it takes four, low byte first: 300 is 0x12C, written 2C 01 00 00. The cases sit on
// both sides of each limit.
INSTANTIATE_TEST_SUITE_P(Runs, NrbfNullRuns,
                         testing::Values(NullRunCase{1, {0x0A}}, NullRunCase{2, {0x0D, 0x02}},
                                         NullRunCase{255, {0x0D, 0xFF}},
                                         NullRunCase{256, {0x0E, 0x00, 0x01, 0x00, 0x00}},
                                         NullRunCase{300, {0x0E, 0x2C, 0x01, 0x00, 0x00}}));

TEST(NrbfLayout, DateTimeKeepsTicksAndKindInTheTopBits) {
    // 2020-01-02 03:04:05 is 0x08D78F306D3B0080 ticks.
    constexpr std::int64_t ticks = 0x08D78F306D3B0080;
    // The kind fills the top two bits above the ticks: Utc adds 0x40 to the leading byte, turning
    // 08 into 48, and Local adds 0x80, giving 88.
    const struct {
        NrbfDateTime::Kind kind;
        std::uint64_t raw;
    } cases[] = {{NrbfDateTime::Kind::Unspecified, 0x08D78F306D3B0080},
                 {NrbfDateTime::Kind::Utc, 0x48D78F306D3B0080},
                 {NrbfDateTime::Kind::Local, 0x88D78F306D3B0080}};
    for (const auto& c : cases) {
        NrbfGraph g;
        // With no library given, the class is written as a system class.
        NrbfObject o = NrbfObject::Class("System.Holder");
        o.AddDateTime("d", NrbfDateTime(ticks, c.kind));
        g.root = NrbfValue::Reference(g.Add(o));
        NrbfBytes b;
        b.Header()
            .Record(RT::SystemClassWithMembersAndTypes)
            .Int32(1)
            .String("System.Holder")
            .Int32(1)
            .String("d");
        b.Type(BT::Primitive).Type(PT::DateTime).Int64(c.raw).End();
        ExpectBytes(g, b.bytes);
        // Reading must split the two again: the ticks come back without the kind bits, which for
        // Local would otherwise make the number negative.
        const NrbfDateTime back = NrbfReader::Read(b.bytes).Root().Member("d").AsDateTime();
        EXPECT_EQ(back.Ticks(), ticks);
        EXPECT_EQ(back.GetKind(), c.kind);
    }
}

TEST(NrbfLayout, StringLengthsUseSevenBitGroups) {
    // 127 is the longest length that fits in one byte, 128 the first to need two, and 16384, which
    // is 2 to the 14th, the first to need three.
    const struct {
        std::size_t length;
        std::vector<std::uint8_t> prefix;
    } cases[] = {{0, {0x00}}, {127, {0x7F}}, {128, {0x80, 0x01}}, {16384, {0x80, 0x80, 0x01}}};
    for (const auto& c : cases) {
        NrbfGraph g;
        g.root = NrbfValue::String(std::string(c.length, 'a'));
        const std::vector<std::uint8_t> bytes = NrbfWriter::Write(g);
        // Makes sure the range cut out below lies inside the vector. The 22 bytes in front are the
        // header's 17, one for the record type and four for the id.
        ASSERT_GT(bytes.size(), 22u + c.prefix.size());
        // header (17), record type, object id, then the length
        EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 22, bytes.begin() + 22 + c.prefix.size()),
                  c.prefix)
            << c.length;
        EXPECT_EQ(NrbfReader::Read(bytes).root.AsString().size(), c.length);
    }
}

TEST(NrbfLayout, ReadsUntypedMembersAndInlineRecordsWithTheirLibraries) {
    // Records a serialiser writes with types off, a struct inlined with its own library, a
    // string referenced before it is defined.
    NrbfBytes b;
    b.Header().Library(2, kLib);
    // This record lists member names but no types, so each value below has to say for itself what
    // it is.
    b.Record(RT::ClassWithMembers).Int32(1).String("Demo.Loose").Int32(4);
    b.String("n").String("inner").String("later").String("none").Int32(2);
    // Low byte first, FE FF is 0xFFFE, which is -2 as a signed 16-bit number.
    b.Record(RT::MemberPrimitiveTyped).Type(PT::Int16).Raw({0xFE, 0xFF});
    // This library stands where the value of "inner" is due. It is not a value itself, so the
    // reader must take it in and go on to the class behind it for the same member.
    b.Library(3, "Other");
    // The object is written in place with a negative id, which the reader has to accept like any
    // other.
    b.Record(RT::ClassWithMembersAndTypes).Int32(-4).String("Other.Inner").Int32(1).String("c");
    // The 3 is the library id, and the char follows as UTF-8, three bytes here, not as a fixed
    // two-byte unit.
    b.Type(BT::Primitive).Type(PT::Char).Int32(3).Raw({0xE2, 0x9C, 0x93});  // U+2713
    // Object 5 is defined only after the root is complete, so the reader has to settle this
    // reference later.
    b.Record(RT::MemberReference).Int32(5);
    b.Record(RT::ObjectNull);
    b.Record(RT::BinaryObjectString).Int32(5).String("late");
    b.End();

    const NrbfGraph g = NrbfReader::Read(b.bytes);
    const NrbfObject& root = g.Root();
    EXPECT_EQ(root.libraryName, kLib);
    EXPECT_EQ(root.Member("n").AsInt16(), -2);
    // A class member is held as a reference and needs Deref, whereas the forward string below can
    // be read from its member directly.
    const NrbfObject& inner = g.Deref(root.Member("inner"));
    EXPECT_EQ(inner.className, "Other.Inner");
    EXPECT_EQ(inner.libraryName, "Other");
    EXPECT_EQ(inner.Member("c").AsChar(), u'\u2713');
    EXPECT_EQ(root.Member("later").AsString(), "late");
    EXPECT_TRUE(root.Member("none").IsNull());
}

}  // namespace
}  // namespace engine
