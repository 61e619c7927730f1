/*
 * Defines the byte codes of the binary object-graph format as enums, plus constexpr helpers that
 * classify, size and name the primitive codes. The enums use std::uint8_t, so a wire byte converts
 * by a plain cast, but that cast does not check that the value is a declared enumerator. A raw
 * code should therefore go through NrbfIsValuePrimitive before it is cast and handed to
 * NrbfPrimitiveSize, whose 0 means there is no fixed width. Renumbering an enumerator changes
 * which bytes it matches.
 */
#pragma once

#include <cstdint>

namespace engine {

// Record kinds of the binary object-graph format; the numbers are the bytes on the wire.
enum class NrbfRecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

// How a member or array element is declared.
enum class NrbfBinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// The numbering skips 4, so a range check alone does not prove that a byte names a primitive.
enum class NrbfPrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

// Each offset form is its plain form plus 3, for example Rectangular 2 and RectangularOffset 5.
enum class NrbfArrayType : std::uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

// A primitive that can stand as an untagged member value or array element (not Null, not String).
constexpr bool NrbfIsValuePrimitive(std::uint8_t code) {
    // Takes the raw byte so it can be tested before the cast: 8 (Int32) passes, while 0, 4, 17
    // (Null) and 18 (String) fail.
    return code >= 1 && code <= 16 && code != 4;
}

// Bytes on the wire, or 0 for the variable-length ones (Char is UTF-8, Decimal is text).
constexpr int NrbfPrimitiveSize(NrbfPrimitiveType type) {
    switch (type) {
        case NrbfPrimitiveType::Boolean:
        case NrbfPrimitiveType::Byte:
        case NrbfPrimitiveType::SByte:
            return 1;
        case NrbfPrimitiveType::Int16:
        case NrbfPrimitiveType::UInt16:
            return 2;
        case NrbfPrimitiveType::Int32:
        case NrbfPrimitiveType::UInt32:
        case NrbfPrimitiveType::Single:
            return 4;
        case NrbfPrimitiveType::Int64:
        case NrbfPrimitiveType::UInt64:
        case NrbfPrimitiveType::Double:
        case NrbfPrimitiveType::TimeSpan:
        case NrbfPrimitiveType::DateTime:
            return 8;
        // Null, String and undeclared codes also land here, so 0 must not be used as a byte count
        // or a divisor.
        default:
            return 0;
    }
}

constexpr const char* NrbfPrimitiveTypeName(NrbfPrimitiveType type) {
    // There is no default case, so compilers that check enum switches can warn when a new
    // enumerator has no name here.
    switch (type) {
        case NrbfPrimitiveType::Boolean:
            return "Boolean";
        case NrbfPrimitiveType::Byte:
            return "Byte";
        case NrbfPrimitiveType::Char:
            return "Char";
        case NrbfPrimitiveType::Decimal:
            return "Decimal";
        case NrbfPrimitiveType::Double:
            return "Double";
        case NrbfPrimitiveType::Int16:
            return "Int16";
        case NrbfPrimitiveType::Int32:
            return "Int32";
        case NrbfPrimitiveType::Int64:
            return "Int64";
        case NrbfPrimitiveType::SByte:
            return "SByte";
        case NrbfPrimitiveType::Single:
            return "Single";
        case NrbfPrimitiveType::TimeSpan:
            return "TimeSpan";
        case NrbfPrimitiveType::DateTime:
            return "DateTime";
        case NrbfPrimitiveType::UInt16:
            return "UInt16";
        case NrbfPrimitiveType::UInt32:
            return "UInt32";
        case NrbfPrimitiveType::UInt64:
            return "UInt64";
        case NrbfPrimitiveType::Null:
            return "Null";
        case NrbfPrimitiveType::String:
            return "String";
    }
    // Reached only when the value was cast from a byte that matches no enumerator, which keeps
    // error messages printable.
    return "unknown";
}

}  // namespace engine
