/*
 * Checks the painted flags, lawns, shirt numbers and advertising boards by sampling texels, and
 * the PNG writer by the files it leaves behind. Flag cases list exact colours at fixed pixels,
 * while the lawn test converts metres to pixels so that it does not depend on the texture's size.
 * Text is checked by counting pixels in the ink colour. The PNG test goes through refused paths, a
 * good save and a blocked target in turn, reusing one error string.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/BitmapFont.h"
#include "engine/render/ProceduralTextures.h"

namespace rendertest {
namespace {

using engine::Bitmap;
using engine::FlagPattern;
using engine::ProceduralTextures;
using engine::Vector4;

// Channels of 0 and 1 survive storage in a bitmap unrounded, so these colours can be compared with
// ==.
const Vector4 kRed{1, 0, 0, 1}, kWhite{1, 1, 1, 1}, kBlue{0, 0, 1, 1};

struct FlagCase {
    std::string name;
    FlagPattern pattern;
    std::vector<Vector4> colors;
    // Each entry is ((x, y), expected colour), with y counted down from the top row.
    std::vector<std::pair<std::pair<int, int>, Vector4>> pixels;  // on a 192x128 flag
};

class RenderFlagTest : public ::testing::TestWithParam<FlagCase> {};

TEST_P(RenderFlagTest, PaintsThePatternInTheTeamColours) {
    const FlagCase& f = GetParam();
    const auto flag = ProceduralTextures::Flag(f.pattern, f.colors);
    ASSERT_EQ(flag->width(), 192);
    ASSERT_EQ(flag->height(), 128);
    for (const auto& [xy, color] : f.pixels) {
        EXPECT_EQ(flag->image().GetPixel(xy.first, xy.second), color) << xy.first << "," << xy.second;
    }
}

// Sample points sit well inside their areas, away from edges. Three horizontal stripes on 128 rows
// are about 42 high, so y = 10, 64 and 120 fall in the first, second and third. In the Nordic case
// the third colour borders the cross: (86, 10) is on the upright's blue edge, while (150, 10) is
// already red field.
INSTANTIATE_TEST_SUITE_P(
    RenderFlags, RenderFlagTest,
    ::testing::Values(
        FlagCase{"Horizontal",
                 FlagPattern::HorizontalStripes,
                 {kRed, kWhite, kBlue},
                 {{{96, 10}, kRed}, {{96, 64}, kWhite}, {{96, 120}, kBlue}}},
        FlagCase{"Vertical",
                 FlagPattern::VerticalStripes,
                 {kBlue, kWhite, kRed},
                 {{{10, 64}, kBlue}, {{96, 64}, kWhite}, {{180, 64}, kRed}}},
        FlagCase{"Cross",
                 FlagPattern::Cross,
                 {kWhite, kRed},
                 {{{96, 64}, kRed}, {{96, 5}, kRed}, {{10, 10}, kWhite}}},
        FlagCase{"Nordic",
                 FlagPattern::NordicCross,
                 {kRed, kWhite, kBlue},
                 {{{72, 64}, kWhite}, {{150, 64}, kWhite}, {{150, 10}, kRed}, {{72 + 14, 10}, kBlue}}},
        FlagCase{"Disc", FlagPattern::Disc, {kWhite, kRed}, {{{96, 64}, kRed}, {{5, 5}, kWhite}}}),
    [](const auto& param) { return param.param.name; });

TEST(RenderLawnTexture, PaintsEachMarkingWhereItIsGivenAndNowhereElse) {
    using engine::LawnMarking;
    engine::LawnLayout layout;
    layout.width = 20.0f;
    layout.length = 30.0f;
    layout.margin = 1.0f;
    layout.stripes = 3;
    LawnMarking lowerHalf = LawnMarking::Circle({0.0f, 10.0f}, 3.0f);
    // The circle is centred at z = 10, so this limit keeps only the arc below it: z = 7 is painted
    // and z = 13 is not.
    lowerHalf.clipMax.y = 10.0f;
    layout.markings = {LawnMarking::Line({-5.0f, -10.0f}, {5.0f, -10.0f}),
                       LawnMarking::Circle({0.0f, 0.0f}, 4.0f), lowerHalf,
                       LawnMarking::Spot({7.0f, 0.0f}, 0.5f)};
    const auto lawn = ProceduralTextures::Lawn(layout);
    // The margin lies on both sides, so the texture covers 22 by 32 metres.
    const float totalW = layout.width + 2 * layout.margin, totalL = layout.length + 2 * layout.margin;
    // Metres across (x) and along (z, +z at the top row) to pixels, whatever size the texture chose.
    const auto at = [&](float x, float z) {
        // The point (2, -10) lands at 2 / 22 + 0.5 = 0.59 of the width and 0.5 + 10 / 32 = 0.81 of
        // the height. Points must stay inside the margin's outer edge, or the pixel falls outside
        // the image.
        return lawn->image().GetPixel(
            static_cast<int>((x / totalW + 0.5f) * static_cast<float>(lawn->width())),
            static_cast<int>((0.5f - z / totalL) * static_cast<float>(lawn->height())));
    };
    // Points on both sides of each marking's boundary. The spot reaches from x = 6.5 to 7.5 at z =
    // 0, so (7.3, 0.2), about 0.36 from its centre, is inside and (8, 0) is not.
    const struct {
        const char* what;
        float x, z;
        bool painted;
    } cases[] = {
        {"on the line", 2.0f, -10.0f, true},
        {"past the line's end", 6.0f, -10.0f, false},
        {"on the circle", 0.0f, -4.0f, true},
        {"inside the circle", 1.0f, 1.0f, false},
        {"on the arc's kept half", 0.0f, 7.0f, true},
        {"where the clip cuts the arc off", 0.0f, 13.0f, false},
        {"in the spot", 7.3f, 0.2f, true},
        {"beside the spot", 8.0f, 0.0f, false},
        {"open grass", -7.0f, 5.0f, false},
    };
    for (const auto& c : cases) {
        const Vector4 p = at(c.x, c.z);
        // Paint is bright in all three channels, while green grass fails on red and blue.
        EXPECT_EQ(p.x > 0.8f && p.y > 0.8f && p.z > 0.8f, c.painted) << c.what;
    }
    // Three mown bands along the length: light, dark, light.
    EXPECT_GT(at(-8.0f, -12.0f).y, at(-8.0f, 2.0f).y);
    // Three bands over 30 metres are 10 long each, so z = -12, 2 and 12 fall in different ones. x
    // = -8 keeps clear of the markings.
    EXPECT_GT(at(-8.0f, 12.0f).y, at(-8.0f, 2.0f).y);
}

TEST(RenderTextTextures, PrintedNumbersAndBoardsCarryTheirText) {
    const auto seven = ProceduralTextures::PrintedNumber(7, kRed, kWhite, 64);
    const auto ten = ProceduralTextures::PrintedNumber(10, kRed, kWhite, 64);
    // Counts only exact matches, so pixels blended at a glyph's edge are left out.
    const auto count = [](const Bitmap& b) {
        int n = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x) n += b.GetPixel(x, y) == kWhite;
        return n;
    };
    EXPECT_GT(count(seven->image()), 40);
    // A loose lower bound, enough to show that the two-digit number was really drawn.
    EXPECT_GT(count(ten->image()), count(seven->image()) / 2);
    EXPECT_NE(seven->image().Pixels(), ten->image().Pixels());
    const auto board = ProceduralTextures::AdBoard("GOAL", kBlue, kWhite, 256, 64);
    EXPECT_GT(count(board->image()), 100);
    // A pixel near the lower left corner, outside the lettering, must keep the background colour.
    EXPECT_EQ(board->image().GetPixel(2, 60), kBlue);
}

TEST(RenderBitmapPng, RefusesAMissingFolderAndKeepsAnOlderFileOnFailure) {
    const Bitmap picture(8, 4, kRed);
    std::string error;
    EXPECT_FALSE(picture.SavePng("/nonexistent-folder/x.png", &error));
    EXPECT_NE(error.find("does not exist"), std::string::npos) << error;
    // A folder name the system refuses is a message, not an uncaught filesystem error.
    EXPECT_FALSE(picture.SavePng("/tmp/" + std::string(300, 'f') + "/x.png", &error));
    // The end of this message is the system's own wording for a name over its length limit, so the
    // check depends on the platform's text.
    EXPECT_NE(error.find("cannot be used: File name too long"), std::string::npos) << error;
    // A bitmap without pixels is refused even though the folder is usable.
    EXPECT_FALSE(Bitmap().SavePng((std::filesystem::temp_directory_path() / "empty.png").string(), &error));

    const auto dir = std::filesystem::temp_directory_path() / "render-png-test";
    std::filesystem::create_directories(dir);
    const auto path = dir / "shot.png";
    ASSERT_TRUE(picture.SavePng(path.string(), &error)) << error;
    const auto size = std::filesystem::file_size(path);
    EXPECT_GT(size, 0u);
    // A successful save must not leave its temporary file beside the picture.
    EXPECT_FALSE(std::filesystem::exists(dir / "shot.png.tmp"));
    // A folder where the file should go: the write fails and nothing is lost or left over.
    std::filesystem::create_directories(dir / "taken.png");
    EXPECT_FALSE(picture.SavePng((dir / "taken.png").string(), &error));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "taken.png"));
    EXPECT_FALSE(std::filesystem::exists(dir / "taken.png.tmp"));
    // Removes the whole folder, including the directory that stood in the file's place.
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rendertest
