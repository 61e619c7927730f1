#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/animation/AnimationLoader.h"
#include "engine/animation/HumanBone.h"
#include "tests/engine/animation/AnimationTestSupport.h"

namespace {

using namespace engine;
using ShippedClips = animtest::AnimationFixture;

// The footballers' clips as the game ships them: a bone name with a typo would leave that bone still.
TEST_F(ShippedClips, EveryClipLoadsKeysOnlyRigBonesAndKeepsTheHipsAboveTheGround) {
    const std::filesystem::path folder = AnimationLoader::ResolvePath("clips/kick.json");
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.parent_path())) {
        if (entry.path().extension() != ".json") continue;
        ++files;
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        std::string error;
        auto clip = AnimationLoader::LoadClip("clips/" + name, &error);
        ASSERT_NE(clip, nullptr) << error;
        // A clip that keys no rig bone at all is not a footballer's (the corner flag's wave).
        const bool onTheRig = std::any_of(clip->curves.begin(), clip->curves.end(), [](const BoneCurve& c) {
            return HumanBoneFromName(c.bone).has_value();
        });
        if (!onTheRig) continue;
        for (const BoneCurve& curve : clip->curves) {
            EXPECT_TRUE(HumanBoneFromName(curve.bone).has_value()) << "bone '" << curve.bone << "'";
            if (curve.bone != "Hips") continue;
            for (const PositionKey& key : curve.positions) {
                EXPECT_GT(key.value.y, 0.15f) << "Hips at " << key.time << " s";
            }
        }
    }
    EXPECT_GT(files, 0);
}

// A looping clip must end on the pose it starts with, or the body jumps each time it wraps. The Hips'
// travel and turn carry on across the wrap; their height and tilt must not.
TEST_F(ShippedClips, LoopingClipsEndOnTheirFirstPose) {
    const std::filesystem::path folder = AnimationLoader::ResolvePath("clips/kick.json");
    for (const auto& entry : std::filesystem::directory_iterator(folder.parent_path())) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().filename().string();
        auto clip = AnimationLoader::LoadClip("clips/" + name);
        ASSERT_NE(clip, nullptr) << name;
        if (!clip->loop) continue;
        for (const BoneCurve& curve : clip->curves) {
            SCOPED_TRACE(name + ", " + curve.bone);
            const bool hips = curve.bone == "Hips";
            if (!curve.rotations.empty()) {
                Quaternion first = AnimationClip::SampleRotation(curve.rotations, 0.0f);
                Quaternion last = AnimationClip::SampleRotation(curve.rotations, clip->length);
                if (hips) {
                    // Compare the tilt only: the turn about the vertical is root motion.
                    first = glm::angleAxis(-2.0f * std::atan2(first.y, first.w), Vector3(0, 1, 0)) * first;
                    last = glm::angleAxis(-2.0f * std::atan2(last.y, last.w), Vector3(0, 1, 0)) * last;
                }
                EXPECT_GT(std::abs(glm::dot(first, last)), std::cos(glm::radians(1.0f) / 2.0f));
            }
            if (!curve.positions.empty()) {
                const Vector3 first = AnimationClip::SamplePosition(curve.positions, 0.0f);
                const Vector3 last = AnimationClip::SamplePosition(curve.positions, clip->length);
                EXPECT_NEAR(first.y, last.y, 1e-3f);
                if (!hips) {
                    EXPECT_LT(glm::length(first - last), 1e-3f);
                }
            }
        }
    }
}

}  // namespace
