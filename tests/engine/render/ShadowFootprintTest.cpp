/*
 * Checks where casters' shadows can fall, as boxes on a receiver, texels of the shadow map and
 * pixels on screen, and checks the rectangle arithmetic used with such areas. The shadow tests
 * share one light rig: its matrix and direction go into Of, and the result is asked for receiver
 * parts with On or for map texels with Texels. Expected positions come from projecting points
 * along the light by hand, so the footprint is compared with independent geometry. Sizes are held
 * between loose limits, while rectangle splitting and merging are checked by exact area or
 * coordinates.
 */
#include "engine/render/ShadowFootprint.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace {

using engine::Bounds;
using engine::Matrix4;
using engine::PixelRect;
using engine::ShadowFootprint;
using engine::Vector3;

// Relies on a default Bounds holding no point yet: if it began at the origin, kFarPlayer would
// stretch all the way back there.
Bounds Box(const Vector3& min, const Vector3& max) {
    Bounds b;
    b.Encapsulate(min);
    b.Encapsulate(max);
    return b;
}

// The slack absorbs float rounding on each side. It matters most in y, where a part of the flat
// ground may have no thickness at all.
bool Contains(const Bounds& b, const Vector3& p, float slack = 1e-3f) {
    return glm::all(glm::greaterThanEqual(p, b.min - slack)) &&
           glm::all(glm::lessThanEqual(p, b.max + slack));
}

// A slanting light over a 60 m wide patch of ground, seen as the renderer sets it up.
struct SlantingLight {
    Vector3 direction = glm::normalize(Vector3(0.4f, -1.0f, 0.7f));
    Matrix4 matrix{1.0f};
    SlantingLight() {
        const Vector3 center(0.0f);
        // The eye sits 80 m back against the light, which puts the centre halfway through the 0 to
        // 160 depth range. The up vector works because the light isn't vertical.
        const Matrix4 view = glm::lookAtLH(center - direction * 80.0f, center, Vector3(0, 1, 0));
        matrix = glm::orthoLH_NO(-30.0f, 30.0f, -30.0f, 30.0f, 0.0f, 160.0f) * view;
    }
    // Where a point's shadow lands on the ground.
    Vector3 OnGround(const Vector3& p) const { return p + direction * (-p.y / direction.y); }
};

const Bounds kGround = Box(Vector3(-40, 0, -40), Vector3(40, 0, 40));
const Bounds kPlayer = Box(Vector3(-0.3f, 0, -0.2f), Vector3(0.3f, 1.8f, 0.2f));
const Bounds kFarPlayer = Box(Vector3(14.7f, 0, 9.8f), Vector3(15.3f, 1.8f, 10.2f));

TEST(ShadowFootprint, GroundPartHoldsEveryShadowPointAndLittleElse) {
    const SlantingLight light;
    const ShadowFootprint footprint =
        ShadowFootprint::Of(light.matrix, light.direction, {kPlayer, kFarPlayer});
    const std::vector<Bounds> parts = footprint.On(kGround);
    // Fatal on failure, because both parts are indexed below.
    ASSERT_EQ(parts.size(), 2u) << "two players far apart shadow two patches";
    for (const Bounds& caster : {kPlayer, kFarPlayer}) {
        // The shadow of the caster's centre picks its part, so the test doesn't depend on the
        // order On returns them in.
        const Bounds& part = Contains(parts[0], light.OnGround(caster.center())) ? parts[0] : parts[1];
        for (int i = 0; i < 8; ++i) {
            const Vector3 corner = caster.Corner(i);
            EXPECT_TRUE(Contains(part, light.OnGround(corner))) << "corner " << i;
        }
        // A footprint a few metres across, not the patch of ground between the two players.
        EXPECT_LT(part.max.x - part.min.x, 3.0f);
        EXPECT_LT(part.max.z - part.min.z, 3.0f);
    }
}

TEST(ShadowFootprint, ReceiversTheCastersCannotReachGetNone) {
    const SlantingLight light;
    const ShadowFootprint footprint = ShadowFootprint::Of(light.matrix, light.direction, {kPlayer});
    // Shadows run towards +X and +Z. At the wall, light passing over the player's top edge at z
    // 0.2 has dropped about 0.86 m on reaching z 0.8, so it strikes at roughly 0.94 m. The roof is
    // up-light of the player and stays clear.
    const struct {
        const char* name;
        Bounds receiver;
        bool shadowed;
    } cases[] = {
        {"ground under the player", kGround, true},
        {"a box beside the player", Box(Vector3(-12, 0, -12), Vector3(-10, 2, -10)), false},
        {"a roof between the light and the player", Box(Vector3(-5, 6, -5), Vector3(5, 6.2f, 5)), false},
        {"a wall the shadow runs into", Box(Vector3(-3, 0, 0.8f), Vector3(3, 3, 1.0f)), true},
        {"no box at all", Bounds{}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(!footprint.On(c.receiver).empty(), c.shadowed) << c.name;
    }
    EXPECT_TRUE(ShadowFootprint::Of(light.matrix, light.direction, {}).On(kGround).empty()) << "no casters";
}

TEST(ShadowFootprint, TexelsCoverTheCastersWithTheirMargin) {
    const SlantingLight light;
    const ShadowFootprint footprint = ShadowFootprint::Of(light.matrix, light.direction, {kPlayer});
    // At about 34 texels a metre, the player's box spans some 0.72 m by 1.63 m in the light's
    // view, or 25 by 56 texels before the margin.
    const PixelRect texels = footprint.Texels(2048, 2);
    // 60 m over 2048 texels: a player well under a metre and a half across, seen from the light.
    EXPECT_GT(texels.width, 8);
    EXPECT_LT(texels.width, 60);
    EXPECT_LT(texels.height, 80);
    const Vector3 centre(light.matrix * engine::Vector4(kPlayer.center(), 1.0f));
    // Maps -1..1 to 0..2048. The player's centre, 0.9 m up, lands near row 1043, just above the
    // middle.
    const int cx = static_cast<int>((centre.x + 1.0f) * 1024.0f),
              cy = static_cast<int>((centre.y + 1.0f) * 1024.0f);
    EXPECT_FALSE(texels.Intersection({cx, cy, 1, 1}).empty());
    EXPECT_TRUE(ShadowFootprint::Of(light.matrix, light.direction, {}).Texels(2048, 2).empty());
}

TEST(ShadowFootprint, ScreenRectCoversOnlyWhatIsInFrontOfTheCamera) {
    const Matrix4 viewProj = glm::perspectiveLH_NO(glm::radians(60.0f), 16.0f / 9.0f, 0.3f, 100.0f) *
                             glm::lookAtLH(Vector3(0, 2, -10), Vector3(0, 0, 0), Vector3(0, 1, 0));
    // The near edge is about 9.2 m deep, which makes the box roughly 135 pixels wide, starting
    // near x 572.
    const PixelRect ahead =
        ShadowFootprint::OnScreen(Box(Vector3(-1, 0, -1), Vector3(1, 0, 1)), viewProj, 1280, 720, 0);
    EXPECT_GT(ahead.width, 50);
    EXPECT_LT(ahead.width, 400);
    EXPECT_GT(ahead.x, 400);
    // This box runs behind the camera at z -10, where w turns negative and a plain perspective
    // divide would mirror the corners. Its far end projects to about row 371, hence the height
    // limit below.
    const PixelRect around =
        ShadowFootprint::OnScreen(Box(Vector3(-1, 0, -12), Vector3(1, 0, 1)), viewProj, 1280, 720, 0);
    // Reaching under the camera: from the bottom edge of the screen up to the box's far end.
    EXPECT_EQ(around.y, 0);
    EXPECT_GE(around.y + around.height, ahead.y + ahead.height);
    EXPECT_LT(around.height, 500);
    const PixelRect behind =
        ShadowFootprint::OnScreen(Box(Vector3(-1, 0, -20), Vector3(1, 0, -15)), viewProj, 1280, 720, 0);
    EXPECT_TRUE(behind.empty()) << "wholly behind the camera";
    const PixelRect aside =
        ShadowFootprint::OnScreen(Box(Vector3(80, 0, 0), Vector3(81, 1, 1)), viewProj, 1280, 720, 2);
    EXPECT_TRUE(aside.empty()) << "out of view";
}

TEST(PixelRect, BandsAroundAHoleTileTheRestExactly) {
    const PixelRect rect{10, 20, 100, 50};
    const struct {
        const char* name;
        PixelRect hole;
        size_t bands;
    } cases[] = {
        {"inside", {30, 30, 10, 10}, 4},         {"across the left edge", {0, 30, 20, 10}, 3},
        {"over a corner", {100, 60, 40, 40}, 2}, {"covering it", {0, 0, 500, 500}, 0},
        {"beside it", {200, 20, 10, 10}, 1},
    };
    for (const auto& c : cases) {
        const std::vector<PixelRect> bands = rect.Minus(c.hole);
        EXPECT_EQ(bands.size(), c.bands) << c.name;
        // Starts with the part the hole removes, then adds the bands. As they are also disjoint
        // and inside the rectangle, an equal total means no gaps: over a corner, 100 + 4900 =
        // 5000.
        long long area = rect.Intersection(c.hole).area();
        for (size_t i = 0; i < bands.size(); ++i) {
            EXPECT_EQ(bands[i].Intersection(rect), bands[i]) << c.name << ": inside the rectangle";
            EXPECT_TRUE(bands[i].Intersection(c.hole).empty()) << c.name << ": outside the hole";
            for (size_t j = i + 1; j < bands.size(); ++j)
                EXPECT_TRUE(bands[i].Intersection(bands[j]).empty());
            area += bands[i].area();
        }
        EXPECT_EQ(area, rect.area()) << c.name << ": nothing left out";
    }
}

TEST(PixelRect, MergeLeavesNoOverlapsAndKeepsTheLimit) {
    // The first two overlap and the last has no width, which leaves four separate areas for a
    // limit of three, so two that don't touch must be joined as well.
    std::vector<PixelRect> rects = {{0, 0, 10, 10}, {5, 5, 10, 10}, {100, 0, 5, 5},
                                    {200, 0, 5, 5}, {300, 0, 5, 5}, {0, 0, 0, 10}};
    PixelRect::Merge(rects, 3);
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ(rects[0], (PixelRect{0, 0, 15, 15})) << "overlapping ones join first";
    long long covered = 0;
    for (size_t i = 0; i < rects.size(); ++i) {
        covered += rects[i].area();
        for (size_t j = i + 1; j < rects.size(); ++j) EXPECT_TRUE(rects[i].Intersection(rects[j]).empty());
    }
    for (const PixelRect& original : {PixelRect{300, 0, 5, 5}, PixelRect{100, 0, 5, 5}}) {
        bool inside = false;
        // An intersection equals the original only when the original lies wholly inside r.
        for (const PixelRect& r : rects) inside = inside || r.Intersection(original) == original;
        EXPECT_TRUE(inside) << "every rectangle ends up inside one";
    }
    // The joined 15 by 15 square alone covers 225, so the other rectangles must add area of their
    // own.
    EXPECT_GT(covered, 225);
}

}  // namespace
