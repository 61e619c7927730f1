/*
 * Works out where the casters' shadow can fall, as world boxes and as pixel rectangles. Of
 * projects caster boxes into light clip space, joins touching ones into groups and keeps the world
 * corners of each group's light-facing end. GroupTexels and Texels turn those groups into map
 * rectangles, while On sweeps the corners along the light to cut a receiver's box down to what a
 * group can darken. OnScreen uses no footprint and projects a given world box to the viewport.
 * Rectangles here are half-open, so two that only share an edge do not overlap.
 */
#include "engine/render/ShadowFootprint.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Rounds outwards before padding, so a partly covered pixel counts in full. With x0 = 2.3, x1 =
// 5.1, pad 1 and width 100, left is 1 and right is 7. A span far off one side clamps both ends to
// the same edge and comes out empty.
PixelRect Span(float x0, float x1, float y0, float y1, int width, int height, int pad) {
    const int left = std::clamp(static_cast<int>(std::floor(x0)) - pad, 0, width);
    const int right = std::clamp(static_cast<int>(std::ceil(x1)) + pad, 0, width);
    const int bottom = std::clamp(static_cast<int>(std::floor(y0)) - pad, 0, height);
    const int top = std::clamp(static_cast<int>(std::ceil(y1)) + pad, 0, height);
    return {left, bottom, std::max(0, right - left), std::max(0, top - bottom)};
}

}  // namespace

PixelRect PixelRect::Union(const PixelRect& other) const {
    // An empty rectangle still has an x and y, which would stretch the result; Texels relies on
    // this when it starts from a default one at the origin.
    if (empty()) return other;
    if (other.empty()) return *this;
    const int left = std::min(x, other.x), bottom = std::min(y, other.y);
    const int right = std::max(x + width, other.x + other.width);
    const int top = std::max(y + height, other.y + other.height);
    return {left, bottom, right - left, top - bottom};
}

PixelRect PixelRect::Intersection(const PixelRect& other) const {
    const int left = std::max(x, other.x), bottom = std::max(y, other.y);
    const int right = std::min(x + width, other.x + other.width);
    const int top = std::min(y + height, other.y + other.height);
    if (right <= left || top <= bottom) return {};
    return {left, bottom, right - left, top - bottom};
}

std::vector<PixelRect> PixelRect::Minus(const PixelRect& hole) const {
    // Clipping the hole first keeps the bands inside this rectangle. A 4 x 4 hole at (3, 3) in a
    // 10 x 10 square at the origin leaves 30 + 30 + 12 + 12 = 84 pixels, which is 100 less 16.
    const PixelRect h = Intersection(hole);
    if (h.empty()) return {*this};
    const PixelRect bands[4] = {{x, y, width, h.y - y},                                        // below
                                {x, h.y + h.height, width, y + height - (h.y + h.height)},     // above
                                {x, h.y, h.x - x, h.height},                                   // left
                                {h.x + h.width, h.y, x + width - (h.x + h.width), h.height}};  // right
    std::vector<PixelRect> out;
    for (const PixelRect& b : bands) {
        if (!b.empty()) out.push_back(b);
    }
    return out;
}

void PixelRect::Merge(std::vector<PixelRect>& rects, size_t limit) {
    // Empty rectangles overlap nothing, so they would linger and use up the limit.
    std::erase_if(rects, [](const PixelRect& r) { return r.empty(); });
    // Each turn joins one pair and starts over, since the grown rectangle may now overlap one
    // already compared. A join removes a rectangle, so the loop ends.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < rects.size() && !merged; ++i) {
            for (size_t j = i + 1; j < rects.size() && !merged; ++j) {
                if (rects[i].Intersection(rects[j]).empty()) continue;
                rects[i] = rects[i].Union(rects[j]);
                rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
            }
        }
        // Overlaps go first; a pair is forced together only when none is left and the count is
        // still too high. A limit of 0 acts as 1, because the search below needs two rectangles.
        if (merged || rects.size() <= std::max<size_t>(limit, 1)) continue;
        size_t bestI = 0, bestJ = 1;
        long long bestGrowth = std::numeric_limits<long long>::max();
        for (size_t i = 0; i < rects.size(); ++i) {
            for (size_t j = i + 1; j < rects.size(); ++j) {
                // Nothing overlaps by now, so this is the extra area the join would cover: 2 x 2
                // squares at x = 0 and x = 3 in one row give 10 - 4 - 4 = 2.
                const long long growth = rects[i].Union(rects[j]).area() - rects[i].area() - rects[j].area();
                if (growth < bestGrowth) {
                    bestGrowth = growth;
                    bestI = i;
                    bestJ = j;
                }
            }
        }
        rects[bestI] = rects[bestI].Union(rects[bestJ]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestJ));
        merged = true;
    }
}

ShadowFootprint ShadowFootprint::Of(const Matrix4& shadowMatrix, const Vector3& lightDirection,
                                    const std::vector<Bounds>& casters) {
    ShadowFootprint f;
    f.toLight = shadowMatrix;
    // On compares direction.y with a fixed threshold, which needs a unit vector.
    f.direction = glm::normalize(lightDirection);
    // Casters whose boxes touch, as the light sees them, go into one group (a footballer's parts).
    std::vector<Group> boxes;
    for (const Bounds& b : casters) {
        if (!b.valid) continue;
        // An orthographic projection keeps w at 1, so a world box is a light-space box after it.
        const Bounds light = b.Transformed(shadowMatrix);
        Group g{light.min, light.max, {}};
        // Only what lands on the map casts.
        g.lightMin = glm::max(g.lightMin, Vector3(-1.0f));
        g.lightMax = glm::min(g.lightMax, Vector3(1.0f));
        // A box off the map has its min at or beyond its max after the clamping and drops out.
        // Depth may be flat, because a caster with no thickness along the light still casts.
        if (g.lightMin.x < g.lightMax.x && g.lightMin.y < g.lightMax.y && g.lightMin.z <= g.lightMax.z)
            boxes.push_back(g);
    }
    // Depth is left out: casters in line with the light share one shadow, however far apart they
    // are.
    const auto touch = [](const Group& a, const Group& b) {
        return a.lightMin.x <= b.lightMax.x && b.lightMin.x <= a.lightMax.x && a.lightMin.y <= b.lightMax.y &&
               b.lightMin.y <= a.lightMax.y;
    };
    // A box that grew may now touch one it was compared with earlier, so passes repeat until one
    // joins nothing.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < boxes.size(); ++i) {
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                if (!touch(boxes[i], boxes[j])) continue;
                boxes[i].lightMin = glm::min(boxes[i].lightMin, boxes[j].lightMin);
                boxes[i].lightMax = glm::max(boxes[i].lightMax, boxes[j].lightMax);
                // Order does not matter here, so the last box fills the gap; stepping j back then
                // tests the box that moved in.
                boxes[j] = boxes.back();
                boxes.pop_back();
                merged = true;
                --j;
            }
        }
    }
    const Matrix4 toWorld = glm::inverse(shadowMatrix);
    for (Group& g : boxes) {
        for (int i = 0; i < 4; ++i) {
            // The bits of i pick the corner: i = 2 takes min x and max y. All four lie at
            // lightMin.z, the depth nearest the light.
            const Vector4 p = toWorld * Vector4((i & 1) ? g.lightMax.x : g.lightMin.x,
                                                (i & 2) ? g.lightMax.y : g.lightMin.y, g.lightMin.z, 1.0f);
            g.cap[i] = Vector3(p) / p.w;
        }
    }
    f.groups = std::move(boxes);
    return f;
}

PixelRect ShadowFootprint::Texels(int mapSize, int pad) const {
    PixelRect out;
    for (const PixelRect& r : GroupTexels(mapSize, pad)) out = out.Union(r);
    return out;
}

std::vector<PixelRect> ShadowFootprint::GroupTexels(int mapSize, int pad) const {
    std::vector<PixelRect> out;
    const float half = static_cast<float>(mapSize) * 0.5f;
    for (const Group& g : groups) {
        // Maps clip space -1..1 to 0..mapSize: on a 1024 map, x = 0.25 lands on texel 1.25 * 512 =
        // 640.
        out.push_back(Span((g.lightMin.x + 1.0f) * half, (g.lightMax.x + 1.0f) * half,
                           (g.lightMin.y + 1.0f) * half, (g.lightMax.y + 1.0f) * half, mapSize, mapSize, pad));
    }
    return out;
}

std::vector<Bounds> ShadowFootprint::On(const Bounds& receiver) const {
    std::vector<Bounds> parts;
    if (!receiver.valid || groups.empty()) return parts;
    const Bounds light = receiver.Transformed(toLight);
    for (const Group& g : groups) {
        const Bounds part = On(g, receiver, light);
        if (part.valid) parts.push_back(part);
    }
    return parts;
}

Bounds ShadowFootprint::On(const Group& g, const Bounds& receiver, const Bounds& light) const {
    const Vector3 &lo = light.min, &hi = light.max;
    // There is no test against lightMax.z, because the shadow carries on behind the casters.
    if (hi.x < g.lightMin.x || lo.x > g.lightMax.x || hi.y < g.lightMin.y || lo.y > g.lightMax.y ||
        hi.z < g.lightMin.z) {
        return {};  // beside the casters, or between them and the light
    }
    // A light skimming the horizon sweeps the footprint across everything: keep the whole box.
    if (std::abs(direction.y) < 0.05f) return receiver;
    // The footprint within the receiver's height: from the light-facing end to where each corner's
    // ray leaves the receiver's slab (a superset of the true intersection, and tight for flat ground).
    const float exitY = direction.y < 0.0f ? receiver.min.y : receiver.max.y;
    Bounds swept;
    for (const Vector3& c : g.cap) {
        swept.Encapsulate(c);
        // The quotient is the distance along the ray to the exit height: from y = 4 down to 0 with
        // direction.y = -0.8 it is 5. A corner already past that height would give a negative
        // distance, so it stays put.
        swept.Encapsulate(c + direction * std::max(0.0f, (exitY - c.y) / direction.y));
    }
    Bounds out;
    out.min = glm::max(swept.min, receiver.min);
    out.max = glm::min(swept.max, receiver.max);
    // Equal min and max count as valid, so perfectly flat ground still gets a part; a sweep that
    // misses the receiver leaves min above max.
    out.valid = out.min.x <= out.max.x && out.min.y <= out.max.y && out.min.z <= out.max.z;
    return out;
}

PixelRect ShadowFootprint::OnScreen(const Bounds& box, const Matrix4& viewProj, int width, int height,
                                    int pad) {
    if (!box.valid) return {};
    Vector4 clip[8];
    // The edge walk below relies on Corner giving each axis one bit of the index.
    for (int i = 0; i < 8; ++i) clip[i] = viewProj * Vector4(box.Corner(i), 1.0f);
    // The part of the box in front of the camera: corners there, and where edges cross to behind.
    constexpr float kNear = 1e-3f;
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    bool any = false;
    // Divides by w, so it may only be given points in front of the camera. With x = 0.5, w = 2 and
    // width 800, sx is 0.625 * 800 = 500.
    const auto add = [&](const Vector4& c) {
        const float sx = (c.x / c.w * 0.5f + 0.5f) * static_cast<float>(width);
        const float sy = (c.y / c.w * 0.5f + 0.5f) * static_cast<float>(height);
        x0 = std::min(x0, sx);
        x1 = std::max(x1, sx);
        y0 = std::min(y0, sy);
        y1 = std::max(y1, sy);
        any = true;
    };
    for (int i = 0; i < 8; ++i) {
        if (clip[i].w > kNear) add(clip[i]);
        // Setting one clear bit leads to the neighbour along that axis, so each edge is walked
        // once: corner 5 only goes to 7.
        for (int axis = 1; axis < 8; axis <<= 1) {
            const int j = i | axis;
            if (j == i) continue;
            const Vector4 &a = clip[i], &b = clip[j];
            if ((a.w > kNear) == (b.w > kNear)) continue;
            // Finds the point on the edge where w equals kNear. Without it, a box reaching behind
            // the camera would lose the part between its front corners and the near limit.
            add(a + (b - a) * ((kNear - a.w) / (b.w - a.w)));
        }
    }
    if (!any) return {};
    // Far off to the sides counts as the edge of the screen (and keeps the ints in range).
    const float limit = 4.0f * static_cast<float>(std::max(width, height));
    return Span(std::clamp(x0, -limit, limit), std::clamp(x1, -limit, limit), std::clamp(y0, -limit, limit),
                std::clamp(y1, -limit, limit), width, height, pad);
}

}  // namespace engine
