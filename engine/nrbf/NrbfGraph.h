#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/nrbf/NrbfObject.h"
#include "engine/nrbf/NrbfValue.h"

namespace engine {

// A whole object graph: the objects, referred to by index, and the root value (a reference or
// a string). Shared and cyclic references are plain indexes, so nothing dangles or leaks.
class NrbfGraph {
public:
    // The names the framework's own serialiser uses for these system types.
    static constexpr const char* kInt32ListClass =
        "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
        "PublicKeyToken=b77a5c561934e089]]";
    static constexpr const char* kInt32GridClass = "System.Int32[,]";

    std::vector<NrbfObject> objects;
    NrbfValue root;

    // Adding may move the objects: take references (At) only after the Adds they depend on.
    std::size_t Add(NrbfObject object);
    NrbfObject& At(std::size_t index);
    const NrbfObject& At(std::size_t index) const;
    // The object a value refers to; throws NrbfError for null, primitives and bad indexes.
    const NrbfObject& Deref(const NrbfValue& value) const;
    const NrbfObject& Root() const { return Deref(root); }

    NrbfValue AddInt32Array(std::span<const std::int32_t> values);
    NrbfValue AddBooleanArray(const std::vector<bool>& values);
    // A rectangular rows x columns array of int32, `rowMajor` holding rows * columns values.
    NrbfValue AddInt32Grid(std::int32_t rows, std::int32_t columns, std::span<const std::int32_t> rowMajor);
    // A generic list of int32 as the framework lays it out: _items (capacity = count), _size, _version.
    NrbfValue AddInt32List(std::span<const std::int32_t> values);

    // The first _size items of a generic int32 list; throws NrbfError when the value is not one.
    std::vector<std::int32_t> Int32List(const NrbfValue& value) const;
    // A rank-2 int32 array; `rows` and `columns` receive its lengths.
    std::vector<std::int32_t> Int32Grid(const NrbfValue& value, std::int32_t& rows,
                                        std::int32_t& columns) const;

    bool operator==(const NrbfGraph&) const = default;
};

}  // namespace engine
