#pragma once

#include <cstdint>
#include <limits>

namespace game {

// Credits and costs on the career's counters: cash, gems, experience, titles, counts. A save can
// be edited by hand, so a counter may already stand at the top of its range; it stays there
// instead of wrapping round to a debt (signed overflow is not even defined).
class Counters {
public:
    static constexpr int Add(int counter, int amount) {
        const std::int64_t sum = static_cast<std::int64_t>(counter) + amount;
        if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
        if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
        return static_cast<int>(sum);
    }
    static constexpr void AddTo(int& counter, int amount) { counter = Add(counter, amount); }
};

}  // namespace game
