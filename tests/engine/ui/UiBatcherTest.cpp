/*
 * Checks that the UI batcher merges quads into few draw commands without changing what ends up on
 * top. Painted builds the input shapes, Batch turns them into a mesh, and DrawOrder reads the mesh
 * back into a list of piece numbers. That works because every quad owns four consecutive vertices,
 * so an index divided by four names its piece. One test uses random quads to check order and
 * visibility; the other two use small fixed layouts with known command counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

#include "engine/ui/UiBatcher.h"

using namespace engine;

namespace {

constexpr float kWidth = 1280, kHeight = 720;
const UiClip kScreen{0, 0, kWidth, kHeight};

// Shapes of one quad each, every quad with its own four vertices (so a vertex tells its piece).
struct Painted {
    UiShapes shapes;
    void Quad(UiDrawKind kind, std::uintptr_t texture, UiClip clip, float x0, float y0, float x1, float y1,
              bool covers = false) {
        // Taken before the vertices are added, so it is the number of the quad's first vertex.
        const auto base = static_cast<std::uint32_t>(shapes.vertices.size());
        for (auto [x, y] : {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}})
            shapes.vertices.push_back(UiVertex{x, y, 0, 0, 0xFFFFFFFFu});
        const auto first = static_cast<std::uint32_t>(shapes.indices.size());
        // Two triangles sharing a diagonal. The second quad has base 4 and gets the indices 4, 5,
        // 6, 4, 6, 7.
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) shapes.indices.push_back(base + i);
        // Pieces are added in paint order, so a piece's number is also its place in that order.
        // The 6 is its index count.
        shapes.pieces.push_back(UiPiece{kind, texture, clip, first, 6, x0, y0, x1, y1, covers});
    }
};

// The pieces in the order the mesh draws them, checking that each command's pieces are drawn its way.
std::vector<int> DrawOrder(const UiMesh& mesh, const std::vector<UiPiece>& pieces) {
    std::vector<int> order;
    for (const UiDrawCommand& cmd : mesh.commands) {
        // Six indices make one quad, so each step lands on the first index of the next piece.
        for (std::uint32_t i = cmd.firstIndex; i < cmd.firstIndex + cmd.indexCount; i += 6) {
            // An index of 8 means piece 2. This relies on the mesh's indices still referring to
            // the vertices as they were painted.
            const int piece = static_cast<int>(mesh.indices[i] / 4);
            const UiPiece& p = pieces[static_cast<size_t>(piece)];
            EXPECT_EQ(p.kind, cmd.kind);
            EXPECT_EQ(p.texture, cmd.texture);
            EXPECT_EQ(p.clip, cmd.clip);
            order.push_back(piece);
        }
    }
    return order;
}

bool Overlap(const UiPiece& a, const UiPiece& b) {
    // Each rectangle is first cut down to its clip, because pieces that meet only outside their
    // clips share no pixels.
    const float ax0 = std::max(a.x0, a.clip.x0), ay0 = std::max(a.y0, a.clip.y0);
    const float ax1 = std::min(a.x1, a.clip.x1), ay1 = std::min(a.y1, a.clip.y1);
    const float bx0 = std::max(b.x0, b.clip.x0), by0 = std::max(b.y0, b.clip.y0);
    const float bx1 = std::min(b.x1, b.clip.x1), by1 = std::min(b.y1, b.clip.y1);
    // Strict comparisons: a quad ending at x = 700 and one starting there touch but do not
    // overlap.
    return ax0 < bx1 && bx0 < ax1 && ay0 < by1 && by0 < ay1;
}

// Whatever the batcher moves, two pieces that share pixels are drawn in the order they were painted,
// and every piece that can show is drawn once.
TEST(UiBatcher, PiecesThatShareAPixelKeepTheirPaintOrder) {
    // The fixed seed repeats the same quads from run to run, so a failure can be reproduced.
    std::mt19937 random(7);
    // Starting at -50 lets some quads hang over the left and top edges, and their sizes can carry
    // others past the right and bottom.
    std::uniform_real_distribution<float> x(-50, kWidth), y(-50, kHeight), size(2, 300);
    const UiClip views[] = {kScreen, {100, 100, 500, 400}, {600, 0, 1280, 300}};
    for (int round = 0; round < 20; ++round) {
        Painted p;
        for (int i = 0; i < 300; ++i) {
            // Kinds 0 and 1 are both textured but use textures 0 and 5, which must not end up in
            // one command. None of the quads is marked as covering, so none may be dropped for
            // lying underneath.
            const int kind = static_cast<int>(random() % 4);
            const float x0 = x(random), y0 = y(random);
            p.Quad(kind == 3   ? UiDrawKind::Opaque
                   : kind == 2 ? UiDrawKind::Solid
                               : UiDrawKind::Textured,
                   kind == 1 ? 5 : 0, views[random() % 3], x0, y0, x0 + size(random),
                   y0 + size(random) * 0.3f);
        }
        // Copied before batching, so the checks below use the pieces as painted.
        const std::vector<UiPiece> pieces = p.shapes.pieces;
        UiBatcher batcher;
        UiMesh mesh;
        batcher.Batch(p.shapes, kWidth, kHeight, mesh);
        const std::vector<int> order = DrawOrder(mesh, pieces);
        // Turns the draw order around: position[n] is when piece n was drawn, or -1 if it was not.
        std::vector<int> position(pieces.size(), -1);
        for (size_t i = 0; i < order.size(); ++i) {
            ASSERT_EQ(position[static_cast<size_t>(order[i])], -1) << "drawn twice";
            position[static_cast<size_t>(order[i])] = static_cast<int>(i);
        }
        for (size_t a = 0; a < pieces.size(); ++a) {
            const UiPiece& pa = pieces[a];
            // True when the piece, cut to its clip, still has some area.
            const bool shows = std::max(pa.x0, pa.clip.x0) < std::min(pa.x1, pa.clip.x1) &&
                               std::max(pa.y0, pa.clip.y0) < std::min(pa.y1, pa.clip.y1);
            EXPECT_EQ(position[a] >= 0, shows) << "piece " << a;
            for (size_t b = a + 1; b < pieces.size(); ++b) {
                // b was painted after a, so where the two share pixels it must also be drawn
                // later. Other pairs may change places freely.
                if (position[a] >= 0 && position[b] >= 0 && Overlap(pa, pieces[b])) {
                    EXPECT_LT(position[a], position[b]) << "pieces " << a << " and " << b;
                }
            }
        }
        EXPECT_LT(mesh.commands.size(), pieces.size() / 3) << "far fewer draw calls than pieces";
    }
}

// A table: each row a stripe with text on it, the rows touching. Two draw calls, whatever the rows.
TEST(UiBatcher, RowsOfStripesAndTextAreTwoDrawCalls) {
    Painted p;
    for (int row = 0; row < 32; ++row) {
        // Rows are 20 high, so row 0 covers 40 to 60 and row 1 starts at 60. No stripe overlaps
        // another row's text, which lets all stripes be drawn ahead of all text.
        const float top = 40.0f + 20.0f * static_cast<float>(row);
        p.Quad(UiDrawKind::Solid, 0, kScreen, 100, top, 700, top + 20);
        for (int column = 0; column < 8; ++column) {
            const float left = 105.0f + 70.0f * static_cast<float>(column);
            p.Quad(UiDrawKind::Textured, 0, kScreen, left, top + 3, left + 60, top + 17);
        }
    }
    UiBatcher batcher;
    UiMesh mesh;
    batcher.Batch(p.shapes, kWidth, kHeight, mesh);
    ASSERT_EQ(mesh.commands.size(), 2u);
    EXPECT_EQ(mesh.commands[0].kind, UiDrawKind::Solid);
    // All 256 text quads are in the second command, six indices each.
    EXPECT_EQ(mesh.commands[1].indexCount, 32u * 8u * 6u);
}

TEST(UiBatcher, AnOpaquePageOverTheScreenDropsWhatIsUnderIt) {
    Painted p;
    p.Quad(UiDrawKind::Solid, 0, kScreen, 0, 0, 600, 720);
    // The last argument marks this quad as covering its area; with the full screen as its
    // rectangle, it hides the solid quad painted before it.
    p.Quad(UiDrawKind::Opaque, 0, kScreen, 0, 0, kWidth, kHeight, true);
    p.Quad(UiDrawKind::Textured, 0, kScreen, 100, 100, 300, 140);
    UiBatcher batcher;
    UiMesh mesh;
    batcher.Batch(p.shapes, kWidth, kHeight, mesh);
    EXPECT_TRUE(mesh.coversScreen);
    ASSERT_EQ(mesh.commands.size(), 2u);
    EXPECT_EQ(mesh.commands[0].kind, UiDrawKind::Opaque);
    // Twelve indices are two quads, the page and the text on it. The quad underneath is gone from
    // the mesh.
    EXPECT_EQ(mesh.indices.size(), 12u);
}

}  // namespace
