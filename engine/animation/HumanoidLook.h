#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MathTypes.h"

namespace engine {

// How one humanoid looks: body, hair and clothes. Colour tables are the rig's own; indexes
// outside a table are clamped.
struct HumanoidLook {
    Vector4 skinTone = SkinTone(2);
    Vector4 eyeColour{0.25f, 0.16f, 0.1f, 1.0f};
    int hairType = 1;   // 0 none, 1 short, 2 long
    int beardType = 0;  // 0 none, 1 chin, 2 jaw, 3 both
    Vector4 hairColour = HairColour(0);
    Vector4 beardColour = HairColour(0);
    Vector4 shirtColour{0.85f, 0.1f, 0.12f, 1.0f};
    Vector4 shortsColour{1.0f, 1.0f, 1.0f, 1.0f};
    Vector4 socksColour{0.85f, 0.1f, 0.12f, 1.0f};
    int backNumber = 10;  // printed on the back of the shirt
    Vector4 numberColour{1.0f, 1.0f, 1.0f, 1.0f};
    std::string emblem;
    // The team's badge as kEmblemColumns by kEmblemRows colours, rows from the top; empty: none.
    std::vector<Vector4> emblemSwatch;
    int shoeMaterial = 0;  // 0 to 12
    bool longSleevesAndGloves = false;
    Vector4 glovesColour{0.15f, 0.75f, 0.3f, 1.0f};

    struct ShoeMaterial {
        std::string_view name;
        Vector4 colour;
        Vector4 accent;
    };
    static constexpr int kEmblemColumns = 9;
    static constexpr int kEmblemRows = 6;
    static constexpr int kSkinToneCount = 6;
    static constexpr int kHairColourCount = 6;
    static constexpr int kShoeMaterialCount = 13;
    static Vector4 SkinTone(int index);
    static Vector4 HairColour(int index);
    static const ShoeMaterial& Shoe(int index);
};

}  // namespace engine
