#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Mesh.h"
#include "engine/render/NightSky.h"

namespace rendertest {
namespace {

using engine::Bitmap;
using engine::NightSky;

float Brightness(const engine::Vector4& c) { return (c.x + c.y + c.z) / 3.0f; }

// Overhead the sky is deep and dark, over the stands it glows with the floodlights' haze, and the
// stars show only where that haze has thinned: none low down, some high up.
TEST(RenderNightSky, GlowsAtTheHorizonAndHasStarsOnlyAboveTheHaze) {
    const NightSky::Look look;
    constexpr int kWidth = 256, kHeight = 128;
    const Bitmap sky = NightSky::Paint(look, kWidth, kHeight);
    const auto skyOf = [&](int y) {
        float lowest = 9.0f;  // stars are brighter than the sky, so the dimmest texel is the sky's own
        for (int x = 0; x < kWidth; ++x) lowest = std::min(lowest, Brightness(sky.GetPixel(x, y)));
        return lowest;
    };
    EXPECT_GT(skyOf(kHeight - 1), 4.0f * skyOf(0)) << "no glow over the horizon";
    const auto starsIn = [&](int fromRow, int toRow) {
        int stars = 0;
        for (int y = fromRow; y < toRow; ++y) {
            const float around = skyOf(y);
            for (int x = 0; x < kWidth; ++x) stars += Brightness(sky.GetPixel(x, y)) > around + 0.05f;
        }
        return stars;
    };
    // Rows from the top; the dome's v, and so the elevation, falls down the picture.
    int hazeRow = 0;
    while (hazeRow < kHeight && NightSky::Elevation(1.0f - (hazeRow + 0.5f) / kHeight) > 0.2f) ++hazeRow;
    EXPECT_GT(starsIn(0, kHeight / 4), 10);
    EXPECT_EQ(starsIn(hazeRow, kHeight), 0);
}

// The dome wraps the whole ground at its radius, its v following the elevation the picture is
// painted for; under its rim the clear colour shows, so it must match the picture's lowest row.
TEST(RenderNightSky, DomeSitsAtItsRadiusWithItsTextureFollowingTheElevation) {
    constexpr float kRadius = 300.0f;
    const auto dome = NightSky::Dome(kRadius, 4);
    ASSERT_GT(dome->vertexCount(), 0);
    float lowest = 1.0f;
    for (int i = 0; i < dome->vertexCount(); ++i) {
        const engine::Vector3& p = dome->positions[static_cast<size_t>(i)];
        EXPECT_NEAR(glm::length(p), kRadius, 0.01f);
        const float elevation = std::asin(p.y / kRadius);
        EXPECT_NEAR(elevation, NightSky::Elevation(dome->uvs[static_cast<size_t>(i)].y), 1e-3f);
        lowest = std::min(lowest, elevation);
    }
    EXPECT_NEAR(lowest, NightSky::Elevation(0.0f), 1e-3f);
    const NightSky::Look look;
    const Bitmap sky = NightSky::Paint(look, 64, 512);
    const engine::Vector4 rim = NightSky::SkyAt(look, NightSky::Elevation(0.0f));
    float darkest = 9.0f;
    for (int x = 0; x < sky.width(); ++x) darkest = std::min(darkest, Brightness(sky.GetPixel(x, sky.height() - 1)));
    EXPECT_NEAR(darkest, Brightness(rim), 0.01f) << "a seam under the dome";
}

}  // namespace
}  // namespace rendertest
