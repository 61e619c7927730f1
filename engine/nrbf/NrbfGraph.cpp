/*
 * Builds int32 and Boolean containers as objects in one growing vector, and reads the int32 lists
 * and grids back out. The build side appends an object and returns a reference value holding its
 * index, for the caller to store in a member or in root. The read side follows such a value
 * through Deref and At, then checks the shape before handing out plain integers. Indexes stay
 * valid as the vector grows; C++ references into it may not.
 */
#include "engine/nrbf/NrbfGraph.h"

#include <string>

#include "engine/nrbf/NrbfError.h"

namespace engine {

std::size_t NrbfGraph::Add(NrbfObject object) {
    objects.push_back(std::move(object));
    return objects.size() - 1;
}

// A bad index becomes an NrbfError without an offset, as the graph holds no byte positions.
NrbfObject& NrbfGraph::At(std::size_t index) {
    if (index >= objects.size()) throw NrbfError("no object " + std::to_string(index) + " in the graph");
    return objects[index];
}

const NrbfObject& NrbfGraph::At(std::size_t index) const {
    if (index >= objects.size()) throw NrbfError("no object " + std::to_string(index) + " in the graph");
    return objects[index];
}

const NrbfObject& NrbfGraph::Deref(const NrbfValue& value) const {
    return At(value.ObjectIndex());
}

NrbfValue NrbfGraph::AddInt32Array(std::span<const std::int32_t> values) {
    std::vector<NrbfValue> elements;
    elements.reserve(values.size());
    for (std::int32_t v : values) elements.push_back(NrbfValue::Int32(v));
    return NrbfValue::Reference(
        Add(NrbfObject::PrimitiveArray(NrbfPrimitiveType::Int32, std::move(elements))));
}

NrbfValue NrbfGraph::AddBooleanArray(const std::vector<bool>& values) {
    std::vector<NrbfValue> elements;
    elements.reserve(values.size());
    for (bool v : values) elements.push_back(NrbfValue::Boolean(v));
    return NrbfValue::Reference(
        Add(NrbfObject::PrimitiveArray(NrbfPrimitiveType::Boolean, std::move(elements))));
}

NrbfValue NrbfGraph::AddInt32Grid(std::int32_t rows, std::int32_t columns,
                                  std::span<const std::int32_t> rowMajor) {
    // Signs are tested before the casts, which would turn a negative count into a huge one. 2 x 3
    // needs 6 values; 0 x 5 is accepted with none.
    if (rows < 0 || columns < 0 ||
        static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns) != rowMajor.size()) {
        throw NrbfError("grid of " + std::to_string(rows) + " x " + std::to_string(columns) + " given " +
                        std::to_string(rowMajor.size()) + " values");
    }
    std::vector<NrbfValue> elements;
    elements.reserve(rowMajor.size());
    for (std::int32_t v : rowMajor) elements.push_back(NrbfValue::Int32(v));
    return NrbfValue::Reference(
        Add(NrbfObject::BinaryArray(NrbfArrayType::Rectangular, {rows, columns}, {},
                                    NrbfTypeInfo::Primitive(NrbfPrimitiveType::Int32), std::move(elements))));
}

NrbfValue NrbfGraph::AddInt32List(std::span<const std::int32_t> values) {
    // Kept as an index because AddInt32Array appends to objects too and could move the list.
    const std::size_t list = Add(NrbfObject::Class(kInt32ListClass));
    const NrbfValue items = AddInt32Array(values);
    objects[list]
        .Add("_items", NrbfTypeInfo::PrimitiveArray(NrbfPrimitiveType::Int32), items)
        .AddInt32("_size", static_cast<std::int32_t>(values.size()))
        .AddInt32("_version", 0);
    return NrbfValue::Reference(list);
}

std::vector<std::int32_t> NrbfGraph::Int32List(const NrbfValue& value) const {
    const NrbfObject& list = Deref(value);
    // The prefix test lets in lists of other element types and assembly versions; Int32Elements
    // later refuses items that are not int32.
    if (list.kind != NrbfObject::Kind::Class ||
        !list.className.starts_with("System.Collections.Generic.List`1")) {
        throw NrbfError("expected a generic list, found " +
                        (list.IsArray() ? std::string("an array") : list.className));
    }
    const std::int32_t size = list.Member("_size").AsInt32();
    const NrbfValue& itemsValue = list.Member("_items");
    std::vector<std::int32_t> items;
    if (!itemsValue.IsNull()) items = Deref(itemsValue).Int32Elements();
    // _items may be longer than the list: 4 items with _size 3 give the first 3. A null _items
    // counts as empty, so only size 0 passes.
    if (size < 0 || static_cast<std::size_t>(size) > items.size()) {
        throw NrbfError("list size " + std::to_string(size) + " outside its " + std::to_string(items.size()) +
                        " items");
    }
    items.resize(static_cast<std::size_t>(size));
    return items;
}

std::vector<std::int32_t> NrbfGraph::Int32Grid(const NrbfValue& value, std::int32_t& rows,
                                               std::int32_t& columns) const {
    const NrbfObject& grid = Deref(value);
    if (grid.kind != NrbfObject::Kind::BinaryArray || grid.lengths.size() != 2) {
        throw NrbfError("expected a two-dimensional array");
    }
    for (std::int32_t bound : grid.lowerBounds) {
        if (bound != 0) throw NrbfError("two-dimensional array with a non-zero lower bound");
    }
    // The result is flat: cell (r, c) is at r * columns + c, so in a 2 x 3 grid (1, 2) is item 5.
    rows = grid.lengths[0];
    columns = grid.lengths[1];
    return grid.Int32Elements();
}

}  // namespace engine
