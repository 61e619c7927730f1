#pragma once

#include <deque>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace engine {

enum class TrailSpace {
    World,   // follows the transform through the scene (the ball's swipe trail)
    Screen,  // points are pixels from the bottom-left, drawn over the 3D frame (finger trails)
};

// A fading ribbon behind a moving point. It samples its object's position every frame while
// emitting; points fade over `time` seconds and the ribbon narrows from startWidth to endWidth.
class TrailRenderer : public Component {
public:
    struct Point {
        Vector3 position;
        float age;
    };

    float time = 0.5f;  // seconds a point lives
    float startWidth = 0.2f;
    float endWidth = 0.0f;
    Vector4 startColor{1.0f};
    Vector4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float minVertexDistance = 0.05f;
    bool emitting = true;
    // Sample the transform each frame; off when the owner feeds points with AddPosition.
    bool followTransform = true;
    TrailSpace space = TrailSpace::World;
    // Aiming pauses the game (time scale 0) while the finger trail must still fade.
    bool unscaledTime = false;
    bool additive = false;

    void Clear() { points.clear(); }
    void AddPosition(const Vector3& position);
    int positionCount() const { return static_cast<int>(points.size()); }
    const std::deque<Point>& Points() const { return points; }

    void LateUpdate() override;
    void OnDisable() override { Clear(); }

private:
    std::deque<Point> points;
};

}  // namespace engine
