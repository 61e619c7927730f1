#pragma once

#include "engine/core/MathTypes.h"

namespace game {

// Where a fan holds a flag up: a place in a row in front of a stand, moved back into the stand
// to some row, along it, raised over the heads there and tilted, so the flags do not stand in
// rows like a fence. The same place always gives the same spot, so the waving and the still flag
// of one place stand together.
struct FlagSpot {
    engine::Vector3 position{0.0f};
    engine::Vector3 euler{0.0f};
    float scale = 1.0f;

    // `at` is a row's place 1 m in front of the stand's front wall, `yaw` faces the pitch.
    static FlagSpot Scattered(const engine::Vector3& at, float yaw);
};

}  // namespace game
