#include <gtest/gtest.h>

#include "engine/render/ProceduralTextures.h"
#include "game/core/PitchGeometry.h"
#include "game/core/PitchLawn.h"

namespace game::test {
namespace {

using engine::Vector4;

TEST(PitchLawn, MarkingsSitWhereTheLawsPutThem) {
    engine::LawnLayout layout = PitchLawn::Layout();
    layout.pixelsPerMeter = 10.0f;
    const auto pitch = engine::ProceduralTextures::Lawn(layout);
    const float totalW = layout.width + 2 * layout.margin, totalL = layout.length + 2 * layout.margin;
    // Metres across (x) and along (z, +z at the top row) to pixels, whatever size the texture chose.
    const auto at = [&](float x, float z) {
        return pitch->image().GetPixel(
            static_cast<int>((x / totalW + 0.5f) * static_cast<float>(pitch->width())),
            static_cast<int>((0.5f - z / totalL) * static_cast<float>(pitch->height())));
    };
    const auto isLine = [&](const Vector4& c) { return c.x > 0.8f && c.y > 0.8f && c.z > 0.8f; };
    EXPECT_TRUE(isLine(at(0.0f, 0.0f)));                       // centre spot
    EXPECT_TRUE(isLine(at(9.15f, 0.0f)));                      // centre circle
    constexpr float kSpot = 52.5f - PitchGeometry::kPenaltySpotDistance;
    EXPECT_TRUE(isLine(at(0.0f, kSpot)));                      // penalty spot, under the ball
    EXPECT_TRUE(isLine(at(20.16f, 52.5f - 8.0f)));             // side of the penalty area
    EXPECT_TRUE(isLine(at(-34.0f, 10.0f)));                    // touchline
    EXPECT_FALSE(isLine(at(5.0f, 20.0f)));                     // open grass
    EXPECT_TRUE(isLine(at(0.0f, kSpot - 9.15f)));              // the arc outside the area
    EXPECT_FALSE(isLine(at(7.66f, 36.5f)));                    // but not inside it
    EXPECT_TRUE(isLine(at(-34.0f + 0.71f, -52.5f + 0.71f)));   // a corner arc inside the field
    EXPECT_FALSE(isLine(at(-34.0f - 0.71f, -52.5f - 0.71f)));  // but not beyond the lines
    const Vector4 grass = at(5.0f, 20.0f);
    EXPECT_GT(grass.y, grass.x);
}

}  // namespace
}  // namespace game::test
