#include "game/career/PlayerLevel.h"

#include <array>
#include <cstddef>

namespace game {

PlayerLevel::Band PlayerLevel::For(int exp) {
    // The experience each level starts at; its bar runs from one below that to the next start.
    constexpr std::array<int, 10> kStarts{0, 300, 700, 1150, 1700, 2500, 3500, 5000, 7000, 10000};
    int level = 1;
    while (level < static_cast<int>(kStarts.size()) && exp >= kStarts[static_cast<std::size_t>(level)]) ++level;
    if (level == 1) return {1, 0, kStarts[1]};
    const int start = kStarts[static_cast<std::size_t>(level - 1)];
    const int next = level < static_cast<int>(kStarts.size()) ? kStarts[static_cast<std::size_t>(level)] : start;
    return {level, start - 1, next};
}

}  // namespace game
