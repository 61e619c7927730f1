/*
 * Reorders painted pieces so that pieces sharing a draw state end up next to each other, then
 * writes one index list and its draw commands. Each visible piece gets a key and a layer, found by
 * testing it against earlier pieces in the same grid cells; sorting by layer and key then brings
 * equal states together. The working vectors are members, cleared per call so their storage is
 * reused.
 */
#include "engine/ui/UiBatcher.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// The grid narrows the overlap search; its cell size affects the cost, not the layers.
constexpr float kCellPixels = 64.0f;

// Boxes that only touch do not share a pixel: a pixel on a shared edge belongs to one side only.
bool Overlap(float ax0, float ay0, float ax1, float ay1, float bx0, float by0, float bx1, float by1) {
    return ax0 < bx1 && bx0 < ax1 && ay0 < by1 && by0 < ay1;
}
}  // namespace

// Numbers follow first use within a batch and serve as the sort order inside a layer.
std::uint32_t UiBatcher::KeyOf(const UiPiece& piece) {
    const Key key{piece.kind, piece.texture, piece.clip};
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == key) return static_cast<std::uint32_t>(i);
    }
    keys.push_back(key);
    return static_cast<std::uint32_t>(keys.size() - 1);
}

void UiBatcher::Batch(UiShapes& shapes, float width, float height, UiMesh& mesh) {
    keys.clear();
    placed.clear();
    mesh.indices.clear();
    mesh.commands.clear();
    mesh.coversScreen = false;

    size_t first = 0;
    // Walks backwards to find the last such piece; the batch starts at that piece itself, or at 0
    // when there is none.
    for (size_t i = shapes.pieces.size(); i-- > 0;) {
        if (shapes.pieces[i].coversScreen) {
            first = i;
            mesh.coversScreen = true;
            break;
        }
    }

    const int columns = std::max(1, static_cast<int>(std::ceil(width / kCellPixels)));
    const int rows = std::max(1, static_cast<int>(std::ceil(height / kCellPixels)));
    cells.resize(static_cast<size_t>(columns * rows));
    for (auto& cell : cells) cell.clear();
    // Clamping puts boxes beyond the screen into the border cells, so they are still compared
    // there. A box from 70 to 200 covers cells 1 to 3.
    const auto cellRange = [&](float lo, float hi, int count, int& a, int& b) {
        a = std::clamp(static_cast<int>(std::floor(lo / kCellPixels)), 0, count - 1);
        b = std::clamp(static_cast<int>(std::floor(hi / kCellPixels)), 0, count - 1);
    };

    for (size_t i = first; i < shapes.pieces.size(); ++i) {
        const UiPiece& piece = shapes.pieces[i];
        Placed p{static_cast<std::uint32_t>(i),
                 0,
                 0,
                 std::max(piece.x0, piece.clip.x0),
                 std::max(piece.y0, piece.clip.y0),
                 std::min(piece.x1, piece.clip.x1),
                 std::min(piece.y1, piece.clip.y1)};
        // Nothing of it can show (scrolled out of its view, or no area at all).
        if (p.x1 <= p.x0 || p.y1 <= p.y0) continue;
        p.key = KeyOf(piece);
        int cx0, cx1, cy0, cy1;
        cellRange(p.x0, p.x1, columns, cx0, cx1);
        cellRange(p.y0, p.y1, rows, cy0, cy1);
        for (int cy = cy0; cy <= cy1; ++cy) {
            for (int cx = cx0; cx <= cx1; ++cx) {
                for (std::uint32_t q : cells[static_cast<size_t>(cy * columns + cx)]) {
                    const Placed& o = placed[q];
                    if (!Overlap(p.x0, p.y0, p.x1, p.y1, o.x0, o.y0, o.x1, o.y1)) continue;
                    // A text over an image goes to layer 1, and a second image over that text to
                    // layer 2, while an image clear of both stays in layer 0 and joins the first.
                    // Meeting the same piece in several cells is harmless, as the maximum does not
                    // change.
                    p.layer = std::max(p.layer, o.layer + (o.key == p.key ? 0u : 1u));
                }
            }
        }
        const auto index = static_cast<std::uint32_t>(placed.size());
        placed.push_back(p);
        for (int cy = cy0; cy <= cy1; ++cy) {
            for (int cx = cx0; cx <= cx1; ++cx)
                cells[static_cast<size_t>(cy * columns + cx)].push_back(index);
        }
    }

    // Stable, so pieces with equal layer and key keep their paint order, which matters where they
    // overlap.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.key < b.key;
    });
    for (const Placed& p : placed) {
        const UiPiece& piece = shapes.pieces[p.piece];
        const auto start = static_cast<std::uint32_t>(mesh.indices.size());
        mesh.indices.insert(mesh.indices.end(), shapes.indices.begin() + piece.firstIndex,
                            shapes.indices.begin() + piece.firstIndex + piece.indexCount);
        const Key& key = keys[p.key];
        if (!mesh.commands.empty()) {
            UiDrawCommand& last = mesh.commands.back();
            // This also joins the end of one layer to the start of the next when their states
            // match.
            if (last.kind == key.kind && last.texture == key.texture && last.clip == key.clip) {
                last.indexCount += piece.indexCount;
                continue;
            }
        }
        mesh.commands.push_back(UiDrawCommand{key.kind, key.texture, key.clip, start, piece.indexCount});
    }
    // Only indices were reordered, so the vertices can be handed over whole; shapes gets the
    // mesh's old vertices in exchange.
    mesh.vertices.swap(shapes.vertices);
}

}  // namespace engine
