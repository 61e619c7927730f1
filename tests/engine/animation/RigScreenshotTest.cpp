/*
 * Renders a dressed footballer and checks the picture by sampling pixels at points fixed to its
 * bones. The scene and idle animation are set up first, then the engine is stepped so that there
 * is a posed frame to read back. Kit colours are judged by their strongest channel, since lighting
 * changes the exact values.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/animation/AnimationLoader.h"
#include "engine/animation/Animator.h"
#include "engine/animation/HumanoidRig.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using namespace engine;

using RigScreenshot = rendertest::RenderTest;

// Screen points count y upwards from the bottom while bitmap rows count down from the top, hence
// the flip: at height 720, a y of 700.4 becomes row 19. The point must project inside the frame.
Vector4 PixelAt(const Bitmap& frame, const Camera& camera, const Vector3& world) {
    const Vector3 s = camera.WorldToScreenPoint(world);
    return frame.GetPixel(static_cast<int>(s.x), Screen::height() - 1 - static_cast<int>(s.y));
}

// Which of red, green and blue is strongest: the hue survives the lighting.
int Strongest(const Vector4& c) {
    // Ties go to the earlier channel, so pure grey counts as red.
    return c.x >= c.y && c.x >= c.z ? 0 : (c.y >= c.z ? 1 : 2);
}

TEST_F(RigScreenshot, FootballerIsDrawnInItsKitFollowingItsBones) {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->tag = "MainCamera";
    auto* camera = eye->AddComponent<Camera>();
    camera->fieldOfView = 40.0f;
    eye->transform().SetPosition({0.4f, 1.1f, 3.2f});
    eye->transform().LookAt({0.0f, 0.95f, 0.0f});
    GameObject* sun = GameObject::Create("Sun");
    sun->AddComponent<Light>();
    sun->transform().SetRotation(EulerDegrees({40.0f, 200.0f, 0.0f}));

    HumanoidLook look;
    look.shirtColour = {0.1f, 0.2f, 0.9f, 1.0f};
    look.socksColour = {0.1f, 0.8f, 0.15f, 1.0f};
    look.shoeMaterial = 6;  // red
    HumanoidRig* rig = HumanoidRig::Create("Player", look);
    auto controller = std::make_shared<AnimatorController>();
    controller->AddLayer("Base").AddState("Idle", AnimationLoader::LoadClip("clips/idle.json"));
    rig->gameObject().AddComponent<Animator>()->SetRuntimeAnimatorController(controller);

    eng.Step(5);
    Bitmap frame;
    ASSERT_TRUE(renderer->ReadFrame(frame));
    EXPECT_LE(renderer->stats().drawCalls, 3) << "one skinned draw for the body, and its shadow";

    // Sample points are given in bone space, so they follow the idle pose wherever it moves the
    // limbs.
    const auto boneAt = [&](HumanBone bone, const Vector3& local) {
        return rig->Bone(bone)->TransformPoint(local);
    };
    const Vector4 face = PixelAt(frame, *camera, boneAt(HumanBone::Head, {0.0f, 0.08f, 0.11f}));
    EXPECT_GT(face.x, face.z) << "skin";
    EXPECT_GT(face.y, face.z);
    EXPECT_EQ(Strongest(PixelAt(frame, *camera, boneAt(HumanBone::Chest, {0.06f, 0.05f, 0.1f}))), 2)
        << "blue shirt";
    EXPECT_EQ(Strongest(PixelAt(frame, *camera, boneAt(HumanBone::LeftLowerLeg, {0.0f, -0.25f, 0.04f}))), 1)
        << "green socks";
    EXPECT_EQ(Strongest(PixelAt(frame, *camera, boneAt(HumanBone::RightFoot, {0.0f, -0.02f, 0.15f}))), 0)
        << "red boots";
    // Far enough to the side of the chest to miss the body, so the plain background should show;
    // alpha is left out of the comparison.
    const Vector4 beside = PixelAt(frame, *camera, boneAt(HumanBone::Chest, {0.6f, 0.0f, 0.0f}));
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(beside[c], camera->backgroundColor[c], 0.02f) << "background beside the body";

    // ST_SCREENSHOT_DIR keeps a picture to look at.
    if (const char* keep = std::getenv("ST_SCREENSHOT_DIR"); keep && *keep) {
        // Reached only when the variable is set and not empty; from then on a failed save fails
        // the test.
        std::string error;
        EXPECT_TRUE(frame.SavePng((std::filesystem::path(keep) / "rig-footballer.png").string(), &error))
            << error;
    }
}

}  // namespace
