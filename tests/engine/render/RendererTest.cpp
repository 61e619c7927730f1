/*
 * Draws small scenes through the whole renderer and checks the result in two ways: colours at the
 * pixels where known world points land, and counters such as draw calls, triangles and instances.
 * The counters describe the latest frame, so they are read right after Frame. Together the tests
 * cover blending, resizing, shadows and the reuse of their map, far meshes, crowds, trails,
 * culling and stacked cameras. Many expected colours are simple sums of ambient light, lamp light
 * and blending, chosen so they can be worked out by hand. The last test does without the fixture
 * because it needs a renderer with no context.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CrowdRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace rendertest {
namespace {

using engine::Bitmap;
using engine::GameObject;
using engine::Material;
using engine::Primitives;
using engine::ProceduralTextures;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

const Vector4 kBlue{0.0f, 0.0f, 1.0f, 1.0f};

// Adds a default background to the shared helper. The call is qualified because a plain AddCamera
// would find this function itself and recurse without end.
engine::Camera* AddCamera(const Vector3& position, const Vector3& lookAt, const Vector4& background = kBlue) {
    return rendertest::AddCamera(position, lookAt, background);
}

// Uses the current screen height, so it fits frames taken at the present window size. At 720 high,
// y = 100.25 becomes 619.75, which ExpectColorNear cuts to row 619.
Vector2 PixelOf(const engine::Camera& camera, const Vector3& world) {
    const Vector3 s = camera.WorldToScreenPoint(world);
    return {s.x, static_cast<float>(engine::Screen::height()) - s.y};  // bitmaps count rows from the top
}

// Compares red, green and blue but not alpha. The default tolerance is about 8 steps out of 255,
// enough for rounding and slight filtering.
void ExpectColorNear(const Bitmap& frame, Vector2 pixel, const Vector4& expected, float tolerance = 0.03f) {
    const Vector4 got = frame.GetPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(got[c], expected[c], tolerance) << "channel " << c << " at " << pixel.x << "," << pixel.y;
    }
}

// The shadow tests' scene: a lit ground that takes shadows and casts none, a cube, a sphere that
// moves and a slanting sun that casts.
engine::MeshRenderer* AddShadowScene() {
    AddMesh(Primitives::Plane(40, 40, 4), Material::Lit(Vector4(1), ProceduralTextures::Lawn()), Vector3(0.0f))
        ->castShadows = false;
    AddMesh(Primitives::Cube(), Material::Lit(Vector4(1)), Vector3(-6, 1, 0));
    auto* moving = AddMesh(Primitives::Sphere(0.8f, 16, 12), Material::Lit(Vector4(0.9f, 0.3f, 0.2f, 1)),
                           Vector3(5, 1.5f, 4));
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetEulerAngles(Vector3(55, 30, 0));
    auto* light = sun->AddComponent<engine::Light>();
    light->shadows = true;
    light->shadowStrength = 0.8f;
    return moving;
}

// Runs over the first picture's size, so both must be equally large. Zero means identical, and one
// is the smallest step a channel can differ by.
int LargestDifference(const Bitmap& a, const Bitmap& b) {
    int worst = 0;
    for (size_t i = 0; i < a.Pixels().size(); ++i) worst = std::max(worst, std::abs(a.Pixels()[i] - b.Pixels()[i]));
    return worst;
}

// The size of the red region, to see that squares stay square.
struct Extent {
    // Starts inside out, so the first red pixel sets all four limits. The limits are inclusive,
    // hence the + 1: columns 4 to 6 are 3 wide. Without any red pixel the width and height come
    // out negative.
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    int width() const { return maxX - minX + 1; }
    int height() const { return maxY - minY + 1; }
};
Extent RedExtent(const Bitmap& frame) {
    Extent e;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const Vector4 p = frame.GetPixel(x, y);
            if (p.x > 0.8f && p.y < 0.2f && p.z < 0.2f) {
                e.minX = std::min(e.minX, x);
                e.maxX = std::max(e.maxX, x);
                e.minY = std::min(e.minY, y);
                e.maxY = std::max(e.maxY, y);
            }
        }
    }
    return e;
}

TEST_F(RenderTest, DrawsColoursTexturesAndBlendingWhereTheGeometryIs) {
    auto* camera = AddCamera(Vector3(0, 0, -10), Vector3(0, 0, 0));
    // Left: an unlit red cube. Middle: a quad whose texture is red on top, green below.
    // Right: half-transparent white over the blue background.
    AddMesh(Primitives::Cube(), Material::Unlit(Vector4(1, 0, 0, 1)), Vector3(-3, 0, 0), Vector3(2.0f));
    // All green, then the upper two of four rows are painted red; the check half a unit above and
    // below the quad's middle shows that the texture is not upside down.
    Bitmap picture(4, 4, Vector4(0, 1, 0, 1));
    picture.FillRect(0, 0, 4, 2, Vector4(1, 0, 0, 1));
    auto texture = engine::Texture::Create(picture);
    // Keeps the border between red and green sharp, so neither check sees a mixture.
    texture->filter = engine::TextureFilter::Nearest;
    AddMesh(Primitives::Quad(2, 2), Material::Unlit(Vector4(1), texture), Vector3(0, 0, 0));
    AddMesh(Primitives::Quad(2, 2), Material::Transparent(Vector4(1, 1, 1, 0.5f)), Vector3(3, 0, 0))
        ->material->lit = false;

    // Below the red cube: an additive glow, textured, which adds to what is behind it.
    auto glow = Material::Unlit(Vector4(1, 0, 0, 0.5f), engine::ProceduralTextures::SoftDot(32));
    glow->blend = engine::BlendMode::Additive;
    AddMesh(Primitives::Quad(2, 2), glow, Vector3(-3, -2.5f, 0));

    const Bitmap frame = Frame();
    ASSERT_EQ(frame.width(), 1280);
    ASSERT_EQ(frame.height(), 720);
    // The cube is scaled to 2, so its near face lies at z = -1; that is the point to project, not
    // the centre.
    ExpectColorNear(frame, PixelOf(*camera, Vector3(-3, 0, -1)), Vector4(1, 0, 0, 1));
    ExpectColorNear(frame, PixelOf(*camera, Vector3(0, 0.5f, 0)), Vector4(1, 0, 0, 1));
    ExpectColorNear(frame, PixelOf(*camera, Vector3(0, -0.5f, 0)), Vector4(0, 1, 0, 1));
    // Half white over blue: 0.5 + 0.5 x 0 for red and green, 0.5 + 0.5 x 1 for blue.
    ExpectColorNear(frame, PixelOf(*camera, Vector3(3, 0, 0)), Vector4(0.5f, 0.5f, 1.0f, 1));
    // Additive blending keeps the background whole: red 1 x 0.5 is added to blue, where ordinary
    // blending would halve the blue.
    ExpectColorNear(frame, PixelOf(*camera, Vector3(-3, -2.5f, 0)), Vector4(0.5f, 0, 1, 1), 0.05f);
    ExpectColorNear(frame, Vector2(5, 5), kBlue, 0.0f);
    EXPECT_EQ(renderer->stats().drawCalls, 4);
}

TEST_F(RenderTest, ResizingKeepsTheAspectRatioAndFillsTheNewViewport) {
    auto* camera = AddCamera(Vector3(0, 0, -6), Vector3(0, 0, 0));
    AddMesh(Primitives::Quad(2, 2), Material::Unlit(Vector4(1, 0, 0, 1)), Vector3(0.0f));
    const Extent wide = RedExtent(Frame());
    EXPECT_NEAR(wide.width(), wide.height(), 2);

    window->Resize(640, 800);  // portrait now
    // Some video drivers keep the old size, and then there is nothing to test.
    if (window->drawableWidth() != 640)
        GTEST_SKIP() << "the " << window->videoDriver() << " driver cannot resize";
    EXPECT_EQ(engine::Screen::width(), 640);
    EXPECT_EQ(engine::Screen::height(), 800);
    const Bitmap frame = Frame();
    ASSERT_EQ(frame.width(), 640);
    ASSERT_EQ(frame.height(), 800);
    const Extent tall = RedExtent(frame);
    // Same vertical field of view: the square keeps its height relative to the window and stays square.
    EXPECT_NEAR(tall.width(), tall.height(), 2);
    // A square 200 pixels high in a window of 720 must be about 222 high in one of 800. The width
    // follows from the aspect ratio, not from the window's share.
    EXPECT_NEAR(static_cast<float>(tall.height()) / 800.0f, static_cast<float>(wide.height()) / 720.0f,
                0.01f);
    const Vector2 center = PixelOf(*camera, Vector3(0.0f));
    EXPECT_NEAR((tall.minX + tall.maxX) * 0.5f, center.x, 1.5f);
    EXPECT_NEAR((tall.minY + tall.maxY) * 0.5f, center.y, 1.5f);
}

TEST_F(RenderTest, ShadowedLightDarkensOnlyWhatIsBehindACaster) {
    auto* camera = AddCamera(Vector3(0, 8, -8), Vector3(0, 0, 0), Vector4(0, 0, 0, 1));
    AddMesh(Primitives::Plane(20, 20), Material::Lit(Vector4(1)), Vector3(0.0f))->castShadows = false;
    // The cube spans heights 1.5 to 2.5 and shades the ground half a unit around the origin. The
    // camera still sees that ground, as its line of sight passes below the cube's underside.
    AddMesh(Primitives::Cube(), Material::Lit(Vector4(1)), Vector3(0, 2, 0));
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetEulerAngles(Vector3(90, 0, 0));  // straight down
    auto* light = sun->AddComponent<engine::Light>();
    light->shadows = true;
    // At full strength a shadow takes away all of the sun, so shaded ground keeps just the ambient
    // 0.1.
    light->shadowStrength = 1.0f;
    eng.Step(1);
    renderer->settings.ambientLight = Vector3(0.1f);

    const Bitmap frame = Frame();
    const float under = frame
                            .GetPixel(static_cast<int>(PixelOf(*camera, Vector3(0, 0, 0)).x),
                                      static_cast<int>(PixelOf(*camera, Vector3(0, 0, 0)).y))
                            .x;
    const Vector2 open = PixelOf(*camera, Vector3(4, 0, 0));
    const float lit = frame.GetPixel(static_cast<int>(open.x), static_cast<int>(open.y)).x;
    // Ambient and a sun from straight above add up to more than 1, so open ground shows as full
    // white.
    EXPECT_NEAR(lit, 1.0f, 0.05f);
    EXPECT_NEAR(under, 0.1f, 0.05f);

    // The same spot turns white without shadows, so its darkness above came from the shadow and
    // not from the cube covering it.
    light->shadows = false;
    const Bitmap unshadowed = Frame();
    const Vector2 middle = PixelOf(*camera, Vector3(0, 0, 0));
    EXPECT_NEAR(unshadowed.GetPixel(static_cast<int>(middle.x), static_cast<int>(middle.y)).x, 1.0f, 0.05f);
}

TEST_F(RenderTest, ShadowMapIsKeptWhileNothingMovesAndFollowsWhatDoes) {
    auto* camera = AddCamera(Vector3(0, 8, -8), Vector3(0, 0, 0), Vector4(0, 0, 0, 1));
    renderer->settings.ambientLight = Vector3(0.1f);
    AddMesh(Primitives::Plane(20, 20), Material::Lit(Vector4(1)), Vector3(0.0f))->castShadows = false;
    auto* cube = AddMesh(Primitives::Cube(), Material::Lit(Vector4(1)), Vector3(0, 2, 0));
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetEulerAngles(Vector3(90, 0, 0));  // straight down
    auto* light = sun->AddComponent<engine::Light>();
    light->shadows = true;
    light->shadowStrength = 1.0f;
    const auto red = [&](const Bitmap& frame, const Vector3& ground) {
        const Vector2 p = PixelOf(*camera, ground);
        return frame.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y)).x;
    };
    // The first frame has no map to reuse and must draw the caster into one.
    Frame();
    EXPECT_GT(renderer->stats().shadowDrawCalls, 0);

    Bitmap frame = Frame();
    EXPECT_EQ(renderer->stats().shadowDrawCalls, 0) << "nothing moved, the map is reused";
    EXPECT_NEAR(red(frame, Vector3(0, 0, 0)), 0.1f, 0.05f);

    // Far enough that the old and new shadows do not touch, so both spots can be checked on their
    // own.
    cube->transform().SetPosition(Vector3(4, 2, 0));
    frame = Frame();
    EXPECT_GT(renderer->stats().shadowDrawCalls, 0);
    EXPECT_NEAR(red(frame, Vector3(0, 0, 0)), 1.0f, 0.05f) << "the old shadow is gone";
    EXPECT_NEAR(red(frame, Vector3(4, 0, 0)), 0.1f, 0.05f) << "the shadow went with its caster";

    // A slanting light throws the shadow sideways; the cube's own spot is lit again.
    sun->transform().SetEulerAngles(Vector3(60, 90, 0));
    frame = Frame();
    EXPECT_GT(renderer->stats().shadowDrawCalls, 0);
    // Tilted to 60 degrees, the sun gives the ground sin 60 = 0.87 on top of the ambient 0.1. From
    // a height of 2 the shadow shifts by about 2 / tan 60 = 1.15, which clears the spot below the
    // cube.
    EXPECT_NEAR(red(frame, Vector3(4, 0, 0)), 0.1f + 0.87f, 0.06f);
}

TEST_F(RenderTest, ShadowLookupsOnlyWhereShadowsFallLeaveThePictureAsItWas) {
    auto* camera = AddCamera(Vector3(0, 7, -14), Vector3(0, 0, 2), Vector4(0, 0, 0, 1));
    renderer->settings.ambientLight = Vector3(0.1f);
    // Two casters far apart: their shadows fall in two patches, and the ground between is plain.
    auto* moving = AddShadowScene();
    const GameObject* sun = GameObject::Find("Sun");
    const auto frameWith = [&](bool footprints) {
        renderer->settings.shadowFootprints = footprints;
        // Braces evaluate from left to right, so the frame is drawn before its counters are read;
        // call parentheses would leave that order open.
        return std::pair{Frame(), renderer->stats().drawCalls};
    };
    for (const Vector3& at : {Vector3(5, 1.5f, 4), Vector3(1, 1.5f, 8)}) {
        moving->transform().SetPosition(at);
        const auto [split, splitCalls] = frameWith(true);
        const auto [whole, wholeCalls] = frameWith(false);
        EXPECT_GT(splitCalls, wholeCalls) << "the ground is drawn in parts, with and without the lookup";
        // One step of difference is allowed, since the same ground is shaded by different programs
        // in the two frames.
        EXPECT_LE(LargestDifference(split, whole), 1) << "sphere at " << at.x << ", " << at.z;
        // And there is a shadow to look up: the ground behind the cube, away from the light, is dark.
        const Vector3 toGround = glm::normalize(sun->transform().forward());
        // Follows the light from the cube's centre, one unit up, until it meets the ground. The
        // sun slants down at 55 degrees, so y falls by 0.82 per unit and the ray needs 1 / 0.82 =
        // 1.22 units, landing about 0.7 to the side.
        const Vector3 shade = Vector3(-6, 1, 0) + toGround * (-1.0f / toGround.y);
        const Vector2 p = PixelOf(*camera, shade);
        EXPECT_LT(split.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y)).x, 0.5f);
    }
}

// The map is redrawn only around groups of casters; what it shows after a caster moves (away
// from, next to and over another group) must be what a map drawn afresh shows.
TEST_F(RenderTest, ShadowMapRedrawnAroundItsCastersMatchesOneDrawnAfresh) {
    AddCamera(Vector3(0, 9, -16), Vector3(0, 0, 2), Vector4(0, 0, 0, 1));
    renderer->settings.ambientLight = Vector3(0.1f);
    auto* moving = AddShadowScene();
    // A tall, thin caster away from the others, so the moving sphere has another group to come
    // near.
    AddMesh(Primitives::Cube(Vector3(0.6f, 5, 0.6f)), Material::Lit(Vector4(1)), Vector3(8, 2.5f, 12));
    // Draws the first map, so the moves below update an existing one.
    Frame();
    const Vector3 path[] = {{-2, 1.5f, 6}, {-5, 1.5f, 0.5f}, {6, 1.5f, 10}, {0, 1.5f, 2}};
    for (const Vector3& at : path) {
        moving->transform().SetPosition(at);
        // Nothing but the sphere has moved, so this frame shows a map that was kept and updated.
        const Bitmap kept = Frame();
        EXPECT_GT(renderer->stats().shadowDrawCalls, 0);
        std::string error;
        // Dropping the context drops the map with it, so the next frame has to draw a whole new
        // one of the same scene. The match must be exact.
        renderer->DetachContext();
        ASSERT_TRUE(renderer->AttachContext(&error)) << error;
        EXPECT_EQ(LargestDifference(kept, Frame()), 0) << "sphere at " << at.x << ", " << at.z;
        moving->transform().SetPosition(at + Vector3(1.5f, 0, 0.5f));
        Frame();  // one more redraw, so the next one starts from a map drawn in parts
    }
}

TEST_F(RenderTest, FarMeshStandsInWhereTheObjectLooksSmallAndAlwaysCastsTheShadow) {
    auto* camera = AddCamera(Vector3(0, 1, -3), Vector3(0, 1, 0));
    auto* ball = AddMesh(Primitives::Sphere(0.5f, 32, 24), Material::Lit(Vector4(1)), Vector3(0, 1, 0));
    ball->farMesh = Primitives::Cube(Vector3(0.9f));
    ball->receiveShadows = false;
    // Counted on a sphere built again with the same arguments, so the expected numbers follow the
    // primitive if its tessellation changes.
    const int fine = Primitives::Sphere(0.5f, 32, 24)->triangleCount(),
              coarse = ball->farMesh->triangleCount();
    // The triangle counter includes the shadow pass, so the last case adds the far mesh drawn into
    // the map to the fine mesh on screen. It is also the first case with shadows; a map kept from
    // an earlier one would add no triangles.
    const struct {
        const char* name;
        float distance;
        bool shadows;
        int triangles;
    } cases[] = {
        {"close", 3.0f, false, fine},
        {"far off", 60.0f, false, coarse},
        {"close, with a shadow", 3.0f, true, fine + coarse},
    };
    GameObject* sun = GameObject::Create("Sun");
    sun->transform().SetEulerAngles(Vector3(90, 0, 0));
    auto* light = sun->AddComponent<engine::Light>();
    for (const auto& c : cases) {
        // Moves straight back along the line of sight, so the ball stays in the middle of the view
        // and just its size changes.
        camera->transform().SetPosition(Vector3(0, 1, -c.distance));
        light->shadows = c.shadows;
        Frame();
        EXPECT_EQ(renderer->stats().triangles, c.triangles) << c.name;
    }
}

TEST_F(RenderTest, LitCrowdTakesItsLightPerCardAndFollowsTheLights) {
    auto* camera = AddCamera(Vector3(0, 1, -5), Vector3(0, 1, 0), Vector4(0, 0, 0, 1));
    renderer->settings.ambientLight = Vector3(0.1f);
    auto* crowd = GameObject::Create("Crowd")->AddComponent<engine::CrowdRenderer>();
    for (float x : {-1.5f, 1.5f})
        crowd->members.push_back({Vector3(x, 0.5f, 0), Vector2(1.0f), Vector4(1), 0.0f});
    crowd->MarkChanged();
    GameObject* lamp = GameObject::Create("Lamp");
    // One unit in front of the left member's position, half of the range, so it adds (1 - 0.5)^2 =
    // 0.25 to the ambient 0.1. The right member is about 3.2 units away, out of range. The whole
    // card takes the value found at its position, so its centre shows 0.35 too although it is
    // farther from the lamp.
    lamp->transform().SetPosition(Vector3(-1.5f, 0.5f, -1.0f));
    auto* point = lamp->AddComponent<engine::Light>();
    point->type = engine::LightType::Point;
    point->range = 2.0f;
    const Vector3 left(-1.5f, 1.0f, 0), right(1.5f, 1.0f, 0);
    // In range and facing the camera: ambient plus the light's falloff (1 - 1/2)^2.
    Bitmap frame = Frame();
    ExpectColorNear(frame, PixelOf(*camera, left), Vector4(Vector3(0.35f), 1));
    ExpectColorNear(frame, PixelOf(*camera, right), Vector4(Vector3(0.1f), 1));

    // Nothing about the members changed, but the light did: the cards must follow it.
    lamp->transform().SetPosition(Vector3(1.5f, 0.5f, -1.0f));
    frame = Frame();
    ExpectColorNear(frame, PixelOf(*camera, left), Vector4(Vector3(0.1f), 1));
    ExpectColorNear(frame, PixelOf(*camera, right), Vector4(Vector3(0.35f), 1));
}

TEST_F(RenderTest, CrowdIsOneInstancedDrawTintedPerMember) {
    auto* camera = AddCamera(Vector3(0, 1, -5), Vector3(0, 1, 0), Vector4(0, 0, 0, 1));
    GameObject* go = GameObject::Create("Crowd");
    auto* crowd = go->AddComponent<engine::CrowdRenderer>();
    // Without lighting the members' colours reach the screen unchanged and can be compared
    // directly.
    crowd->lit = false;
    const Vector4 colors[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {1, 1, 0, 1}};
    for (int i = 0; i < 3; ++i) {
        crowd->members.push_back(
            {Vector3(-1.5f + 1.5f * static_cast<float>(i), 0.5f, 0), Vector2(1.0f), colors[i], 0.0f});
    }
    crowd->MarkChanged();
    // A transparent quad drawn after the crowd (the crowd's program must not leak into it).
    AddMesh(Primitives::Quad(1, 1), Material::Transparent(Vector4(1, 1, 1, 0.5f)), Vector3(0, 2.5f, 0))
        ->material->lit = false;
    Bitmap frame = Frame();
    // One draw for all three members and one for the quad.
    EXPECT_EQ(renderer->stats().drawCalls, 2);
    // Half white over black gives mid grey; a tint or card shape carried over from the crowd would
    // show here.
    ExpectColorNear(frame, PixelOf(*camera, Vector3(0, 2.5f, 0)), Vector4(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(renderer->stats().instances, 3);
    for (int i = 0; i < 3; ++i) {
        ExpectColorNear(frame, PixelOf(*camera, Vector3(-1.5f + 1.5f * static_cast<float>(i), 1.0f, 0)),
                        colors[i]);
    }
    // Edited members show after MarkChanged.
    crowd->members[0].color = Vector4(0, 0, 1, 1);
    // Members are edited in place in a plain list, so the renderer has to be told.
    crowd->MarkChanged();
    frame = Frame();
    ExpectColorNear(frame, PixelOf(*camera, Vector3(-1.5f, 1.0f, 0)), Vector4(0, 0, 1, 1));
}

TEST_F(RenderTest, CrowdPatchesOutOfViewAreNotDrawn) {
    AddCamera(Vector3(4.5f, 1, -5), Vector3(4.5f, 1, 0), Vector4(0, 0, 0, 1));
    auto* crowd = GameObject::Create("Crowd")->AddComponent<engine::CrowdRenderer>();
    crowd->lit = false;
    // Fans in front of the camera and behind it, interleaved in the member list.
    for (int i = 0; i < 40; ++i) {
        // Odd members stand 30 units ahead and even ones 30 behind, 20 of each. No run of the list
        // lies on one side, so leaving out the hidden half takes a grouping by place rather than
        // by order.
        const float side = i % 2 ? 1.0f : -1.0f;
        crowd->members.push_back({Vector3(static_cast<float>(i % 10), 0.0f, side * 30.0f),
                                  Vector2(0.8f, 1.6f), Vector4(1, 0, 0, 1), 0.0f});
    }
    crowd->MarkChanged();
    Frame();
    EXPECT_EQ(renderer->stats().instances, 20) << "only the fans ahead";
    EXPECT_EQ(renderer->stats().drawCalls, 1);
}

TEST_F(RenderTest, ScreenTrailIsDrawnInPixelsOverTheScene) {
    AddCamera(Vector3(0, 0, -5), Vector3(0.0f), Vector4(0, 0, 0, 1));
    GameObject* go = GameObject::Create("Finger trail");
    auto* trail = go->AddComponent<engine::TrailRenderer>();
    trail->space = engine::TrailSpace::Screen;
    trail->followTransform = false;
    // Long enough that no point expires before the frame is drawn.
    trail->time = 10.0f;
    trail->startWidth = trail->endWidth = 20.0f;
    trail->startColor = trail->endColor = Vector4(1, 1, 1, 1);
    // Nine points from x = 100 to 500 at a height of 100 pixels.
    for (float x = 100.0f; x <= 500.0f; x += 50.0f) trail->AddPosition(Vector3(x, 100.0f, 0.0f));
    const Bitmap frame = Frame();
    // Pixels count from the bottom-left for the trail and from the top for the bitmap.
    ExpectColorNear(frame, Vector2(300, 720 - 100), Vector4(1));
    // A width of 20 covers heights 90 to 110, so 130 lies clear of the trail; the check below lies
    // past its end.
    ExpectColorNear(frame, Vector2(300, 720 - 130), Vector4(0, 0, 0, 1));
    ExpectColorNear(frame, Vector2(600, 720 - 100), Vector4(0, 0, 0, 1));
}

TEST_F(RenderTest, ObjectsOutsideTheViewAreCulledAndOtherLayersSkipped) {
    auto* camera = AddCamera(Vector3(0, 0, -5), Vector3(0.0f));
    AddMesh(Primitives::Cube(), Material::Unlit(Vector4(1, 0, 0, 1)),
            Vector3(0, 0, -20));  // behind the camera
    auto* hidden = AddMesh(Primitives::Cube(), Material::Unlit(Vector4(1, 0, 0, 1)), Vector3(0.0f));
    hidden->gameObject().layer = 5;
    // Every layer but the fifth. The hidden cube is in full view, so the mask alone keeps it off
    // the screen.
    camera->cullingMask = ~(1u << 5);
    const Bitmap frame = Frame();
    EXPECT_EQ(renderer->stats().drawCalls, 0);
    // Counts the cube behind the camera; the one on a masked layer is passed over without being
    // counted as culled.
    EXPECT_EQ(renderer->stats().culled, 1);
    ExpectColorNear(frame, Vector2(640, 360), kBlue, 0.0f);
}

// A camera that clears the screen hides the ones drawn before it, so those are not drawn at all;
// one that clears only depth draws over them.
TEST_F(RenderTest, CamerasHiddenByALaterClearingCameraAreSkipped) {
    AddMesh(Primitives::Cube(), Material::Unlit(Vector4(1, 0, 0, 1)), Vector3(0.0f));
    auto* below = AddCamera(Vector3(0, 0, -5), Vector3(0.0f));
    auto* above = AddCamera(Vector3(0, 0, -5), Vector3(0.0f), Vector4(0, 1, 0, 1));
    // The camera with the greater depth draws later and so ends up on top.
    above->depth = below->depth + 1;
    Frame();
    EXPECT_EQ(renderer->stats().drawCalls, 1) << "only the top camera draws the cube";
    // Clearing depth alone leaves the lower camera's colours in place, so that camera has to be
    // drawn again and the cube counts twice.
    above->clearFlags = engine::CameraClear::Depth;
    Frame();
    EXPECT_EQ(renderer->stats().drawCalls, 2) << "a depth-only camera draws over the one below";
}

TEST(RenderWithoutContext, ComponentsNeverTouchGlBeforeAContextExists) {
    engine::Log::SetQuiet(true);
    // Not headless, so Render runs, but no window: the renderer must stay away from GL.
    engine::Engine eng(engine::EngineSettings{.headless = false, .seed = 1, .seeded = true});
    GameObject* go = GameObject::Create("Camera");
    go->AddComponent<engine::Camera>();
    AddMesh(Primitives::Sphere(), Material::Lit(Vector4(1)), Vector3(0, 0, 5));
    GameObject::Create("Crowd")->AddComponent<engine::CrowdRenderer>()->members.resize(10);
    auto& renderer = engine::RenderSystem::Get();
    // The scene holds a camera, a lit mesh and a crowd, each of which would need GL objects to be
    // drawn. Three frames must pass without a GL call, which could crash without a context.
    eng.Step(3);
    EXPECT_FALSE(renderer.hasContext());
    Bitmap frame;
    // Reading back must report failure rather than try.
    EXPECT_FALSE(renderer.ReadFrame(frame));
    engine::Log::SetQuiet(false);
}

}  // namespace
}  // namespace rendertest
