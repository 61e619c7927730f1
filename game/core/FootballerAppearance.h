#pragma once

#include "engine/core/MathTypes.h"

namespace game {

// A footballer's looks as designer choices. The humanoid rig turns them into materials and shown
// parts; this holds the choices and the rules that pick which part shows.
struct FootballerAppearance {
    // How many choices there are of each kind; skin and hair follow the rig's colour tables
    // (hair: black, brown, light brown, blond, red, grey).
    static constexpr int kSkinTones = 6;
    static constexpr int kEyeColors = 3;
    static constexpr int kHairColors = 6;
    static constexpr int kShirtNumColors = 2;
    static constexpr int kShoeMaterials = 13;

    int skinToneNum = 0;
    int eyeColorNum = 0;
    int hairTypeNum = 0;  // 0 or less: bald; 1: the first hair object; 2 or more: the second
    int hairColorNum = 0;
    int beardColorNum = 0;
    int beardTypeNum = 0;  // 1: the first beard object; 2: the second; 3: both; otherwise none
    int shirtNumColorNum = 0;

    // Which hair object shows: -1 none, 0 the first, 1 the second.
    int ShownHair() const;
    // Whether beard object 0 or 1 shows.
    bool BeardShown(int which) const;

    // Brown, blue or green; the rig takes the eye colour as a colour.
    static engine::Vector4 EyeColor(int index);

    // Better footballers wear brighter boots: material 0 for 95 and above down to 12 below 60.
    static int ShoeMaterialFor(int overall);
    // Uniform scale of the model for a body height factor.
    static float ModelScale(float heightVal) { return heightVal * 1.105f * 0.5f; }
};

}  // namespace game
