#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/UiMesh.h"
#include "engine/ui/UiShapes.h"

namespace engine {

// Turns a canvas's painted pieces into few draw calls. Pieces drawn the same way (kind, texture,
// clip) go into one call, moved past the pieces between them wherever no pixel of theirs is
// shared: a piece is placed in the lowest layer above every earlier piece it overlaps (the same
// layer when that piece is drawn the same way), and layers are drawn in order. Overlapping pieces
// therefore still reach each pixel in paint order, and the picture is the one painted. Everything
// under the last opaque piece that covers the whole screen is dropped.
class UiBatcher {
public:
    // Fills mesh (its vertices taken from shapes) for a screen of width x height pixels.
    void Batch(UiShapes& shapes, float width, float height, UiMesh& mesh);

private:
    struct Placed {
        std::uint32_t piece;
        std::uint32_t key;
        std::uint32_t layer;
        float x0, y0, x1, y1;  // the pixels it may touch: its box within its clip
    };
    std::uint32_t KeyOf(const UiPiece& piece);

    struct Key {
        UiDrawKind kind;
        std::uintptr_t texture;
        UiClip clip;
        bool operator==(const Key&) const = default;
    };
    std::vector<Key> keys;
    std::vector<Placed> placed;
    std::vector<std::vector<std::uint32_t>> cells;  // indices into placed, per grid cell
};

}  // namespace engine
