/*
 * Decodes a byte stream into an NrbfGraph in one forward pass and a final fix-up. Run checks the
 * header and dispatches records up to MessageEnd; class and array readers call ReadValueRecord for
 * their contents, which recurses when an object is written inline. A reference may name an object
 * that comes later, so references are queued in pending and filled in by Resolve once the ids are
 * known. The steps share the read position, the id, layout and library tables, and one element
 * budget. Malformed input ends in Fail, which throws with a byte offset.
 */
#include "engine/nrbf/NrbfReader.h"

#include <algorithm>
#include <limits>

#include "engine/nrbf/NrbfError.h"

namespace engine {

namespace {

// Highest rank ReadBinaryArray accepts. Its error message spells the number out, so the two have
// to change together.
constexpr int kMaxRank = 32;

// Offset kinds carry one lower bound per dimension after the lengths; ReadBinaryArray has to know
// this to stay in step with the bytes.
bool IsOffsetArray(std::uint8_t type) {
    return type == static_cast<std::uint8_t>(NrbfArrayType::SingleOffset) ||
           type == static_cast<std::uint8_t>(NrbfArrayType::JaggedOffset) ||
           type == static_cast<std::uint8_t>(NrbfArrayType::RectangularOffset);
}

// Records that define an object (or a string) and so may stand wherever a value may.
bool IsObjectRecord(std::uint8_t type) {
    // Nulls, references and boxed primitives are left out, so Run refuses them at the top level
    // while ReadValueRecord handles them itself.
    switch (static_cast<NrbfRecordType>(type)) {
        case NrbfRecordType::ClassWithId:
        case NrbfRecordType::SystemClassWithMembers:
        case NrbfRecordType::ClassWithMembers:
        case NrbfRecordType::SystemClassWithMembersAndTypes:
        case NrbfRecordType::ClassWithMembersAndTypes:
        case NrbfRecordType::BinaryObjectString:
        case NrbfRecordType::BinaryArray:
        case NrbfRecordType::ArraySinglePrimitive:
        case NrbfRecordType::ArraySingleObject:
        case NrbfRecordType::ArraySingleString:
            return true;
        default:
            return false;
    }
}

std::string RecordName(std::uint8_t type) {
    return "record type " + std::to_string(type);
}

}  // namespace

// One reader serves one call, so ids, layouts and budget start fresh. The graph owns its data, and
// the input bytes need to live only until this returns.
NrbfGraph NrbfReader::Read(std::span<const std::uint8_t> bytes, std::size_t maxElements) {
    NrbfReader reader(bytes, maxElements);
    return reader.Run();
}

NrbfReader::NrbfReader(std::span<const std::uint8_t> input, std::size_t maxElements)
    : bytes(input), elementBudget(maxElements) {}

NrbfGraph NrbfReader::Run() {
    const std::size_t headerAt = pos;
    const std::uint8_t first = ReadByte("the serialization header");
    if (first != static_cast<std::uint8_t>(NrbfRecordType::SerializedStreamHeader)) {
        Fail(headerAt, "expected the serialization header, found " + RecordName(first));
    }
    const std::int32_t rootId = ReadInt32("the root id");
    // Read only to step over its four bytes.
    ReadInt32("the header id");
    const std::size_t versionAt = pos;
    const std::int32_t major = ReadInt32("the major version");
    const std::int32_t minor = ReadInt32("the minor version");
    if (major != 1 || minor != 0) {
        Fail(versionAt, "unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
    }

    // A stream that ends without MessageEnd fails in ReadByte; bytes after MessageEnd are not
    // looked at.
    for (;;) {
        const std::size_t at = pos;
        const std::uint8_t type = ReadByte("a record or MessageEnd");
        if (type == static_cast<std::uint8_t>(NrbfRecordType::MessageEnd)) break;
        if (type == static_cast<std::uint8_t>(NrbfRecordType::BinaryLibrary)) {
            ReadLibrary();
        } else if (IsObjectRecord(type)) {
            ReadReferenceable(static_cast<NrbfRecordType>(type), at);
        } else {
            Fail(at, "expected an object record, found " + RecordName(type));
        }
    }

    // Has to wait for the end of the loop, when ids holds the last object a reference could name.
    Resolve();
    auto root = ids.find(rootId);
    // The root id sits one byte after the header's start, behind the record type.
    if (root == ids.end())
        Fail(headerAt + 1, "root object id " + std::to_string(rootId) + " is not in the stream");
    // index counts in strings or in graph.objects depending on isString; strings are values and
    // never become graph objects.
    graph.root = root->second.isString ? NrbfValue::String(strings[root->second.index])
                                       : NrbfValue::Reference(root->second.index);
    // graph is a member, not a local, so without the move it would be copied.
    return std::move(graph);
}

void NrbfReader::ReadLibrary() {
    const std::size_t at = pos;
    const std::int32_t id = ReadInt32("the library id");
    std::string name = ReadString("the library name");
    // emplace leaves an existing entry alone and reports false, which is how a repeated id is
    // noticed.
    if (!libraries.emplace(id, std::move(name)).second) {
        Fail(at, "library id " + std::to_string(id) + " defined twice");
    }
}

NrbfValue NrbfReader::ReadReferenceable(NrbfRecordType type, std::size_t at) {
    // Objects nest only where a record is written inline as a member or element value.
    if (++depth > kMaxDepth) Fail(at, "objects nested deeper than " + std::to_string(kMaxDepth));
    NrbfValue value;
    switch (type) {
        case NrbfRecordType::BinaryObjectString: {
            const std::int32_t id = ReadInt32("the string's object id");
            std::string text = ReadString("the string's value");
            // strings.size() is taken before the push_back below, so it is the index this text is
            // about to get. The error offset skips the record type byte to point at the id.
            if (!ids.emplace(id, Target{true, strings.size()}).second) {
                Fail(at + 1, "object id " + std::to_string(id) + " appears twice");
            }
            value = NrbfValue::String(text);
            strings.push_back(std::move(text));
            break;
        }
        case NrbfRecordType::BinaryArray:
            value = ReadBinaryArray(at);
            break;
        case NrbfRecordType::ArraySinglePrimitive:
            value = ReadSinglePrimitiveArray(at);
            break;
        case NrbfRecordType::ArraySingleObject:
        case NrbfRecordType::ArraySingleString:
            value = ReadSingleArray(type, at);
            break;
        // Callers have filtered the type with IsObjectRecord, so what remains here is the five
        // class records.
        default:
            value = ReadClass(type, at);
            break;
    }
    // Skipped when something below throws, which does no harm since the exception ends the whole
    // read.
    --depth;
    return value;
}

// Claims the id and the graph slot together, before the contents are read. Objects nested inside
// therefore get higher indexes: if the outer one is 4, the first inline child is 5. The
// emplace_back can move graph.objects, so callers hold the index and not a reference.
std::size_t NrbfReader::BeginObject(std::int32_t id, std::size_t at) {
    const std::size_t index = graph.objects.size();
    if (!ids.emplace(id, Target{false, index}).second) {
        Fail(at + 1, "object id " + std::to_string(id) + " appears twice");
    }
    graph.objects.emplace_back();
    return index;
}

// The budget is shared by the whole stream and never refilled: with 100 left, a charge of 60
// leaves 40 and a following 50 fails. Comparing first keeps the unsigned subtraction from
// wrapping.
void NrbfReader::Charge(std::size_t count, std::size_t at, const char* what) {
    if (count > elementBudget) {
        Fail(at, std::string(what) + " of " + std::to_string(count) + " entries exceeds the reader's limit");
    }
    elementBudget -= count;
}

// A class record either brings its own layout or, as ClassWithId, reuses one read earlier under
// another object's id. Both ways lead to the same tail, which creates the object and reads its
// members by that layout.
NrbfValue NrbfReader::ReadClass(NrbfRecordType type, std::size_t at) {
    const std::int32_t id = ReadInt32("the object id");
    const ClassLayout* layout = nullptr;
    if (type == NrbfRecordType::ClassWithId) {
        const std::size_t metadataAt = pos;
        const std::int32_t metadataId = ReadInt32("the metadata id");
        auto found = layouts.find(metadataId);
        if (found == layouts.end()) {
            Fail(metadataAt,
                 "ClassWithId refers to class " + std::to_string(metadataId) + ", not read before");
        }
        layout = &found->second;  // map nodes stay put while more layouts are added
        // Such a record is short yet creates a full set of members, so each instance pays for
        // them, not just the first.
        Charge(layout->names.size(), at, "a class");
    } else {
        ClassLayout fresh;
        fresh.className = ReadString("the class name");
        // A member name takes at least its one length byte, so the count cannot exceed the bytes
        // left.
        const std::int32_t count = ReadCount("the member count", 1);
        Charge(static_cast<std::size_t>(count), at, "a class");
        fresh.names.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) fresh.names.push_back(ReadString("a member name"));
        fresh.typed = type == NrbfRecordType::ClassWithMembersAndTypes ||
                      type == NrbfRecordType::SystemClassWithMembersAndTypes;
        if (fresh.typed) {
            std::vector<NrbfBinaryType> binaryTypes;
            binaryTypes.reserve(fresh.names.size());
            // The type bytes for the members come first as a block, and their extra data follows
            // in the same order. For Primitive, String, Class that is three bytes, then a
            // primitive code, nothing, and a name with a library id. Hence two loops.
            for (std::int32_t i = 0; i < count; ++i) {
                const std::size_t typeAt = pos;
                const std::uint8_t b = ReadByte("a member's binary type");
                if (b > static_cast<std::uint8_t>(NrbfBinaryType::PrimitiveArray)) {
                    Fail(typeAt, "unknown binary type " + std::to_string(b));
                }
                binaryTypes.push_back(static_cast<NrbfBinaryType>(b));
            }
            for (NrbfBinaryType b : binaryTypes) fresh.types.push_back(ReadAdditionalInfo(b));
        } else {
            // Without type information the members are described as Object, and typed stays false
            // so that ReadMembers expects a full record for each.
            fresh.types.assign(fresh.names.size(), NrbfTypeInfo::Object());
        }
        // System class records have no library id, so libraryName stays empty, which is what
        // IsSystemClass tests.
        if (type == NrbfRecordType::ClassWithMembersAndTypes || type == NrbfRecordType::ClassWithMembers) {
            const std::size_t libraryAt = pos;
            const std::int32_t libraryId = ReadInt32("the library id");
            auto library = libraries.find(libraryId);
            if (library == libraries.end()) {
                Fail(libraryAt, "class " + fresh.className + " names library " + std::to_string(libraryId) +
                                    ", not read before");
            }
            fresh.libraryName = library->second;
        }
        // Stored before the members are read, because an inline member may be a ClassWithId of
        // this same class, as in a linked list of nodes.
        auto [slot, added] = layouts.emplace(id, std::move(fresh));
        if (!added) Fail(at + 1, "object id " + std::to_string(id) + " appears twice");
        layout = &slot->second;
    }

    const std::size_t index = BeginObject(id, at);
    NrbfObject object = NrbfObject::Class(layout->className, layout->libraryName);
    object.members.reserve(layout->names.size());
    for (std::size_t i = 0; i < layout->names.size(); ++i) {
        object.members.push_back({layout->names[i], layout->types[i], NrbfValue::Null()});
    }
    // The slot gets its complete set of members, still null, before anything nested is read.
    // Resolve can then address a member by its position.
    graph.objects[index] = std::move(object);
    ReadMembers(index, *layout);
    return NrbfValue::Reference(index);
}

// Works by object index because an inline object read on the way can reallocate graph.objects. The
// layout reference, in contrast, points into a map whose nodes do not move.
void NrbfReader::ReadMembers(std::size_t objectIndex, const ClassLayout& layout) {
    for (std::size_t i = 0; i < layout.types.size(); ++i) {
        const NrbfTypeInfo& type = layout.types[i];
        // A typed primitive is written as bare bytes with no record type in front; reading a
        // record here would lose step with the stream.
        if (layout.typed && type.binaryType == NrbfBinaryType::Primitive) {
            NrbfValue v = ReadPrimitive(type.primitive);
            graph.objects[objectIndex].members[i].value = std::move(v);
            continue;
        }
        ValueRecord r = ReadValueRecord();
        // One member takes one value, so a run record is accepted only with a count of 1.
        if (r.nullCount > 1)
            Fail(r.offset, "a run of nulls where member " + layout.names[i] + " was expected");
        if (r.pendingReference) {
            // The member stays null until Resolve overwrites it.
            pending.push_back({objectIndex, i, r.id, r.offset});
        } else {
            graph.objects[objectIndex].members[i].value = std::move(r.value);
        }
    }
}

NrbfValue NrbfReader::ReadSinglePrimitiveArray(std::size_t at) {
    const std::int32_t id = ReadInt32("the array's object id");
    const std::int32_t length = ReadInt32("the array length");
    const NrbfPrimitiveType type = ReadValuePrimitiveType("the array's element type");
    // The length follows one type byte and a four-byte id: for a record at 100 it is at 105. pos
    // has already moved past the element type.
    if (length < 0) Fail(at + 5, "negative array length " + std::to_string(length));
    const std::size_t count = static_cast<std::size_t>(length);
    // The declared length is held against the bytes left before memory is reserved. An Int32 array
    // of 1000 with 400 bytes left fails, as 400 / 4 allows only 100. The floor of 1 also keeps the
    // divisor from being zero.
    const std::size_t minBytes = std::max(NrbfPrimitiveSize(type), 1);
    if (count > Remaining() / minBytes) {
        Fail(pos, "an array of " + std::to_string(count) + " " + NrbfPrimitiveTypeName(type) +
                      " needs more than the " + std::to_string(Remaining()) + " bytes left");
    }
    Charge(count, at, "an array");
    const std::size_t index = BeginObject(id, at);
    std::vector<NrbfValue> elements;
    elements.reserve(count);
    for (std::size_t i = 0; i < count; ++i) elements.push_back(ReadPrimitive(type));
    graph.objects[index] = NrbfObject::PrimitiveArray(type, std::move(elements));
    return NrbfValue::Reference(index);
}

NrbfValue NrbfReader::ReadSingleArray(NrbfRecordType type, std::size_t at) {
    const std::int32_t id = ReadInt32("the array's object id");
    const std::int32_t length = ReadInt32("the array length");
    if (length < 0) Fail(at + 5, "negative array length " + std::to_string(length));
    // The length is not compared with the bytes left, as one short null record can fill many
    // elements; the budget is the limit here.
    Charge(static_cast<std::size_t>(length), at, "an array");
    const std::size_t index = BeginObject(id, at);
    // Set before the elements are read, since ReadElementRecords appends to the object in this
    // slot and Resolve checks its kind.
    graph.objects[index] =
        type == NrbfRecordType::ArraySingleString ? NrbfObject::StringArray({}) : NrbfObject::ObjectArray({});
    ReadElementRecords(index, static_cast<std::size_t>(length));
    return NrbfValue::Reference(index);
}

NrbfValue NrbfReader::ReadBinaryArray(std::size_t at) {
    const std::int32_t id = ReadInt32("the array's object id");
    const std::size_t typeAt = pos;
    const std::uint8_t arrayType = ReadByte("the array kind");
    if (arrayType > static_cast<std::uint8_t>(NrbfArrayType::RectangularOffset)) {
        Fail(typeAt, "unknown array kind " + std::to_string(arrayType));
    }
    const std::size_t rankAt = pos;
    const std::int32_t rank = ReadInt32("the array rank");
    if (rank < 1 || rank > kMaxRank) Fail(rankAt, "array rank " + std::to_string(rank) + " outside 1 to 32");
    std::vector<std::int32_t> lengths;
    std::size_t total = 1;
    for (std::int32_t d = 0; d < rank; ++d) {
        const std::size_t lengthAt = pos;
        const std::int32_t length = ReadInt32("an array length");
        if (length < 0) Fail(lengthAt, "negative array length " + std::to_string(length));
        lengths.push_back(length);
        // Dividing tests the product without computing it. With a budget of 1000, lengths 50 and
        // 30 give 50 > 33, so total becomes 1001. A later length of 0 still brings it to 0, and
        // the array is a valid empty one.
        if (length != 0 && total > elementBudget / static_cast<std::size_t>(length)) {
            total = elementBudget + 1;  // saturate; Charge reports it
        } else {
            total *= static_cast<std::size_t>(length);
        }
    }
    std::vector<std::int32_t> lowerBounds;
    // Non-offset kinds have no bounds in the stream, and the vector stays empty for them.
    if (IsOffsetArray(arrayType)) {
        for (std::int32_t d = 0; d < rank; ++d) lowerBounds.push_back(ReadInt32("a lower bound"));
    }
    const std::size_t elementAt = pos;
    const std::uint8_t binaryType = ReadByte("the element type");
    if (binaryType > static_cast<std::uint8_t>(NrbfBinaryType::PrimitiveArray)) {
        Fail(elementAt, "unknown binary type " + std::to_string(binaryType));
    }
    NrbfTypeInfo elementType = ReadAdditionalInfo(static_cast<NrbfBinaryType>(binaryType));
    // Checked apart from Charge because a saturated total is not the real count, so the message
    // can only say "more than".
    if (total != 0 && total > elementBudget) {
        Fail(at, "an array of more than " + std::to_string(elementBudget) +
                     " elements exceeds the reader's limit");
    }
    const bool primitive = elementType.binaryType == NrbfBinaryType::Primitive;
    // Only primitives have a minimum size per element; other element types may be covered by runs
    // of nulls.
    if (primitive) {
        const std::size_t minBytes = std::max(NrbfPrimitiveSize(elementType.primitive), 1);
        if (total > Remaining() / minBytes) {
            Fail(pos, "an array of " + std::to_string(total) + " elements needs more than the " +
                          std::to_string(Remaining()) + " bytes left");
        }
    }
    Charge(total, at, "an array");
    const std::size_t index = BeginObject(id, at);
    // elementType is copied, not moved, because the primitive loop below still reads it.
    graph.objects[index] = NrbfObject::BinaryArray(static_cast<NrbfArrayType>(arrayType), std::move(lengths),
                                                   std::move(lowerBounds), elementType, {});
    if (primitive) {
        std::vector<NrbfValue> elements;
        elements.reserve(total);
        for (std::size_t i = 0; i < total; ++i) elements.push_back(ReadPrimitive(elementType.primitive));
        graph.objects[index].elements = std::move(elements);
    } else {
        ReadElementRecords(index, total);
    }
    return NrbfValue::Reference(index);
}

// At the top of the loop i equals the number of elements stored so far, so i is also the slot a
// queued reference must name.
void NrbfReader::ReadElementRecords(std::size_t objectIndex, std::size_t count) {
    // Capped by the bytes left, so that a large declared length alone does not cause a large
    // allocation; long null runs grow the vector as they arrive.
    graph.objects[objectIndex].elements.reserve(std::min(count, Remaining()));
    for (std::size_t i = 0; i < count;) {
        ValueRecord r = ReadValueRecord();
        if (r.nullCount > 0) {
            // With 5 elements and i at 3, a run of 2 fills the array and a run of 4 is refused.
            // Subtracting is sound as i is below count.
            if (r.nullCount > count - i) {
                Fail(r.offset, "a run of " + std::to_string(r.nullCount) + " nulls overruns the array's " +
                                   std::to_string(count - i) + " remaining elements");
            }
            // Adds the whole run at once as default-constructed values.
            graph.objects[objectIndex].elements.resize(i + r.nullCount);
            i += r.nullCount;
            continue;
        }
        // A reference also pushes its empty value below, which holds the slot open for Resolve.
        if (r.pendingReference) pending.push_back({objectIndex, i, r.id, r.offset});
        graph.objects[objectIndex].elements.push_back(std::move(r.value));
        ++i;
    }
}

// Returns one of three outcomes: nullCount above 0 for a run of nulls, pendingReference with an id
// to look up later, or a finished value. r.offset marks the record's first byte for the caller's
// error messages.
NrbfReader::ValueRecord NrbfReader::ReadValueRecord() {
    for (;;) {
        ValueRecord r;
        r.offset = pos;
        const std::uint8_t type = ReadByte("a value record");
        if (IsObjectRecord(type)) {
            r.value = ReadReferenceable(static_cast<NrbfRecordType>(type), r.offset);
            return r;
        }
        switch (static_cast<NrbfRecordType>(type)) {
            // A library may stand in front of the value that needs it. It is recorded, and the
            // loop goes on to the next record with a fresh r and offset.
            case NrbfRecordType::BinaryLibrary:
                ReadLibrary();
                continue;
            case NrbfRecordType::ObjectNull:
                r.nullCount = 1;
                return r;
            case NrbfRecordType::ObjectNullMultiple256:
                r.nullCount = ReadByte("the null count");
                // Callers take a nullCount of 0 to mean "not a null", so an empty run would pass
                // for a value.
                if (r.nullCount == 0) Fail(r.offset, "a run of zero nulls");
                return r;
            case NrbfRecordType::ObjectNullMultiple: {
                const std::int32_t n = ReadInt32("the null count");
                if (n < 1) Fail(r.offset, "a run of " + std::to_string(n) + " nulls");
                r.nullCount = static_cast<std::uint32_t>(n);
                return r;
            }
            // The id is not looked up even when already known; backward and forward references
            // both go through Resolve.
            case NrbfRecordType::MemberReference:
                r.pendingReference = true;
                r.id = ReadInt32("the referenced id");
                return r;
            case NrbfRecordType::MemberPrimitiveTyped: {
                const NrbfPrimitiveType primitive = ReadValuePrimitiveType("the value's primitive type");
                r.value = ReadPrimitive(primitive);
                return r;
            }
            default:
                Fail(r.offset, "expected a value record, found " + RecordName(type));
        }
    }
}

// Reads the data that some binary types carry after their type byte. String, Object and the object
// and string arrays have none and consume nothing, which keeps the loop in ReadClass aligned.
NrbfTypeInfo NrbfReader::ReadAdditionalInfo(NrbfBinaryType type) {
    switch (type) {
        case NrbfBinaryType::Primitive:
            return NrbfTypeInfo::Primitive(ReadValuePrimitiveType("a member's primitive type"));
        case NrbfBinaryType::PrimitiveArray:
            return NrbfTypeInfo::PrimitiveArray(ReadValuePrimitiveType("an array's primitive type"));
        case NrbfBinaryType::SystemClass:
            return NrbfTypeInfo::SystemClass(ReadString("a system class name"));
        case NrbfBinaryType::Class: {
            std::string name = ReadString("a class name");
            const std::size_t libraryAt = pos;
            const std::int32_t libraryId = ReadInt32("the class's library id");
            auto library = libraries.find(libraryId);
            if (library == libraries.end()) {
                Fail(libraryAt,
                     "type " + name + " names library " + std::to_string(libraryId) + ", not read before");
            }
            return NrbfTypeInfo::Class(std::move(name), library->second);
        }
        case NrbfBinaryType::String:
            return NrbfTypeInfo::String();
        case NrbfBinaryType::ObjectArray:
            return NrbfTypeInfo::ObjectArray();
        case NrbfBinaryType::StringArray:
            return NrbfTypeInfo::StringArray();
        case NrbfBinaryType::Object:
            break;
    }
    return NrbfTypeInfo::Object();
}

NrbfPrimitiveType NrbfReader::ReadValuePrimitiveType(const char* what) {
    const std::size_t at = pos;
    const std::uint8_t code = ReadByte(what);
    // The check comes before the cast, so ReadPrimitive is given only codes that can stand for a
    // value.
    if (!NrbfIsValuePrimitive(code)) Fail(at, "invalid primitive type " + std::to_string(code));
    return static_cast<NrbfPrimitiveType>(code);
}

NrbfValue NrbfReader::ReadPrimitive(NrbfPrimitiveType type) {
    switch (type) {
        case NrbfPrimitiveType::Boolean:
            return NrbfValue::Boolean(ReadByte("a Boolean") != 0);
        case NrbfPrimitiveType::Char: {
            // One UTF-16 unit, sent as UTF-8: one to three bytes, no surrogates.
            const std::size_t at = pos;
            const std::uint8_t lead = ReadByte("a Char");
            std::uint32_t c = lead;
            int more = 0;
            // The lead byte fixes the length and gives the top bits. C3 A9 starts with 3, then (3
            // << 6) | 0x29 gives 0xE9. C0 and C1 could only begin overlong forms, so they fall
            // through to the failure below.
            if (lead >= 0xC2 && lead <= 0xDF) {
                c = lead & 0x1F;
                more = 1;
            } else if (lead >= 0xE0 && lead <= 0xEF) {
                c = lead & 0x0F;
                more = 2;
            } else if (lead >= 0x80) {
                Fail(at, "invalid UTF-8 in a Char");
            }
            for (int i = 0; i < more; ++i) {
                const std::uint8_t next = ReadByte("a Char's continuation byte");
                if ((next & 0xC0) != 0x80) Fail(at, "invalid UTF-8 in a Char");
                c = (c << 6) | (next & 0x3F);
            }
            // Refuses what the lead byte alone cannot show: three bytes for a value that fits in
            // two, such as E0 80 80, and surrogates.
            if ((more == 2 && c < 0x800) || (c >= 0xD800 && c <= 0xDFFF)) Fail(at, "invalid UTF-8 in a Char");
            return NrbfValue::Char(static_cast<char16_t>(c));
        }
        case NrbfPrimitiveType::Decimal:
            // A Decimal travels as text of varying length, so it cannot take the fixed-size path
            // below.
            return NrbfValue::Decimal(ReadString("a Decimal"));
        default:
            // Fixed-size types are fetched as raw bits, and FromBits is told the type they belong
            // to.
            return NrbfValue::FromBits(
                type, ReadLittleEndian(NrbfPrimitiveSize(type), NrbfPrimitiveTypeName(type)));
    }
}

// Fills the slots left open for references, in the order they were met. Objects get an index, so
// several slots can share one target or form a cycle, while a string's text goes in as a value.
void NrbfReader::Resolve() {
    for (const Pending& p : pending) {
        auto target = ids.find(p.id);
        if (target == ids.end()) {
            Fail(p.offset, "reference to object id " + std::to_string(p.id) + ", which is not in the stream");
        }
        NrbfValue value = target->second.isString ? NrbfValue::String(strings[target->second.index])
                                                  : NrbfValue::Reference(target->second.index);
        NrbfObject& object = graph.objects[p.objectIndex];
        // slot counts members in a class and elements in an array; ReadMembers and
        // ReadElementRecords queue it accordingly.
        if (object.kind == NrbfObject::Kind::Class) {
            object.members[p.slot].value = std::move(value);
        } else {
            object.elements[p.slot] = std::move(value);
        }
    }
}

// Throws on each call, so code after a failed check can rely on the check having passed.
void NrbfReader::Fail(std::size_t at, const std::string& message) const {
    throw NrbfError(at, message);
}

// Checks the length first and moves pos only on success. The pointer leads into the input itself,
// so callers copy what they keep.
const std::uint8_t* NrbfReader::Take(std::size_t count, const char* what) {
    if (Remaining() < count) {
        Fail(pos, std::string("truncated: expected ") + what + " (" + std::to_string(count) + " bytes), " +
                      std::to_string(Remaining()) + " left");
    }
    const std::uint8_t* p = bytes.data() + pos;
    pos += count;
    return p;
}

std::int32_t NrbfReader::ReadInt32(const char* what) {
    // Going through uint32 keeps the low 32 bits, so FF FF FF FF comes out as -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ReadLittleEndian(4, what)));
}

std::uint64_t NrbfReader::ReadLittleEndian(int count, const char* what) {
    const std::uint8_t* p = Take(static_cast<std::size_t>(count), what);
    std::uint64_t v = 0;
    // Starts at the last byte, the most significant: 01 02 00 00 gives 0x0201, or 513. count may
    // be at most 8, or the top bytes would be shifted out.
    for (int i = count - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// For counts that size a list: refuses more entries than the remaining bytes could hold, before
// the caller reserves memory. minBytesEach must not be 0, as it is the divisor.
std::int32_t NrbfReader::ReadCount(const char* what, std::size_t minBytesEach) {
    const std::size_t at = pos;
    const std::int32_t count = ReadInt32(what);
    if (count < 0) Fail(at, std::string(what) + " is negative (" + std::to_string(count) + ")");
    if (static_cast<std::size_t>(count) > Remaining() / minBytesEach) {
        Fail(at, std::string(what) + " " + std::to_string(count) + " is more than the " +
                     std::to_string(Remaining()) + " bytes left can hold");
    }
    return count;
}

std::string NrbfReader::ReadString(const char* what) {
    const std::size_t at = pos;
    std::uint32_t length = 0;
    // The length comes in groups of 7 bits, lowest first, with the high bit set while more follow:
    // AC 02 is 44 + (2 << 7) = 300.
    for (int shift = 0;; shift += 7) {
        const std::uint8_t group = ReadByte(what);
        // The fifth group may add only 3 bits, keeping the length within 31. A set continuation
        // bit also fails this test, so there is no sixth group and shift stays below 32.
        if (shift == 28 && group > 0x07) Fail(at, std::string(what) + ": string length out of range");
        length |= static_cast<std::uint32_t>(group & 0x7F) << shift;
        if ((group & 0x80) == 0) break;
    }
    // Tested here although Take would also notice, so that the error points to the start of the
    // length.
    if (length > Remaining()) {
        Fail(at, std::string(what) + ": a string of " + std::to_string(length) + " bytes, " +
                     std::to_string(Remaining()) + " left");
    }
    const std::uint8_t* p = Take(length, what);
    // The explicit length keeps zero bytes inside the text.
    return std::string(reinterpret_cast<const char*>(p), length);
}

}  // namespace engine
