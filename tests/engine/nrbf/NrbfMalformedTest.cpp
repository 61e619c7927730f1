// Damaged input must end in an NrbfError naming the offset and what was expected: never a
// crash, an endless loop or an allocation sized by a bogus length.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/nrbf/NrbfError.h"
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

// A valid stream with a library, a typed class, a string, arrays and references.
std::vector<std::uint8_t> ValidStream() {
    NrbfGraph g;
    const std::size_t root = g.Add(NrbfObject::Class("Demo.Box", "Demo"));
    const std::int32_t ints[] = {1, 2, 3};
    const std::int32_t cells[] = {1, 2, 3, 4};
    const NrbfValue a = g.AddInt32Array(ints);
    const NrbfValue grid = g.AddInt32Grid(2, 2, cells);
    const NrbfValue list = g.AddInt32List(ints);
    const NrbfValue objs =
        NrbfValue::Reference(g.Add(NrbfObject::ObjectArray({NrbfValue::Null(), NrbfValue::Null(), a})));
    g.At(root)
        .AddInt32("n", 5)
        .AddString("s", "text")
        .AddDateTime("d", NrbfDateTime(5, NrbfDateTime::Kind::Utc))
        .Add("a", NrbfTypeInfo::PrimitiveArray(PT::Int32), a)
        .Add("g", NrbfTypeInfo::SystemClass(NrbfGraph::kInt32GridClass), grid)
        .Add("l", NrbfTypeInfo::SystemClass(NrbfGraph::kInt32ListClass), list)
        .Add("o", NrbfTypeInfo::ObjectArray(), objs);
    g.root = NrbfValue::Reference(root);
    return NrbfWriter::Write(g);
}

// A stream whose root is one Demo.Box class with one member of `type` whose value is `value`.
NrbfBytes OneMember(BT type, std::initializer_list<std::uint8_t> info,
                    std::initializer_list<std::uint8_t> value) {
    // The order is the format's: class id 1, class name, member count, member name, member type,
    // the type's extra info, library id 2, then the value. No MessageEnd is added, so a case whose
    // fault shows only at the end of the message puts the byte 11 in its value.
    NrbfBytes b;
    b.Header().Library(2, "Demo").Record(RT::ClassWithMembersAndTypes).Int32(1).String("Demo.Box").Int32(1);
    b.String("m").Type(type).Raw(info).Int32(2).Raw(value);
    return b;
}

// The name becomes part of the GoogleTest test name, so it must be unique and made of letters and
// digits. The message is only a fragment of the expected text.
struct MalformedCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* message;
};

// Header, then the records of one case.
NrbfBytes Stream(std::int32_t rootId = 1) {
    // Header returns a reference to the builder it was called on, here a temporary, so the move
    // takes its bytes instead of copying them.
    return std::move(NrbfBytes().Header(rootId));
}

// Offsets in the messages can be counted by hand. The header takes 17 bytes, one for the record
// type and four for each of four integers, so the next record starts at 17, its object id at 18
// and the field after that at 22.
std::vector<MalformedCase> Cases() {
    std::vector<MalformedCase> cases;
    auto add = [&](const char* name, const NrbfBytes& b, const char* message) {
        cases.push_back({name, b.bytes, message});
    };
    // clang-format off
    add("Empty", NrbfBytes(), "at offset 0: truncated: expected the serialization header");
    add("NotAHeader", NrbfBytes().Byte(0x42), "at offset 0: expected the serialization header, found record type 66");
    add("CutHeader", NrbfBytes().Record(RT::SerializedStreamHeader).Int32(1), "at offset 5: truncated");
    add("WrongVersion", NrbfBytes().Record(RT::SerializedStreamHeader).Int32(1).Int32(-1).Int32(2).Int32(0),
        "at offset 9: unsupported format version 2.0");
    add("NoMessageEnd", Stream(), "at offset 17: truncated: expected a record or MessageEnd");
    add("UnknownRecord", Stream().Byte(0x63), "at offset 17: expected an object record, found record type 99");
    add("ReferenceAtTopLevel", Stream().Record(RT::MemberReference).Int32(1).End(),
        "expected an object record, found record type 9");
    add("MethodCall", Stream().Byte(21), "found record type 21");
    // The missing root is known only after the last record, yet the error points back to offset 1,
    // where the header stores the root id.
    add("RootMissing", Stream(7).Record(RT::BinaryObjectString).Int32(1).String("x").End(),
        "at offset 1: root object id 7 is not in the stream");
    // The length is stored seven bits to a byte, lowest first: four times 0x7F and then 7 give
    // 2147483647. It has to be compared with the bytes left before anything is allocated.
    add("HugeStringLength", Stream().Record(RT::BinaryObjectString).Int32(1).Raw({0xFF, 0xFF, 0xFF, 0xFF, 0x07}),
        "at offset 22: the string's value: a string of 2147483647 bytes, 0 left");
    add("SixByteStringLength",
        Stream().Record(RT::BinaryObjectString).Int32(1).Raw({0x80, 0x80, 0x80, 0x80, 0x80, 0x01}),
        "string length out of range");
    add("NegativeArrayLength", Stream().Record(RT::ArraySinglePrimitive).Int32(1).Int32(-5).Type(PT::Int32),
        "at offset 22: negative array length -5");
    add("ArrayLongerThanFile", Stream().Record(RT::ArraySinglePrimitive).Int32(1).Int32(0x7FFFFFFF).Type(PT::Int64),
        "an array of 2147483647 Int64 needs more than the 0 bytes left");
    // A null run takes five bytes however many nulls it stands for, so comparing the length with
    // the bytes left proves nothing here, and the element limit has to stop it.
    add("NullsOverLimit",
        Stream().Record(RT::ArraySingleObject).Int32(1).Int32(0x7FFFFFFF)
                .Record(RT::ObjectNullMultiple).Int32(0x7FFFFFFF).End(),
        "at offset 17: an array of 2147483647 entries exceeds the reader's limit");
    add("NullRunOverrunsArray",
        Stream().Record(RT::ArraySingleObject).Int32(1).Int32(2).Record(RT::ObjectNullMultiple256).Byte(3).End(),
        "at offset 26: a run of 3 nulls overruns the array's 2 remaining elements");
    add("EmptyNullRun",
        Stream().Record(RT::ArraySingleObject).Int32(1).Int32(2).Record(RT::ObjectNullMultiple256).Byte(0).End(),
        "a run of zero nulls");
    add("RankZero", Stream().Record(RT::BinaryArray).Int32(1).Byte(2).Int32(0),
        "at offset 23: array rank 0 outside 1 to 32");
    add("UnknownArrayKind", Stream().Record(RT::BinaryArray).Int32(1).Byte(9), "at offset 22: unknown array kind 9");
    // Three lengths of 2147483647 multiply to about 2^93, which does not fit in 64 bits, so the
    // limit has to hold without relying on a wrapped product.
    add("GridOverflowsSize",
        Stream().Record(RT::BinaryArray).Int32(1).Byte(2).Int32(3).Int32(0x7FFFFFFF).Int32(0x7FFFFFFF)
                .Int32(0x7FFFFFFF).Type(BT::Primitive).Type(PT::Int32),
        "exceeds the reader's limit");
    // 32 by 8 is 256 Int32 elements, or 1024 bytes, while a single Int32 of 4 bytes follows.
    add("GridLongerThanFile",
        Stream().Record(RT::BinaryArray).Int32(1).Byte(2).Int32(2).Int32(32).Int32(8)
                .Type(BT::Primitive).Type(PT::Int32).Int32(1),
        "an array of 256 elements needs more than the 4 bytes left");
    add("MemberCountHuge",
        Stream().Library(2, "Demo").Record(RT::ClassWithMembersAndTypes).Int32(1).String("Demo.Box").Int32(0x40000000),
        "the member count 1073741824 is more than the 0 bytes left can hold");
    add("UnknownBinaryType", OneMember(static_cast<BT>(8), {}, {}), "unknown binary type 8");
    add("PrimitiveTypeFour", OneMember(BT::Primitive, {4}, {}), "invalid primitive type 4");
    add("PrimitiveTypeString", OneMember(BT::Primitive, {18}, {}), "invalid primitive type 18");
    add("UnknownLibrary",
        Stream().Record(RT::ClassWithMembersAndTypes).Int32(1).String("Demo.Box").Int32(0).Int32(9),
        "class Demo.Box names library 9, not read before");
    add("MemberTypeUnknownLibrary", OneMember(BT::Class, {1, 'X', 3, 0, 0, 0}, {}),
        "type X names library 3, not read before");
    add("ClassWithIdUnknownLayout", Stream().Record(RT::ClassWithId).Int32(1).Int32(4),
        "at offset 22: ClassWithId refers to class 4, not read before");
    // A reference may come before its object, so it can be judged only when the message has ended;
    // the 9 is the reference, 5 its id and 11 the MessageEnd.
    add("DanglingReference", OneMember(BT::Object, {}, {9, 5, 0, 0, 0, 11}),
        "reference to object id 5, which is not in the stream");
    add("NullRunInAMember", OneMember(BT::Object, {}, {13, 2, 11}), "a run of nulls where member m was expected");
    add("TopLevelRecordInAMember", OneMember(BT::Object, {}, {11}), "expected a value record, found record type 11");
    add("DuplicateObjectId",
        Stream().Record(RT::BinaryObjectString).Int32(1).String("a")
                .Record(RT::BinaryObjectString).Int32(1).String("b").End(),
        "at offset 25: object id 1 appears twice");
    add("DuplicateLibrary", Stream().Library(2, "A").Library(2, "B").End(), "library id 2 defined twice");
    add("BadUtf8Char", OneMember(BT::Primitive, {3}, {0xC3, 0x28, 11}), "invalid UTF-8 in a Char");
    // These three bytes would decode to U+D800, a surrogate, which UTF-8 does not allow.
    add("SurrogateChar", OneMember(BT::Primitive, {3}, {0xED, 0xA0, 0x80, 11}), "invalid UTF-8 in a Char");
    add("TypedNullPrimitive", OneMember(BT::Object, {}, {8, 17, 11}), "invalid primitive type 17");
    // clang-format on

    // Inline class records nested far deeper than any real graph.
    NrbfBytes deep = Stream().Library(2, "Demo");
    // Each record is the value of the member m before it, and each has its own id, so neither a
    // duplicate id nor the missing innermost value can be reported before the depth limit is.
    for (int i = 0; i < 10000; ++i) {
        deep.Record(RT::ClassWithMembersAndTypes).Int32(i + 1).String("D").Int32(1).String("m");
        deep.Type(BT::Object).Int32(2);
    }
    add("NestedTooDeep", deep, "objects nested deeper than 64");
    return cases;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MalformedCase; without it a failure would print the struct's raw bytes.
void PrintTo(const MalformedCase& c, std::ostream* os) {
    *os << c.name;
}

class NrbfMalformed : public testing::TestWithParam<MalformedCase> {};

TEST_P(NrbfMalformed, FailsWithOffsetAndWhatWasExpected) {
    const MalformedCase& c = GetParam();
    try {
        NrbfReader::Read(c.bytes);
        FAIL() << "read " << c.name << " without complaint";
    } catch (const NrbfError& e) {
        EXPECT_TRUE(e.HasOffset());
        // Equality is allowed because a truncation is reported one past the last byte: the empty
        // stream fails at offset 0 with size 0.
        EXPECT_LE(e.Offset(), c.bytes.size());
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, NrbfMalformed, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<MalformedCase>& p) { return p.param.name; });

TEST(NrbfMalformedStream, EveryTruncationFails) {
    const std::vector<std::uint8_t> full = ValidStream();
    ASSERT_NO_THROW(NrbfReader::Read(full));
    // The full length is left out since it must read; every shorter one must fail, even the cut
    // that loses just the last byte.
    for (std::size_t n = 0; n < full.size(); ++n) {
        const std::vector<std::uint8_t> cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_THROW(NrbfReader::Read(cut), NrbfError) << "cut at " << n;
    }
}

TEST(NrbfMalformedStream, RandomDamageFailsCleanlyOrReads) {
    // Whatever a damaged byte does, the reader either parses or says why; the sanitizer
    // build turns any out-of-bounds access here into a failure.
    const std::vector<std::uint8_t> full = ValidStream();
    std::mt19937 random(1234);
    int failures = 0;
    for (int round = 0; round < 4000; ++round) {
        std::vector<std::uint8_t> damaged = full;
        const int hits = 1 + static_cast<int>(random() % 4);
        for (int h = 0; h < hits; ++h) {
            // Hits may land on the same byte or write the value already there, so a round can
            // leave the stream readable or even unchanged.
            damaged[random() % damaged.size()] = static_cast<std::uint8_t>(random());
        }
        try {
            // The limit of 65536 elements keeps a damaged length from costing much memory in 4000
            // rounds. An exception of another type would escape the catch and fail the test.
            NrbfReader::Read(damaged, 1u << 16);
        } catch (const NrbfError& e) {
            ++failures;
            EXPECT_TRUE(e.HasOffset());
        }
    }
    // Without this floor the test would also pass if the damage never reached anything the reader
    // checks.
    EXPECT_GT(failures, 1000);
}

TEST(NrbfMalformedStream, ElementLimitCoversAllArraysTogether) {
    // Each array is small, but together they pass the limit given.
    NrbfGraph g;
    std::vector<NrbfValue> arrays;
    for (int i = 0; i < 10; ++i) {
        const std::int32_t ten[10] = {};
        arrays.push_back(g.AddInt32Array(ten));
    }
    g.root = NrbfValue::Reference(g.Add(NrbfObject::ObjectArray(arrays)));
    const std::vector<std::uint8_t> bytes = NrbfWriter::Write(g);
    // Ten arrays of ten elements plus the outer array's ten make 110, so a limit of 110 is just
    // enough and 100 is not, although no single array holds more than ten.
    EXPECT_NO_THROW(NrbfReader::Read(bytes, 110));
    EXPECT_THROW(NrbfReader::Read(bytes, 100), NrbfError);
}

TEST(NrbfMalformedStream, NamesQuotedFromTheFileAreEscaped) {
    const struct {
        const char* label;
        std::string className;
        // The doubled backslashes mean that the message must spell out \xFF as text, while valid
        // UTF-8 passes through unchanged.
        const char* quoted;
    } cases[] = {
        {"bytes that are not UTF-8", "Box\xFF\xFE", "class Box\\xFF\\xFE names library 9"},
        {"a terminal escape", "Box\x1B[2J", "class Box\\x1B[2J names library 9"},
        {"plain UTF-8 stays", "Bo\xC3\xAEte", "class Bo\xC3\xAEte names library 9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        NrbfBytes b = Stream();
        b.Record(RT::ClassWithMembers).Int32(1).String(c.className).Int32(1).String("m").Int32(9).End();
        try {
            NrbfReader::Read(b.bytes);
            FAIL() << "read a class naming a missing library";
        } catch (const NrbfError& e) {
            EXPECT_NE(std::string(e.what()).find(c.quoted), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace engine
