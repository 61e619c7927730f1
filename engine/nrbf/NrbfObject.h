#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nrbf/NrbfMember.h"
#include "engine/nrbf/NrbfTypeInfo.h"
#include "engine/nrbf/NrbfValue.h"

namespace engine {

// One object of the graph: a class instance with named members, or an array.
// Arrays keep their elements flat; a multi-dimensional one is in row-major order.
class NrbfObject {
public:
    enum class Kind : std::uint8_t { Class, PrimitiveArray, ObjectArray, StringArray, BinaryArray };

    static NrbfObject Class(std::string className, std::string libraryName = {});
    static NrbfObject PrimitiveArray(NrbfPrimitiveType type, std::vector<NrbfValue> elements);
    static NrbfObject ObjectArray(std::vector<NrbfValue> elements);
    static NrbfObject StringArray(std::vector<NrbfValue> elements);
    static NrbfObject BinaryArray(NrbfArrayType arrayType, std::vector<std::int32_t> lengths,
                                  std::vector<std::int32_t> lowerBounds, NrbfTypeInfo elementType,
                                  std::vector<NrbfValue> elements);

    Kind kind = Kind::Class;
    std::string className;
    std::string libraryName;  // empty: a system class (mscorlib)
    std::vector<NrbfMember> members;

    NrbfTypeInfo elementType;
    NrbfArrayType arrayType = NrbfArrayType::Single;  // BinaryArray only
    std::vector<std::int32_t> lengths;                // BinaryArray only, one per dimension
    std::vector<std::int32_t> lowerBounds;            // BinaryArray offset kinds only
    std::vector<NrbfValue> elements;

    bool IsArray() const { return kind != Kind::Class; }
    bool IsSystemClass() const { return kind == Kind::Class && libraryName.empty(); }

    NrbfObject& Add(std::string name, NrbfTypeInfo type, NrbfValue value);
    NrbfObject& AddInt32(std::string name, std::int32_t value);
    NrbfObject& AddSingle(std::string name, float value);
    NrbfObject& AddBoolean(std::string name, bool value);
    NrbfObject& AddDateTime(std::string name, NrbfDateTime value);
    NrbfObject& AddString(std::string name, std::string value);

    const NrbfMember* FindMember(std::string_view name) const;
    // Throws NrbfError naming the class and the member when it is absent.
    const NrbfValue& Member(std::string_view name) const;

    // Elements of a primitive array (single or multi-dimensional) of that element type;
    // throws NrbfError otherwise.
    std::vector<std::int32_t> Int32Elements() const;
    std::vector<bool> BooleanElements() const;

    bool operator==(const NrbfObject&) const = default;

private:
    static NrbfObject SingleArray(Kind arrayKind, NrbfTypeInfo element, std::vector<NrbfValue> values);
    void ExpectPrimitiveElements(NrbfPrimitiveType type) const;
};

}  // namespace engine
