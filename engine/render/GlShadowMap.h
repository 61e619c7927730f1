#pragma once

// Engine-private: only renderer sources include this (it pulls in GL).
#include "engine/render/GlApi.h"

#include <cstdint>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/render/ShadowFootprint.h"

namespace engine {

class Mesh;

// A depth texture with hardware comparison, drawn from the shadowed light.
// It remembers what it was drawn from: a software rasteriser pays dearly for a pass of its own
// (a flush, a wait and a full clear), so the map is only redrawn when a caster or the light moves,
// and then only the texels the casters cover, or covered last time, are cleared and drawn: a few
// rectangles around groups of casters, not one around them all (a footballer near the camera and
// floodlight masts far behind would span most of the map).
class GlShadowMap {
public:
    struct Caster {
        const Mesh* mesh;
        std::uint64_t version;
        Matrix4 model;
        // A caster that also receives shadows must be redrawn however little it moves, or its
        // own surface would fall behind or ahead of its depth in the map.
        bool exact;
    };
    // Casters that take no shadows themselves may drift this far, in texels as the light sees
    // them, before the map is redrawn: the shadows they throw lag by less than a texel.
    static constexpr float kDriftTexels = 1.0f;

    GlShadowMap() = default;
    ~GlShadowMap();
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;

    // (Re)creates the map when the size changes; false if the driver refuses the framebuffer.
    bool Ensure(int size);
    // True when the map already holds these casters seen through this matrix, or near enough.
    bool UpToDate(const Matrix4& lightMatrix, const std::vector<Caster>& casters) const;
    // Clears the map for drawing the casters within `regions` (rectangles that do not overlap) and
    // leaves scissoring on, for the caller to draw each region under its own; what the map is drawn
    // from is remembered for UpToDate. EndPass closes it.
    void BeginPass(const Matrix4& lightMatrix, std::vector<Caster> casters, std::vector<PixelRect> regions);
    void EndPass();
    const std::vector<Caster>& casters() const { return drawnCasters; }
    GLuint texture() const { return depthTexture; }
    int size() const { return mapSize; }

private:
    void Destroy();

    GLuint framebuffer = 0;
    GLuint depthTexture = 0;
    int mapSize = 0;
    bool drawn = false;
    std::vector<PixelRect> dirty;  // texels that may hold depths; the rest of the map is cleared
    Matrix4 drawnMatrix{1.0f};
    std::vector<Caster> drawnCasters;
};

}  // namespace engine
