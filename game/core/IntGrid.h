#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace game {

// The tournament records' tables, [row][column]; the save file stores them whole at these sizes.
using IntGrid = std::vector<std::vector<std::int32_t>>;

inline IntGrid MakeGrid(size_t rows, size_t columns) {
    return IntGrid(rows, std::vector<std::int32_t>(columns, 0));
}

inline void ZeroGrid(IntGrid& grid) {
    for (auto& row : grid) std::fill(row.begin(), row.end(), 0);
}

inline void ZeroList(std::vector<std::int32_t>& list) {
    std::fill(list.begin(), list.end(), 0);
}

}  // namespace game
