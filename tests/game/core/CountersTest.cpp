/*
 * Checks that adding a signed amount to a counter stops at the int limits instead of overflowing.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/core/Counters.h"

namespace game {
namespace {

constexpr int kMost = std::numeric_limits<int>::max();

TEST(Counters, CreditsAndCostsStopAtTheEndsOfTheRange) {
    // kMost - 3 plus 250 would overflow, so kMost is expected, while 10 - 300 gives a plain -290.
    const struct {
        int counter, amount, expect;
    } cases[] = {
        {100, 250, 350},
        {kMost, 5, kMost},
        {kMost - 3, 250, kMost},
        {10, -300, -290},
        {std::numeric_limits<int>::min() + 1, -5, std::numeric_limits<int>::min()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.counter << " + " << c.amount);
        int counter = c.counter;
        Counters::AddTo(counter, c.amount);
        EXPECT_EQ(counter, c.expect);
    }
}

}  // namespace
}  // namespace game
