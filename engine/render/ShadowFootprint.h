#pragma once

#include <optional>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/render/Mesh.h"

namespace engine {

// A rectangle of pixels or texels, origin bottom-left as GL's scissor wants it.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    long long area() const { return empty() ? 0 : static_cast<long long>(width) * height; }
    PixelRect Union(const PixelRect& other) const;
    PixelRect Intersection(const PixelRect& other) const;
    // What is left of this rectangle outside `hole`: at most four bands.
    std::vector<PixelRect> Minus(const PixelRect& hole) const;
    // Joins rectangles that overlap, then the pairs that grow least by it, until no two overlap
    // and at most `limit` are left.
    static void Merge(std::vector<PixelRect>& rects, size_t limit);
    bool operator==(const PixelRect&) const = default;
};

// Where the shadow map can darken anything: each group of touching casters' box as the light
// sees it, swept on away from the light. A software rasteriser pays for every shadow lookup, so
// receivers outside the footprint skip it, and big ones (the ground) look it up only where it falls.
class ShadowFootprint {
public:
    // shadowMatrix takes world points to the light's clip space (an orthographic projection);
    // lightDirection is the way the light travels.
    static ShadowFootprint Of(const Matrix4& shadowMatrix, const Vector3& lightDirection,
                              const std::vector<Bounds>& casters);

    bool empty() const { return groups.empty(); }
    // The texels of a square map the casters cover, widened by `pad` for filtering.
    PixelRect Texels(int mapSize, int pad) const;
    // The same, one rectangle per group of touching casters.
    std::vector<PixelRect> GroupTexels(int mapSize, int pad) const;
    // The parts of a receiver's box the casters can shadow, as world boxes, one per group of
    // casters that does; none when nothing can shadow it.
    std::vector<Bounds> On(const Bounds& receiver) const;

    // The pixels of a width x height viewport the part of a world box in front of the camera
    // covers, widened by `pad`.
    static PixelRect OnScreen(const Bounds& box, const Matrix4& viewProj, int width, int height, int pad);

private:
    struct Group {
        Vector3 lightMin, lightMax;  // the casters in light clip space
        Vector3 cap[4];              // world corners of the footprint's light-facing end
    };
    // `light` is the receiver's box in light clip space.
    Bounds On(const Group& group, const Bounds& receiver, const Bounds& light) const;

    std::vector<Group> groups;
    Vector3 direction{0.0f, -1.0f, 0.0f};
    Matrix4 toLight{1.0f};
};

}  // namespace engine
