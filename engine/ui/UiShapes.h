#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// A UI vertex in screen pixels from the top-left (y down), laid out as ImGui's ImDrawVert so its
// shapes copy across unchanged. color packs RGBA as bytes, red lowest.
struct UiVertex {
    float x, y;
    float u, v;
    std::uint32_t color;
};

// How a batch is drawn: sampling a texture (text, sprites), or a plain colour, blended, or opaque
// without blending (every pixel gets the colour as it is, whatever was there).
enum class UiDrawKind : std::uint8_t { Textured, Solid, Opaque };

// A scissor rectangle in the same pixels as the vertices: x0, y0 top-left, x1, y1 bottom-right.
struct UiClip {
    float x0, y0, x1, y1;
    bool operator==(const UiClip&) const = default;
};

// One painted shape before batching: a run of indices into UiShapes::indices, and the box its
// vertices span, which decides what it may be drawn together with.
struct UiPiece {
    UiDrawKind kind;
    std::uintptr_t texture;  // Textured only
    UiClip clip;
    std::uint32_t firstIndex, indexCount;
    float x0, y0, x1, y1;
    bool coversScreen;  // an opaque rectangle over the whole screen: nothing under it shows
};

// What a canvas's graphics painted, in paint order.
struct UiShapes {
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<UiPiece> pieces;

    void Clear() {
        vertices.clear();
        indices.clear();
        pieces.clear();
    }
};

}  // namespace engine
