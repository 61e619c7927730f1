/*
 * Checks the seeded random generator: integer ranges leave out their upper end, float ranges
 * include both ends, and equal seeds give equal sequences. The seeds are fixed, so the statistical
 * checks give the same result on each run.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Random.h"

namespace {

using engine::RandomGenerator;

TEST(RandomTest, IntRangeExcludesTheUpperEnd) {
    // The pair {5, 6} allows only the value 5, while {-2, 2} crosses zero and allows four values,
    // -2 to 1.
    const struct { int lo, hi; } cases[] = {{0, 3}, {-2, 2}, {5, 6}, {75, 90}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.lo) + ".." + std::to_string(c.hi));
        RandomGenerator rng(7);
        std::map<int, int> seen;
        for (int i = 0; i < 20000; ++i) seen[rng.RangeInt(c.lo, c.hi)]++;
        EXPECT_EQ(seen.begin()->first, c.lo);
        EXPECT_EQ(seen.rbegin()->first, c.hi - 1);
        EXPECT_EQ(static_cast<int>(seen.size()), c.hi - c.lo);
        // For 75..90 there are 15 values, so each is expected about 1333 times and may be off by
        // about 133.
        const double expected = 20000.0 / (c.hi - c.lo);
        for (const auto& [value, count] : seen) EXPECT_NEAR(count, expected, expected * 0.1) << value;
    }
}

TEST(RandomTest, EmptyIntRangeGivesItsLowerEnd) {
    RandomGenerator rng(1);
    EXPECT_EQ(rng.RangeInt(4, 4), 4);
    // A reversed range counts as empty too and gives its first argument.
    EXPECT_EQ(rng.RangeInt(4, 2), 4);
}

TEST(RandomTest, FloatRangeIncludesBothEnds) {
    // Both ends are reachable: the extreme bit patterns map onto them exactly.
    EXPECT_EQ(RandomGenerator::UnitFromBits(0u), 0.0f);
    EXPECT_EQ(RandomGenerator::UnitFromBits(0xFFFFFFFFu), 1.0f);
    RandomGenerator rng(3);
    // Each starts at the opposite end, so the first draw already replaces them.
    float lo = 1, hi = 0;
    for (int i = 0; i < 100000; ++i) {
        const float v = rng.RangeFloat(0.0f, 1.0f);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
}

TEST(RandomTest, SameSeedSameSequence) {
    RandomGenerator a(99), b(99), c(100);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const auto x = a.NextU32();
        EXPECT_EQ(x, b.NextU32());
        // Two seeds may agree on single draws, so one difference among the 100 is enough.
        differs |= x != c.NextU32();
    }
    EXPECT_TRUE(differs);
}

}  // namespace
