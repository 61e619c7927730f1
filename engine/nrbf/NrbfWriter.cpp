/*
 * Turns an object graph into a byte stream by working through a queue of object indices. Wherever
 * a value refers to an object, only its id is written and IdOf queues the target, so object bodies
 * follow one another and are never nested. Objects, strings and libraries draw their ids from one
 * counter, nextId, which keeps ids unique across all three. The tables of strings, libraries and
 * class layouts remember what is already in the stream, so later uses can point back to it. Values
 * are checked against their declared types while they are written, and a mismatch ends the run
 * with an NrbfError.
 */
#include "engine/nrbf/NrbfWriter.h"

#include <limits>

#include "engine/nrbf/NrbfError.h"

namespace engine {

namespace {

// These array types store a lower bound for each dimension; WriteArray uses the answer both to
// demand the bounds and to write them.
bool IsOffsetArray(NrbfArrayType type) {
    return type == NrbfArrayType::SingleOffset || type == NrbfArrayType::JaggedOffset ||
           type == NrbfArrayType::RectangularOffset;
}

}  // namespace

// One writer serves one call, so ids and tables start fresh. An exception from Run discards the
// partial bytes along with the writer, and the caller never receives a truncated stream.
std::vector<std::uint8_t> NrbfWriter::Write(const NrbfGraph& graph) {
    NrbfWriter writer(graph);
    writer.Run();
    // The buffer is a member, not a local variable, so without the move it would be copied.
    return std::move(writer.out);
}

// The graph is held by reference and objectIds is sized from it once, so it must stay alive and
// unchanged until Run returns.
NrbfWriter::NrbfWriter(const NrbfGraph& g) : graph(g), objectIds(g.objects.size(), 0) {}

void NrbfWriter::Run() {
    out.reserve(1024);
    PutRecord(NrbfRecordType::SerializedStreamHeader);
    PutInt32(1);   // the root is always the first id handed out
    PutInt32(-1);  // no header objects
    // The format version: major 1, then minor 0.
    PutInt32(1);
    PutInt32(0);
    // A string root has no object behind it. As the first value written it takes id 1, which
    // matches the header, and the queue stays empty.
    if (graph.root.IsString()) {
        WriteValueRecord(graph.root, "root");
    } else if (graph.root.IsReference()) {
        // This must come before any string or library draws an id, or the root would not get the 1
        // announced in the header.
        IdOf(graph.root.ObjectIndex(), "root");
        // WriteObject can add to the queue through IdOf, so the loop ends only once no newly found
        // object is waiting.
        while (!queue.empty()) {
            const std::size_t index = queue.front();
            queue.pop_front();
            WriteObject(index);
        }
    } else {
        throw NrbfError("the root must be an object or a string, not " + graph.root.Describe());
    }
    PutRecord(NrbfRecordType::MessageEnd);
}

// Hands out an id at the first reference and queues the object in the same step, so its body is
// written once however many references or cycles lead to it. If ids 1 and 2 are taken, the first
// reference gets 3, and a second one to the same object gets 3 again without queuing it.
std::int32_t NrbfWriter::IdOf(std::size_t objectIndex, const std::string& where) {
    if (objectIndex >= objectIds.size()) {
        throw NrbfError(where + ": reference to object " + std::to_string(objectIndex) + " of " +
                        std::to_string(objectIds.size()));
    }
    if (objectIds[objectIndex] == 0) {
        objectIds[objectIndex] = nextId++;
        queue.push_back(objectIndex);
    }
    return objectIds[objectIndex];
}

// Expects an index taken from the queue, since IdOf has given those a nonzero id.
void NrbfWriter::WriteObject(std::size_t objectIndex) {
    const NrbfObject& object = graph.objects[objectIndex];
    const std::int32_t id = objectIds[objectIndex];
    if (object.kind == NrbfObject::Kind::Class) {
        WriteClass(object, id);
    } else {
        WriteArray(object, id, "array object " + std::to_string(objectIndex));
    }
}

// The first call for a name adds a BinaryLibrary record to the stream; later calls only look up
// the id. A caller has to allow for those extra bytes.
std::int32_t NrbfWriter::LibraryId(const std::string& name, const std::string& where) {
    if (name.empty()) throw NrbfError(where + ": user class without a library name");
    auto found = libraryIds.find(name);
    if (found != libraryIds.end()) return found->second;
    const std::int32_t id = nextId++;
    PutRecord(NrbfRecordType::BinaryLibrary);
    PutInt32(id);
    PutString(name, where);
    libraryIds.emplace(name, id);
    return id;
}

// Builds the text under which a class layout is remembered: class and library, then each member's
// name and type in order. Values stay out of it, so two objects that differ only in their values
// share one layout.
std::string NrbfWriter::MetadataKey(const NrbfObject& object) {
    std::string key = object.className;
    // The separator keeps neighbouring names apart: without it, class AB in library C and class A
    // in library BC would give the same text.
    key += '\0';
    key += object.libraryName;
    for (const NrbfMember& m : object.members) {
        key += '\1';
        key += m.name;
        key += '\0';
        key += static_cast<char>(m.type.binaryType);
        key += static_cast<char>(m.type.primitive);
        key += m.type.className;
        key += '\0';
        key += m.type.libraryName;
    }
    return key;
}

// Works in a fixed order: libraries, then the layout or the id of an earlier one, then the member
// values.
void NrbfWriter::WriteClass(const NrbfObject& object, std::int32_t id) {
    const std::string& where = object.className;
    std::int32_t libraryId = 0;
    // A system class has no library; its libraryId stays 0 and is not written.
    if (!object.IsSystemClass()) libraryId = LibraryId(object.libraryName, where);
    // Member libraries go out now too. WriteAdditionalInfo asks for them again in the middle of
    // the class record, and by then LibraryId must find them and return just the id, or a library
    // record would split this one.
    for (const NrbfMember& m : object.members) {
        if (m.type.binaryType == NrbfBinaryType::Class) LibraryId(m.type.libraryName, where + "." + m.name);
    }

    const std::string key = MetadataKey(object);
    auto layout = classLayouts.find(key);
    // The earlier object's id stands in for all names and types; only this object's own id and
    // values are new.
    if (layout != classLayouts.end()) {
        PutRecord(NrbfRecordType::ClassWithId);
        PutInt32(id);
        PutInt32(layout->second);
    } else {
        PutRecord(object.IsSystemClass() ? NrbfRecordType::SystemClassWithMembersAndTypes
                                         : NrbfRecordType::ClassWithMembersAndTypes);
        PutInt32(id);
        PutString(object.className, where);
        PutCount(object.members.size(), where);
        // Names, type bytes and additional information are three separate runs. Members a and b
        // give name a, name b, type a, type b, info a, info b, so these loops cannot be merged.
        for (const NrbfMember& m : object.members) PutString(m.name, where);
        for (const NrbfMember& m : object.members) PutByte(static_cast<std::uint8_t>(m.type.binaryType));
        for (const NrbfMember& m : object.members) WriteAdditionalInfo(m.type, where + "." + m.name);
        if (!object.IsSystemClass()) PutInt32(libraryId);
        classLayouts.emplace(key, id);
    }
    // Values carry no names, so they must follow the member order of the layout, whichever record
    // announced it.
    for (const NrbfMember& m : object.members) WriteMemberValue(m.type, m.value, where + "." + m.name);
}

// Adds what the binary type byte leaves open: the primitive's code, or the class name and, for a
// user class, its library id. Strings, objects and arrays of them need nothing more.
void NrbfWriter::WriteAdditionalInfo(const NrbfTypeInfo& type, const std::string& where) {
    switch (type.binaryType) {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::PrimitiveArray:
            if (!NrbfIsValuePrimitive(static_cast<std::uint8_t>(type.primitive))) {
                throw NrbfError(where + ": primitive type " + NrbfPrimitiveTypeName(type.primitive) +
                                " cannot be declared");
            }
            PutByte(static_cast<std::uint8_t>(type.primitive));
            break;
        case NrbfBinaryType::SystemClass:
            PutString(type.className, where);
            break;
        case NrbfBinaryType::Class:
            PutString(type.className, where);
            PutInt32(LibraryId(type.libraryName, where));
            break;
        case NrbfBinaryType::String:
        case NrbfBinaryType::Object:
        case NrbfBinaryType::ObjectArray:
        case NrbfBinaryType::StringArray:
            break;
        default:
            throw NrbfError(where + ": unknown binary type " +
                            std::to_string(static_cast<int>(type.binaryType)));
    }
}

// A primitive member is written as bare bytes, because the layout already gives its type. Other
// members are checked against the declared type and then go out as a record of their own.
void NrbfWriter::WriteMemberValue(const NrbfTypeInfo& type, const NrbfValue& value,
                                  const std::string& where) {
    switch (type.binaryType) {
        case NrbfBinaryType::Primitive:
            WritePrimitive(type.primitive, value, where);
            return;
        case NrbfBinaryType::String:
            if (!value.IsNull() && !value.IsString()) {
                throw NrbfError(where + ": a String member holds " + value.Describe());
            }
            break;
        // An Object member accepts any value: null, a string, a reference or a boxed primitive.
        case NrbfBinaryType::Object:
            break;
        case NrbfBinaryType::PrimitiveArray:
            // A reference is followed to compare the target's element type with the declared one.
            // Null passes, and other values fall through to the check below.
            if (value.IsReference()) {
                const NrbfObject& target = graph.At(value.ObjectIndex());
                if (target.kind != NrbfObject::Kind::PrimitiveArray ||
                    target.elementType.primitive != type.primitive) {
                    throw NrbfError(where + ": declared an array of " +
                                    NrbfPrimitiveTypeName(type.primitive) +
                                    " but refers to another kind of object");
                }
            }
            [[fallthrough]];
        // Only null or a reference gets through here. The target's own class is not compared with
        // the declared name.
        default:
            if (!value.IsNull() && !value.IsReference()) {
                throw NrbfError(where + ": an object member holds " + value.Describe());
            }
            break;
    }
    WriteValueRecord(value, where);
}

void NrbfWriter::WriteValueRecord(const NrbfValue& value, const std::string& where) {
    switch (value.GetKind()) {
        case NrbfValue::Kind::Null:
            PutRecord(NrbfRecordType::ObjectNull);
            return;
        // The target's body is not written here, so the id may belong to a record that comes later
        // in the stream.
        case NrbfValue::Kind::Reference:
            PutRecord(NrbfRecordType::MemberReference);
            PutInt32(IdOf(value.ObjectIndex(), where));
            return;
        case NrbfValue::Kind::Primitive:
            break;
    }
    if (value.IsString()) {
        // Strings are matched by content, so equal texts from different places in the graph share
        // one id.
        auto found = stringIds.find(value.AsString());
        if (found != stringIds.end()) {
            PutRecord(NrbfRecordType::MemberReference);
            PutInt32(found->second);
            return;
        }
        const std::int32_t id = nextId++;
        PutRecord(NrbfRecordType::BinaryObjectString);
        PutInt32(id);
        PutString(value.AsString(), where);
        stringIds.emplace(value.AsString(), id);
        return;
    }
    // A boxed primitive in an Object slot carries its type.
    PutRecord(NrbfRecordType::MemberPrimitiveTyped);
    PutByte(static_cast<std::uint8_t>(value.Type()));
    WritePrimitive(value.Type(), value, where);
}

// The one-dimensional kinds have compact records and return from the switch; a BinaryArray goes on
// below with its rank, lengths and element type spelled out.
void NrbfWriter::WriteArray(const NrbfObject& object, std::int32_t id, const std::string& where) {
    switch (object.kind) {
        case NrbfObject::Kind::PrimitiveArray: {
            const NrbfPrimitiveType type = object.elementType.primitive;
            if (!NrbfIsValuePrimitive(static_cast<std::uint8_t>(type))) {
                throw NrbfError(where + ": no primitive array of " + NrbfPrimitiveTypeName(type));
            }
            PutRecord(NrbfRecordType::ArraySinglePrimitive);
            PutInt32(id);
            PutCount(object.elements.size(), where);
            PutByte(static_cast<std::uint8_t>(type));
            // Elements are packed without records, so there is no way to mark a null, and
            // WritePrimitive rejects one.
            for (const NrbfValue& v : object.elements) WritePrimitive(type, v, where);
            return;
        }
        case NrbfObject::Kind::ObjectArray:
        case NrbfObject::Kind::StringArray: {
            const bool strings = object.kind == NrbfObject::Kind::StringArray;
            PutRecord(strings ? NrbfRecordType::ArraySingleString : NrbfRecordType::ArraySingleObject);
            PutInt32(id);
            PutCount(object.elements.size(), where);
            WriteElementRecords(object.elements, strings, where);
            return;
        }
        case NrbfObject::Kind::BinaryArray:
            break;
        // WriteObject sends classes to WriteClass, so this case only completes the switch.
        case NrbfObject::Kind::Class:
            return;
    }

    const std::size_t rank = object.lengths.size();
    if (rank == 0) throw NrbfError(where + ": array without dimensions");
    // The elements are one flat list, whose size must equal the product of the lengths: 2 by 3
    // needs 6 elements, and a zero length needs an empty list.
    std::size_t total = 1;
    for (std::int32_t length : object.lengths) {
        if (length < 0) throw NrbfError(where + ": negative array length");
        total *= static_cast<std::size_t>(length);
    }
    if (total != object.elements.size()) {
        throw NrbfError(where + ": lengths give " + std::to_string(total) + " elements, holds " +
                        std::to_string(object.elements.size()));
    }
    const bool offset = IsOffsetArray(object.arrayType);
    if (offset && object.lowerBounds.size() != rank)
        throw NrbfError(where + ": one lower bound per dimension");
    PutRecord(NrbfRecordType::BinaryArray);
    PutInt32(id);
    PutByte(static_cast<std::uint8_t>(object.arrayType));
    PutCount(rank, where);
    for (std::int32_t length : object.lengths) PutInt32(length);
    if (offset) {
        for (std::int32_t bound : object.lowerBounds) PutInt32(bound);
    }
    PutByte(static_cast<std::uint8_t>(object.elementType.binaryType));
    WriteAdditionalInfo(object.elementType, where);
    if (object.elementType.binaryType == NrbfBinaryType::Primitive) {
        for (const NrbfValue& v : object.elements) WritePrimitive(object.elementType.primitive, v, where);
    } else {
        WriteElementRecords(object.elements, object.elementType.binaryType == NrbfBinaryType::String, where);
    }
}

// Writes one record per element, except that neighbouring nulls share one. The list null, null,
// "a", null becomes a null run of 2, a string record and a single ObjectNull.
void NrbfWriter::WriteElementRecords(const std::vector<NrbfValue>& elements, bool stringsOnly,
                                     const std::string& where) {
    for (std::size_t i = 0; i < elements.size();) {
        if (elements[i].IsNull()) {
            std::size_t run = 1;
            while (i + run < elements.size() && elements[i + run].IsNull()) ++run;
            if (run == 1) {
                PutRecord(NrbfRecordType::ObjectNull);
            } else if (run < 256) {
                // The count is 2 to 255 here and fits in one byte; a run of 256 takes the
                // four-byte form below.
                PutRecord(NrbfRecordType::ObjectNullMultiple256);
                PutByte(static_cast<std::uint8_t>(run));
            } else {
                PutRecord(NrbfRecordType::ObjectNullMultiple);
                PutCount(run, where);
            }
            i += run;
            continue;
        }
        // Nulls were handled above, so what fails here is a reference or a boxed primitive.
        if (stringsOnly && !elements[i].IsString()) {
            throw NrbfError(where + ": a string array holds " + elements[i].Describe());
        }
        WriteValueRecord(elements[i], where);
        ++i;
    }
}

// Writes the value alone, without a type or record byte. The types must match exactly: a number of
// another width is refused, not converted.
void NrbfWriter::WritePrimitive(NrbfPrimitiveType type, const NrbfValue& value, const std::string& where) {
    if (!value.IsPrimitive() || value.Type() != type) {
        throw NrbfError(where + ": expected " + NrbfPrimitiveTypeName(type) + ", found " + value.Describe());
    }
    switch (type) {
        case NrbfPrimitiveType::Char: {
            // One UTF-16 unit, as UTF-8; a lone surrogate has no encoding.
            const std::uint32_t c = static_cast<std::uint32_t>(value.RawBits());
            // Smaller values take fewer bytes: 0x41 stays 41, 0xE9 becomes C3 A9, and 0x20AC
            // becomes E2 82 AC.
            if (c < 0x80) {
                PutByte(static_cast<std::uint8_t>(c));
            } else if (c < 0x800) {
                PutByte(static_cast<std::uint8_t>(0xC0 | (c >> 6)));
                PutByte(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
            } else if (c >= 0xD800 && c <= 0xDFFF) {
                throw NrbfError(where + ": a lone surrogate cannot be written as a Char");
            } else {
                PutByte(static_cast<std::uint8_t>(0xE0 | (c >> 12)));
                PutByte(static_cast<std::uint8_t>(0x80 | ((c >> 6) & 0x3F)));
                PutByte(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
            }
            return;
        }
        case NrbfPrimitiveType::Decimal:
            // A decimal travels as length-prefixed text, not as binary digits.
            PutString(value.AsDecimal(), where);
            return;
        case NrbfPrimitiveType::Null:
        case NrbfPrimitiveType::String:
            throw NrbfError(where + ": " + NrbfPrimitiveTypeName(type) + " is not a value primitive");
        default:
            PutLittleEndian(value.RawBits(), NrbfPrimitiveSize(type));
            return;
    }
}

// Shifting makes the result independent of the machine's byte order: 0x12345678 in 4 bytes gives
// 78 56 34 12. PutInt32 converts to unsigned first, so -1 gives four FF bytes.
void NrbfWriter::PutLittleEndian(std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Counts are signed 32-bit numbers in the stream, so a larger size must fail here instead of
// wrapping to a negative count.
void NrbfWriter::PutCount(std::size_t count, const std::string& where) {
    if (count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw NrbfError(where + ": more than 2^31 - 1 entries");
    }
    PutInt32(static_cast<std::int32_t>(count));
}

void NrbfWriter::PutString(const std::string& utf8, const std::string& where) {
    // Length in bytes, seven bits at a time, low groups first.
    std::size_t length = utf8.size();
    if (length > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw NrbfError(where + ": string longer than 2^31 - 1 bytes");
    }
    // The top bit of a byte says that another follows. A length of 300 gives 0x2C with that bit
    // set, AC, and then 02. Testing at the end lets an empty string still write its single zero
    // byte.
    do {
        std::uint8_t group = length & 0x7F;
        length >>= 7;
        if (length != 0) group |= 0x80;
        PutByte(group);
    } while (length != 0);
    out.insert(out.end(), utf8.begin(), utf8.end());
}

}  // namespace engine
