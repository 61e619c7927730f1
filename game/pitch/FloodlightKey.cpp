/*
 * Works out a face light from headings flattened onto the ground. The weight comes from how far
 * the view turns away from the key, and the direction from the tower most nearly behind the
 * camera, as seen from an assumed subject in front of it.
 */
#include "game/pitch/FloodlightKey.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

using engine::Vector3;

// The heading of v on the ground, or zero when v is (nearly) vertical.
Vector3 Flat(const Vector3& v) {
    const Vector3 flat(v.x, 0.0f, v.z);
    const float length = glm::length(flat);
    return length > 1e-4f ? flat / length : Vector3(0.0f);
}

}  // namespace

FloodlightKey::Aim FloodlightKey::For(const Vector3& eye, const Vector3& forward, const Vector3& keyDirection,
                                      const std::vector<Vector3>& towers) {
    Aim aim;
    const Vector3 look = Flat(forward);
    const Vector3 key = Flat(keyDirection);
    if (look == Vector3(0.0f)) return aim;
    // Looking straight against the key (dot -1) clamps to 1, a dot of 0 gives 0.35 / 0.7 = 0.5,
    // and 0.35 or more gives 0.
    aim.weight =
        key == Vector3(0.0f) ? 1.0f : std::clamp((kAlongKey - glm::dot(look, key)) / kFadeSpan, 0.0f, 1.0f);

    const Vector3 subject = Vector3(eye.x, kFaceHeight, eye.z) + look * kSubjectDistance;
    Vector3 toLight = -look;  // from the faces back towards the camera
    float elevation = glm::radians(kMinElevation);
    // Lower than any dot product of unit headings, so the first tower not directly over the
    // subject is accepted.
    float best = -2.0f;
    for (const Vector3& head : towers) {
        const Vector3 toTower = Flat(head - subject);
        const float behindCamera = glm::dot(toTower, -look);
        if (toTower == Vector3(0.0f) || behindCamera <= best) continue;
        best = behindCamera;
        const float ground = glm::length(Vector3(head.x - subject.x, 0.0f, head.z - subject.z));
        elevation = std::atan2(head.y - subject.y, ground);
        toLight = Flat(toTower * kTowerShare - look * (1.0f - kTowerShare));
        if (toLight == Vector3(0.0f)) toLight = -look;
    }
    elevation = std::clamp(elevation, glm::radians(kMinElevation), glm::radians(kMaxElevation));
    // Negated because toLight points from the faces to the light, while Aim holds the way the
    // light travels.
    aim.direction = -(toLight * std::cos(elevation) + Vector3(0.0f, std::sin(elevation), 0.0f));
    return aim;
}

}  // namespace game
