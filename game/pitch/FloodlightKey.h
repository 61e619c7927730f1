#pragma once

#include <vector>

#include "engine/core/MathTypes.h"

namespace game {

// Where the face light of a shot comes from. The stadium's main key shines from high over the main
// stand towards the goal, so every camera that looks back up the pitch (the close-ups of the
// taker, the celebrations) sees the unlit side of every face. This picks the floodlight tower
// behind such a camera and lights the faces it sees from there, and fades to nothing for cameras
// that look along the key, which already lights what they see.
class FloodlightKey {
public:
    // How far along the key a camera may look before the face light is gone (the dot product of
    // the two headings), and over how much it fades in.
    static constexpr float kAlongKey = 0.35f;
    static constexpr float kFadeSpan = 0.7f;
    // The faces a shot is about stand this far in front of the camera, at this height.
    static constexpr float kSubjectDistance = 5.0f;
    static constexpr float kFaceHeight = 1.5f;
    // The light comes down at least this steeply, so it also reaches a face under a brow, and no
    // steeper than this, so it reaches the face and not only the top of the head (degrees).
    static constexpr float kMinElevation = 18.0f;
    static constexpr float kMaxElevation = 40.0f;
    // Halfway between the tower's heading and the camera's own: the tower decides the side the
    // light comes from, the camera makes sure it falls on the faces it sees.
    static constexpr float kTowerShare = 0.5f;

    struct Aim {
        engine::Vector3 direction{0.0f, -1.0f, 0.0f};  // the way the light travels
        float weight = 0.0f;                           // 0 off to 1 full
    };

    static Aim For(const engine::Vector3& eye, const engine::Vector3& forward,
                   const engine::Vector3& keyDirection, const std::vector<engine::Vector3>& towers);
};

}  // namespace game
