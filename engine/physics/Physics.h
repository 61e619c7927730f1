#pragma once

#include <limits>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

// Queries and settings of the current engine's physics world.
class Physics {
public:
    static constexpr int kLayerCount = 32;
    static constexpr int kAllLayers = ~0;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest collider on a layer in layerMask within maxDistance along the ray. Trigger colliders
    // are hit unless hitTriggers is false (the dive zones the keeper taps are triggers).
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kAllLayers, bool hitTriggers = true);
    static bool Raycast(const Ray& ray, float maxDistance = kInfinity, int layerMask = kAllLayers,
                        bool hitTriggers = true);
    // Every collider the ray crosses, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              int layerMask = kAllLayers, bool hitTriggers = true);

    // Colliders on layers a and b pass through each other (and raise no contacts) while ignored.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);

    static Vector3 gravity();
    static void SetGravity(const Vector3& gravity);
};

}  // namespace engine
