#pragma once

#include <string>

#include "engine/nrbf/NrbfTypes.h"

namespace engine {

// The declared type of a member or of an array's elements: the binary type and what the
// format adds to it (a primitive type, or a class name with its library for user classes).
class NrbfTypeInfo {
public:
    NrbfBinaryType binaryType = NrbfBinaryType::Object;
    NrbfPrimitiveType primitive = NrbfPrimitiveType::Null;  // Primitive and PrimitiveArray
    std::string className;                                  // SystemClass and Class
    std::string libraryName;                                // Class

    static NrbfTypeInfo Primitive(NrbfPrimitiveType type) {
        return {NrbfBinaryType::Primitive, type, {}, {}};
    }
    static NrbfTypeInfo String() { return {NrbfBinaryType::String, NrbfPrimitiveType::Null, {}, {}}; }
    static NrbfTypeInfo Object() { return {}; }
    static NrbfTypeInfo SystemClass(std::string name) {
        return {NrbfBinaryType::SystemClass, NrbfPrimitiveType::Null, std::move(name), {}};
    }
    static NrbfTypeInfo Class(std::string name, std::string library) {
        return {NrbfBinaryType::Class, NrbfPrimitiveType::Null, std::move(name), std::move(library)};
    }
    static NrbfTypeInfo ObjectArray() {
        return {NrbfBinaryType::ObjectArray, NrbfPrimitiveType::Null, {}, {}};
    }
    static NrbfTypeInfo StringArray() {
        return {NrbfBinaryType::StringArray, NrbfPrimitiveType::Null, {}, {}};
    }
    static NrbfTypeInfo PrimitiveArray(NrbfPrimitiveType type) {
        return {NrbfBinaryType::PrimitiveArray, type, {}, {}};
    }

    bool operator==(const NrbfTypeInfo&) const = default;
};

}  // namespace engine
