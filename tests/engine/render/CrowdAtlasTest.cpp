#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/CrowdAtlas.h"

namespace rendertest {
namespace {

using engine::Bitmap;

// Each kind of fan is painted twice: seated in the top row and with arms up under it. Raised
// arms reach above the head, where the seated fan has nothing; both have grey to take a colour.
TEST(RenderCrowdAtlas, EveryFanHasASeatedAndAnArmsUpPoseWithATintablePart) {
    constexpr int kColumns = 8, kCell = 32, kCellHeight = 64;
    const Bitmap atlas = engine::CrowdAtlas::Paint(kColumns, kCell, kCellHeight);
    ASSERT_EQ(atlas.width(), kColumns * kCell);
    ASSERT_EQ(atlas.height(), engine::CrowdAtlas::kRows * kCellHeight);
    for (int column = 0; column < kColumns; ++column) {
        SCOPED_TRACE(column);
        const auto count = [&](int row, int fromY, int toY, auto&& test) {
            int n = 0;
            for (int y = fromY; y < toY; ++y)
                for (int x = 0; x < kCell; ++x) n += test(atlas.GetPixel(column * kCell + x, row * kCellHeight + y));
            return n;
        };
        const auto opaque = [](const engine::Vector4& c) { return c.w > 0.5f; };
        const auto grey = [](const engine::Vector4& c) {
            return c.w > 0.5f && std::max({c.x, c.y, c.z}) - std::min({c.x, c.y, c.z}) < 0.04f;
        };
        const int overHead = kCellHeight * 15 / 100;  // above the hair
        EXPECT_EQ(count(0, 0, overHead, opaque), 0) << "seated fans' arms are down";
        EXPECT_GT(count(1, 0, overHead, opaque), 4) << "no raised arms";
        for (int row = 0; row < engine::CrowdAtlas::kRows; ++row) EXPECT_GT(count(row, 0, kCellHeight, grey), 20);
    }
}

}  // namespace
}  // namespace rendertest
