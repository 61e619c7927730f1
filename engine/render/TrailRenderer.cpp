#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"

namespace engine {

void TrailRenderer::AddPosition(const Vector3& position) {
    if (!points.empty() && glm::distance(points.back().position, position) < minVertexDistance) {
        // Too close to add a point: move the head instead so the ribbon still reaches the object.
        if (points.size() > 1) {
            points.back().position = position;
            points.back().age = 0.0f;
        }
        return;
    }
    points.push_back({position, 0.0f});
}

void TrailRenderer::LateUpdate() {
    const float dt = unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    for (Point& p : points) p.age += dt;
    while (!points.empty() && points.front().age >= time) points.pop_front();
    if (emitting && followTransform) AddPosition(transform().position());
}

}  // namespace engine
