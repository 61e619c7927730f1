/*
 * Samples single points of flags built from plain red, green and blue and checks which colour each
 * pattern gives there, with two and with three colours. It also checks that a flag without colours
 * is white and that pattern names convert back to their patterns.
 */
#include <gtest/gtest.h>

#include "game/core/FlagDesign.h"

namespace game {
namespace {

TEST(TeamsFlag, PatternsPaintTheirColoursWhereExpected) {
    const engine::Vector4 a{1, 0, 0, 1}, b{0, 1, 0, 1}, c{0, 0, 1, 1};
    using P = FlagDesign::Pattern;
    struct Case {
        P pattern;
        std::vector<engine::Vector4> colors;
        float u, v;
        engine::Vector4 expected;
    };
    // Points are fractions of the flag's width and height. The stripe case at v = 1.0 lies on the
    // far edge: 1.0 times three stripes gives 3, one past the last index, and must still yield the
    // last colour.
    const Case cases[] = {
        {P::HorizontalStripes, {a, b, c}, 0.5f, 0.1f, a},
        {P::HorizontalStripes, {a, b, c}, 0.5f, 0.5f, b},
        {P::HorizontalStripes, {a, b, c}, 0.5f, 1.0f, c},
        {P::VerticalStripes, {a, b}, 0.2f, 0.5f, a},
        {P::VerticalStripes, {a, b}, 0.9f, 0.5f, b},
        {P::Cross, {a, b}, 0.4f, 0.5f, b},
        {P::Cross, {a, b}, 0.9f, 0.1f, a},
        {P::Cross, {a, b, c}, 0.4f, 0.5f, c},
        {P::Disc, {a, b}, 0.5f, 0.5f, b},
        {P::Disc, {a, b}, 0.05f, 0.05f, a},
        {P::Disc, {a, b, c}, 0.5f, 0.5f, c},
        {P::Diagonal, {a, b}, 0.1f, 0.1f, a},
        {P::Diagonal, {a, b}, 0.9f, 0.9f, b},
        {P::Diagonal, {a, b, c}, 0.5f, 0.5f, b},
        {P::Diagonal, {a, b, c}, 0.95f, 0.95f, c},
    };
    for (const Case& k : cases) {
        const FlagDesign flag{k.pattern, k.colors};
        EXPECT_EQ(flag.ColorAt(k.u, k.v), k.expected)
            << FlagDesign::PatternName(k.pattern) << " " << k.colors.size() << " colours at " << k.u << ","
            << k.v;
    }
    EXPECT_EQ(FlagDesign{}.ColorAt(0.5f, 0.5f), engine::Vector4(1, 1, 1, 1));  // no colours: blank
    // A pattern added to the enum must be added here by hand to have its name checked both ways.
    for (const P p : {P::HorizontalStripes, P::VerticalStripes, P::Cross, P::Disc, P::Diagonal}) {
        EXPECT_EQ(FlagDesign::PatternFromName(FlagDesign::PatternName(p)), p);
    }
}

}  // namespace
}  // namespace game
