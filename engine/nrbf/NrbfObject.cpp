/*
 * Creates the class and array forms of a graph object and gets members and typed elements back
 * out. A factory sets the kind and the fields that kind uses, leaving the rest at their defaults,
 * which matters because the defaulted equality compares them too. Class objects start with no
 * members and gain them through chained Add calls; the typed variants pair a value with the
 * matching type info. Element readers check the declared element type before converting values.
 */
#include "engine/nrbf/NrbfObject.h"

#include "engine/nrbf/NrbfError.h"

namespace engine {

NrbfObject NrbfObject::Class(std::string name, std::string library) {
    NrbfObject o;
    o.kind = Kind::Class;
    o.className = std::move(name);
    o.libraryName = std::move(library);
    return o;
}

NrbfObject NrbfObject::PrimitiveArray(NrbfPrimitiveType type, std::vector<NrbfValue> values) {
    return SingleArray(Kind::PrimitiveArray, NrbfTypeInfo::Primitive(type), std::move(values));
}

NrbfObject NrbfObject::ObjectArray(std::vector<NrbfValue> values) {
    return SingleArray(Kind::ObjectArray, NrbfTypeInfo::Object(), std::move(values));
}

NrbfObject NrbfObject::StringArray(std::vector<NrbfValue> values) {
    return SingleArray(Kind::StringArray, NrbfTypeInfo::String(), std::move(values));
}

// lengths stays empty for these kinds; the array's length is simply the number of elements.
NrbfObject NrbfObject::SingleArray(Kind arrayKind, NrbfTypeInfo element, std::vector<NrbfValue> values) {
    NrbfObject o;
    o.kind = arrayKind;
    o.elementType = std::move(element);
    o.elements = std::move(values);
    return o;
}

// Values are stored as given, so the caller must match their number to the product of the lengths.
// NrbfReader passes none and fills elements in afterwards.
NrbfObject NrbfObject::BinaryArray(NrbfArrayType type, std::vector<std::int32_t> dimensionLengths,
                                   std::vector<std::int32_t> bounds, NrbfTypeInfo element,
                                   std::vector<NrbfValue> values) {
    NrbfObject o;
    o.kind = Kind::BinaryArray;
    o.arrayType = type;
    o.lengths = std::move(dimensionLengths);
    o.lowerBounds = std::move(bounds);
    o.elementType = std::move(element);
    o.elements = std::move(values);
    return o;
}

// Appends without looking for an equal name; FindMember then returns the earlier one. Growing the
// vector can invalidate member pointers and references obtained before.
NrbfObject& NrbfObject::Add(std::string name, NrbfTypeInfo type, NrbfValue value) {
    members.push_back({std::move(name), std::move(type), std::move(value)});
    return *this;
}

NrbfObject& NrbfObject::AddInt32(std::string name, std::int32_t value) {
    return Add(std::move(name), NrbfTypeInfo::Primitive(NrbfPrimitiveType::Int32), NrbfValue::Int32(value));
}

NrbfObject& NrbfObject::AddSingle(std::string name, float value) {
    return Add(std::move(name), NrbfTypeInfo::Primitive(NrbfPrimitiveType::Single), NrbfValue::Single(value));
}

NrbfObject& NrbfObject::AddBoolean(std::string name, bool value) {
    return Add(std::move(name), NrbfTypeInfo::Primitive(NrbfPrimitiveType::Boolean),
               NrbfValue::Boolean(value));
}

NrbfObject& NrbfObject::AddDateTime(std::string name, NrbfDateTime value) {
    return Add(std::move(name), NrbfTypeInfo::Primitive(NrbfPrimitiveType::DateTime),
               NrbfValue::DateTime(value));
}

NrbfObject& NrbfObject::AddString(std::string name, std::string value) {
    return Add(std::move(name), NrbfTypeInfo::String(), NrbfValue::String(std::move(value)));
}

const NrbfMember* NrbfObject::FindMember(std::string_view name) const {
    for (const NrbfMember& m : members) {
        if (m.name == name) return &m;
    }
    return nullptr;
}

const NrbfValue& NrbfObject::Member(std::string_view name) const {
    const NrbfMember* m = FindMember(name);
    if (!m) throw NrbfError(className + " has no member '" + std::string(name) + "'");
    return m->value;
}

// Two kinds can hold bare primitives. A BinaryArray must also have Primitive as its binary type,
// because an array whose elements are themselves int32 arrays is described by a primitive type
// too.
void NrbfObject::ExpectPrimitiveElements(NrbfPrimitiveType type) const {
    const bool primitiveArray =
        kind == Kind::PrimitiveArray ||
        (kind == Kind::BinaryArray && elementType.binaryType == NrbfBinaryType::Primitive);
    if (!primitiveArray || elementType.primitive != type) {
        throw NrbfError(std::string("expected an array of ") + NrbfPrimitiveTypeName(type));
    }
}

// An empty array must still be declared as int32; it then gives an empty vector.
std::vector<std::int32_t> NrbfObject::Int32Elements() const {
    ExpectPrimitiveElements(NrbfPrimitiveType::Int32);
    std::vector<std::int32_t> out;
    out.reserve(elements.size());
    for (const NrbfValue& v : elements) out.push_back(v.AsInt32());
    return out;
}

std::vector<bool> NrbfObject::BooleanElements() const {
    ExpectPrimitiveElements(NrbfPrimitiveType::Boolean);
    std::vector<bool> out;
    out.reserve(elements.size());
    for (const NrbfValue& v : elements) out.push_back(v.AsBoolean());
    return out;
}

}  // namespace engine
