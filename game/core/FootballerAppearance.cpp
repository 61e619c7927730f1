/*
 * Maps a footballer's stored choices and strength to the parts, eye colour and boots shown.
 * Numbers outside the known choices fall back to a valid result instead of indexing past a table.
 */
#include "game/core/FootballerAppearance.h"

#include <array>
#include <cstddef>

namespace game {

int FootballerAppearance::ShownHair() const {
    if (hairTypeNum <= 0) return -1;
    return hairTypeNum == 1 ? 0 : 1;
}

bool FootballerAppearance::BeardShown(int which) const {
    switch (beardTypeNum) {
        case 1:
            return which == 0;
        case 2:
            return which == 1;
        case 3:
            return which == 0 || which == 1;
        default:
            return false;
    }
}

engine::Vector4 FootballerAppearance::EyeColor(int index) {
    static constexpr std::array<engine::Vector4, kEyeColors> kEyes{{
        {0.25f, 0.16f, 0.10f, 1.0f},
        {0.24f, 0.42f, 0.62f, 1.0f},
        {0.30f, 0.45f, 0.25f, 1.0f},
    }};
    // Out-of-range choices take the nearest end: -1 gives entry 0 and 7 gives entry 2.
    return kEyes[static_cast<std::size_t>(index < 0 ? 0 : index >= kEyeColors ? kEyeColors - 1 : index)];
}

int FootballerAppearance::ShoeMaterialFor(int overall) {
    // Lowest overall of each material, best boots first.
    static constexpr std::array<int, kShoeMaterials - 1> kFloors{95, 93, 90, 87, 83, 80,
                                                                 77, 74, 70, 68, 65, 60};
    // The floors fall, so the first one reached is the best. An overall of 88 misses 95, 93 and
    // 90, reaches 87 and gives material 3.
    for (int i = 0; i < static_cast<int>(kFloors.size()); ++i) {
        if (overall >= kFloors[static_cast<std::size_t>(i)]) return i;
    }
    return kShoeMaterials - 1;
}

}  // namespace game
