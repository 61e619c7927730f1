/*
 * Builds tagged values and reads them back with a type check. Fixed-size primitives and object
 * indexes share the 64-bit pattern, while String and Decimal use the text field. The getters here
 * for primitives go through Expect, which throws by way of Mismatch when the kind or type differs.
 */
#include "engine/nrbf/NrbfValue.h"

#include <cstring>

#include "engine/nrbf/NrbfError.h"

namespace engine {

namespace {

// The same bits as another type of the same size (std::bit_cast is missing from some libraries).
template <typename To, typename From>
To SameBits(const From& from) {
    static_assert(sizeof(To) == sizeof(From));
    To to;
    // Copying bytes avoids the undefined behaviour of reading an object through a pointer to an
    // unrelated type.
    std::memcpy(&to, &from, sizeof to);
    return to;
}

}  // namespace

NrbfValue NrbfValue::Bits(NrbfPrimitiveType primitive, std::uint64_t pattern) {
    NrbfValue v;
    v.kind = Kind::Primitive;
    v.type = primitive;
    v.bits = pattern;
    return v;
}

NrbfValue NrbfValue::Text(NrbfPrimitiveType primitive, std::string value) {
    NrbfValue v;
    v.kind = Kind::Primitive;
    v.type = primitive;
    v.text = std::move(value);
    return v;
}

NrbfValue NrbfValue::Single(float value) {
    // The 32-bit pattern is zero-extended, so 1.0f is stored as 0x3F800000. Equality compares
    // patterns: 0.0f and -0.0f differ, and a NaN equals itself.
    return Bits(NrbfPrimitiveType::Single, SameBits<std::uint32_t>(value));
}

NrbfValue NrbfValue::Double(double value) {
    return Bits(NrbfPrimitiveType::Double, SameBits<std::uint64_t>(value));
}

NrbfValue NrbfValue::Reference(std::size_t objectIndex) {
    NrbfValue v;
    v.kind = Kind::Reference;
    v.bits = objectIndex;
    return v;
}

float NrbfValue::AsSingle() const {
    return SameBits<float>(static_cast<std::uint32_t>(Expect(NrbfPrimitiveType::Single)));
}

double NrbfValue::AsDouble() const {
    return SameBits<double>(Expect(NrbfPrimitiveType::Double));
}

const std::string& NrbfValue::AsDecimal() const {
    // Called only for its check; the bits of a text value stay 0. The returned reference is valid
    // only while this value lives unchanged.
    Expect(NrbfPrimitiveType::Decimal);
    return text;
}

const std::string& NrbfValue::AsString() const {
    Expect(NrbfPrimitiveType::String);
    return text;
}

std::size_t NrbfValue::ObjectIndex() const {
    if (kind != Kind::Reference) Mismatch("an object reference");
    return static_cast<std::size_t>(bits);
}

std::string NrbfValue::Describe() const {
    switch (kind) {
        case Kind::Null:
            return "null";
        case Kind::Reference:
            return "reference to object " + std::to_string(bits);
        case Kind::Primitive:
            break;
    }
    return NrbfPrimitiveTypeName(type);
}

std::uint64_t NrbfValue::Expect(NrbfPrimitiveType expected) const {
    // Both tests matter, because a reference keeps the default type Null. No widening happens:
    // AsInt64 on an Int32 throws "expected Int64, found Int32".
    if (kind != Kind::Primitive || type != expected) Mismatch(NrbfPrimitiveTypeName(expected));
    return bits;
}

void NrbfValue::Mismatch(const char* expected) const {
    throw NrbfError(std::string("expected ") + expected + ", found " + Describe());
}

}  // namespace engine
