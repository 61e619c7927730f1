#include "game/pitch/HeadClearance.h"

#include <algorithm>
#include <limits>

namespace game {

using engine::Vector3;

Vector3 HeadClearance::Keep(const Vector3& eye, const Vector3& forward, const std::vector<Vector3>& heads,
                            float minDistance) {
    Vector3 at = eye;
    // Pushed off one head, the camera may land nearer another; a few rounds settle any group of two
    // or three standing together.
    for (int round = 0; round < 4; ++round) {
        bool moved = false;
        for (const Vector3& head : heads) {
            Vector3 away = at - head;
            const float distance = glm::length(away);
            if (distance >= minDistance - 1e-4f) continue;
            if (distance < 1e-3f) {
                const Vector3 back =
                    glm::length(forward) > 1e-4f ? -glm::normalize(forward) : Vector3(0, 0, -1);
                away = glm::normalize(back + Vector3(0.0f, 0.5f, 0.0f));
            } else {
                away /= distance;
            }
            // Never below the head's height: from under a head the lens looks into the chin.
            if (away.y < 0.0f) away = glm::normalize(Vector3(away.x, 0.0f, away.z) + Vector3(0, 1e-3f, 0));
            at = head + away * minDistance;
            moved = true;
        }
        if (!moved) break;
    }
    return at;
}

float HeadClearance::Nearest(const Vector3& eye, const std::vector<Vector3>& heads) {
    float nearest = std::numeric_limits<float>::max();
    for (const Vector3& head : heads) nearest = std::min(nearest, glm::length(eye - head));
    return nearest;
}

}  // namespace game
