#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/render/ContentVersion.h"
#include "engine/render/Texture.h"

namespace engine {

// One spectator (or any billboard) of a crowd, in the renderer's local space.
struct CrowdMember {
    Vector3 position{0.0f};  // feet
    Vector2 size{0.5f, 0.9f};
    Vector4 color{1.0f};     // tints the white parts of the atlas (shirts, scarves)
    float variation = 0.0f;  // 0..1: which atlas column, and the phase of the bounce
};

// Thousands of camera-facing quads in one instanced draw: stands full of people, flags, banners.
// Quads turn about Y only, so people stay upright.
class CrowdRenderer : public Component {
public:
    std::vector<CrowdMember> members;
    std::shared_ptr<Texture> atlas;  // columns of figures side by side; white = tinted by the member colour
    int atlasColumns = 1;
    // 2: each figure again with its arms up in a second row under the first (CrowdAtlas's layout).
    int atlasRows = 1;
    float alphaCutoff = 0.5f;
    bool lit = true;
    // Spectators hop on the spot; 0 sits still, 1 is a goal celebration.
    float excitement = 0.0f;
    float bounceHeight = 0.15f;
    float bounceSpeed = 6.0f;
    // The share of the crowd with its arms up at any time: a few when calm, most of it on a goal.
    float Cheer() const {
        const float e = excitement < 0.0f ? 0.0f : excitement > 1.0f ? 1.0f : excitement;
        return 0.02f + 0.85f * e * e;
    }

    // Call after editing members so the next draw re-uploads them.
    void MarkChanged() { changeCount = ContentVersion::Next(); }
    std::uint64_t version() const { return changeCount; }

private:
    std::uint64_t changeCount = ContentVersion::Next();
};

}  // namespace engine
