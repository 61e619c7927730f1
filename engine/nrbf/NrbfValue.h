#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/nrbf/NrbfDateTime.h"
#include "engine/nrbf/NrbfTypes.h"

namespace engine {

// One member value or array element: null, a primitive (strings included) or a reference to
// an object of the graph by its index. Typed getters throw NrbfError on a type mismatch, so a
// reader of a record states what it expects and gets a message when the file disagrees.
class NrbfValue {
public:
    enum class Kind : std::uint8_t { Null, Primitive, Reference };

    NrbfValue() = default;  // null

    static NrbfValue Null() { return {}; }
    static NrbfValue Boolean(bool v) { return Bits(NrbfPrimitiveType::Boolean, v ? 1 : 0); }
    static NrbfValue Byte(std::uint8_t v) { return Bits(NrbfPrimitiveType::Byte, v); }
    static NrbfValue SByte(std::int8_t v) {
        return Bits(NrbfPrimitiveType::SByte, static_cast<std::uint8_t>(v));
    }
    static NrbfValue Char(char16_t v) { return Bits(NrbfPrimitiveType::Char, v); }
    static NrbfValue Int16(std::int16_t v) {
        return Bits(NrbfPrimitiveType::Int16, static_cast<std::uint16_t>(v));
    }
    static NrbfValue UInt16(std::uint16_t v) { return Bits(NrbfPrimitiveType::UInt16, v); }
    static NrbfValue Int32(std::int32_t v) {
        return Bits(NrbfPrimitiveType::Int32, static_cast<std::uint32_t>(v));
    }
    static NrbfValue UInt32(std::uint32_t v) { return Bits(NrbfPrimitiveType::UInt32, v); }
    static NrbfValue Int64(std::int64_t v) {
        return Bits(NrbfPrimitiveType::Int64, static_cast<std::uint64_t>(v));
    }
    static NrbfValue UInt64(std::uint64_t v) { return Bits(NrbfPrimitiveType::UInt64, v); }
    static NrbfValue Single(float v);
    static NrbfValue Double(double v);
    static NrbfValue TimeSpan(std::int64_t ticks) {
        return Bits(NrbfPrimitiveType::TimeSpan, static_cast<std::uint64_t>(ticks));
    }
    static NrbfValue DateTime(NrbfDateTime v) { return Bits(NrbfPrimitiveType::DateTime, v.Raw()); }
    // Decimals travel as their invariant text ("12.5").
    static NrbfValue Decimal(std::string text) { return Text(NrbfPrimitiveType::Decimal, std::move(text)); }
    static NrbfValue String(std::string utf8) { return Text(NrbfPrimitiveType::String, std::move(utf8)); }
    static NrbfValue Reference(std::size_t objectIndex);
    // A value of `type` from its wire bits (zero-extended little-endian pattern).
    static NrbfValue FromBits(NrbfPrimitiveType type, std::uint64_t bits) { return Bits(type, bits); }

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsPrimitive() const { return kind == Kind::Primitive; }
    bool IsReference() const { return kind == Kind::Reference; }
    bool IsString() const { return IsPrimitive() && type == NrbfPrimitiveType::String; }
    // Only meaningful for primitives.
    NrbfPrimitiveType Type() const { return type; }
    std::uint64_t RawBits() const { return bits; }

    bool AsBoolean() const { return Expect(NrbfPrimitiveType::Boolean) != 0; }
    std::uint8_t AsByte() const { return static_cast<std::uint8_t>(Expect(NrbfPrimitiveType::Byte)); }
    std::int8_t AsSByte() const { return static_cast<std::int8_t>(Expect(NrbfPrimitiveType::SByte)); }
    char16_t AsChar() const { return static_cast<char16_t>(Expect(NrbfPrimitiveType::Char)); }
    std::int16_t AsInt16() const { return static_cast<std::int16_t>(Expect(NrbfPrimitiveType::Int16)); }
    std::uint16_t AsUInt16() const { return static_cast<std::uint16_t>(Expect(NrbfPrimitiveType::UInt16)); }
    std::int32_t AsInt32() const { return static_cast<std::int32_t>(Expect(NrbfPrimitiveType::Int32)); }
    std::uint32_t AsUInt32() const { return static_cast<std::uint32_t>(Expect(NrbfPrimitiveType::UInt32)); }
    std::int64_t AsInt64() const { return static_cast<std::int64_t>(Expect(NrbfPrimitiveType::Int64)); }
    std::uint64_t AsUInt64() const { return Expect(NrbfPrimitiveType::UInt64); }
    float AsSingle() const;
    double AsDouble() const;
    std::int64_t AsTimeSpan() const { return static_cast<std::int64_t>(Expect(NrbfPrimitiveType::TimeSpan)); }
    NrbfDateTime AsDateTime() const { return NrbfDateTime::FromRaw(Expect(NrbfPrimitiveType::DateTime)); }
    const std::string& AsDecimal() const;
    const std::string& AsString() const;
    std::size_t ObjectIndex() const;

    // What this value is, for messages: "Int32", "null", "reference to object 3".
    std::string Describe() const;

    bool operator==(const NrbfValue&) const = default;

private:
    static NrbfValue Bits(NrbfPrimitiveType type, std::uint64_t bits);
    static NrbfValue Text(NrbfPrimitiveType type, std::string text);
    std::uint64_t Expect(NrbfPrimitiveType expected) const;
    [[noreturn]] void Mismatch(const char* expected) const;

    Kind kind = Kind::Null;
    NrbfPrimitiveType type = NrbfPrimitiveType::Null;
    std::uint64_t bits = 0;  // primitive bit pattern, or the object index of a reference
    std::string text;        // String and Decimal
};

}  // namespace engine
