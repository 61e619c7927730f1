/*
 * Converts between humanoid bones and their standard names, using one table for both directions.
 */
#include "engine/animation/HumanBone.h"

#include <array>

namespace engine {

namespace {
// The order must match the HumanBone enum, because the enum value is the index.
constexpr std::array<std::string_view, kHumanBoneCount> kNames = {
    "Hips",         "Spine",    "Chest",         "Neck",          "Head",      "LeftUpperArm",
    "LeftLowerArm", "LeftHand", "RightUpperArm", "RightLowerArm", "RightHand", "LeftUpperLeg",
    "LeftLowerLeg", "LeftFoot", "RightUpperLeg", "RightLowerLeg", "RightFoot",
};
}  // namespace

std::string_view HumanBoneName(HumanBone bone) {
    const auto index = static_cast<size_t>(bone);
    // Count or a negative value falls outside the table and gives an empty name.
    return index < kNames.size() ? kNames[index] : std::string_view();
}

std::optional<HumanBone> HumanBoneFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<HumanBone>(i);
    }
    return std::nullopt;
}

}  // namespace engine
