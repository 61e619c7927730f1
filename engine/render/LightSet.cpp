/*
 * Packs lights and fog into fixed arrays and evaluates the same lighting on the CPU. From counts
 * the directional lights, and CardLight uses that count to split the arrays, so they must come
 * first in the list.
 */
#include "engine/render/LightSet.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"

namespace engine {

LightSet LightSet::From(const std::vector<const Light*>& lights, const RenderSettings& settings) {
    LightSet set;
    set.ambient = settings.ambientLight;
    set.count = static_cast<int>(std::min<size_t>(lights.size(), kMaxLights));
    for (int i = 0; i < set.count; ++i) {
        const Light& light = *lights[static_cast<size_t>(i)];
        const bool directional = light.type == LightType::Directional;
        if (directional) set.directionalCount++;
        set.vectors[i] = directional ? Vector4(glm::normalize(light.direction()), 0.0f)
                                     : Vector4(light.transform().position(), 1.0f);
        // The floor on range keeps CardLight from dividing by zero.
        set.colors[i] = Vector4(light.color * light.intensity, std::max(1e-3f, light.range));
    }
    set.fogColor = settings.fogColor;
    set.fogDensity = settings.fog ? settings.fogDensity : 0.0f;
    return set;
}

// Mirrors the shaders' vertex lighting, term for term.
Vector3 LightSet::CardLight(const Vector3& world, const Vector3& facing, float wrap) const {
    Vector3 sum = ambient;
    for (int i = directionalCount; i < count; ++i) {
        const Vector3 d = Vector3(vectors[i]) - world;
        const float dist = std::max(glm::length(d), 1e-4f);
        // Halfway to the range, fall is 0.5 and the light counts a quarter; from the range on it
        // is 0. With wrap 0.4, a card facing away still gets 0.4 of that.
        const float fall = Clamp01(1.0f - dist / colors[i].w);
        const float toward = wrap + (1.0f - wrap) * std::max(glm::dot(facing, d / dist), 0.0f);
        sum += Vector3(colors[i]) * (fall * fall * toward);
    }
    for (int i = 0; i < directionalCount; ++i) {
        sum += Vector3(colors[i]) *
               (wrap + (1.0f - wrap) * std::max(glm::dot(facing, -Vector3(vectors[i])), 0.0f));
    }
    return sum;
}

float LightSet::FogFactor(const Vector3& world, const Vector3& eye) const {
    // At density 0.01 and distance 100, d is 1 and the factor about 0.37; density 0 gives 1
    // everywhere.
    const float d = glm::length(eye - world) * fogDensity;
    return std::exp(-d * d);
}

}  // namespace engine
