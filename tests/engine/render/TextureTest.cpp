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

const Vector4 kRed{1, 0, 0, 1}, kWhite{1, 1, 1, 1}, kBlue{0, 0, 1, 1};

struct FlagCase {
    std::string name;
    FlagPattern pattern;
    std::vector<Vector4> colors;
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

TEST(RenderPitchTexture, MarkingsSitWhereTheLawsPutThem) {
    engine::PitchLayout layout;
    layout.pixelsPerMeter = 10.0f;
    const auto pitch = ProceduralTextures::Pitch(layout);
    const float totalW = layout.width + 2 * layout.margin, totalL = layout.length + 2 * layout.margin;
    // Metres across (x) and along (z, +z at the top row) to pixels, whatever size the texture chose.
    const auto at = [&](float x, float z) {
        return pitch->image().GetPixel(
            static_cast<int>((x / totalW + 0.5f) * static_cast<float>(pitch->width())),
            static_cast<int>((0.5f - z / totalL) * static_cast<float>(pitch->height())));
    };
    const auto isLine = [&](const Vector4& c) { return c.x > 0.8f && c.y > 0.8f && c.z > 0.8f; };
    EXPECT_TRUE(isLine(at(0.0f, 0.0f)));                   // centre spot
    EXPECT_TRUE(isLine(at(9.15f, 0.0f)));                  // centre circle
    EXPECT_TRUE(isLine(at(0.0f, 52.5f - 11.0f)));          // penalty spot
    EXPECT_TRUE(isLine(at(20.16f, 52.5f - 8.0f)));         // side of the penalty area
    EXPECT_TRUE(isLine(at(-34.0f, 10.0f)));                // touchline
    EXPECT_FALSE(isLine(at(5.0f, 20.0f)));                 // open grass
    EXPECT_TRUE(isLine(at(0.0f, 52.5f - 11.0f - 9.15f)));  // the arc outside the area
    EXPECT_FALSE(isLine(at(7.66f, 36.5f)));                // but not inside it
    const Vector4 grass = at(5.0f, 20.0f);
    EXPECT_GT(grass.y, grass.x);
}

TEST(RenderTextTextures, ShirtNumbersAndBoardsCarryTheirText) {
    const auto seven = ProceduralTextures::ShirtNumber(7, kRed, kWhite, 64);
    const auto ten = ProceduralTextures::ShirtNumber(10, kRed, kWhite, 64);
    const auto count = [](const Bitmap& b) {
        int n = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x) n += b.GetPixel(x, y) == kWhite;
        return n;
    };
    EXPECT_GT(count(seven->image()), 40);
    EXPECT_GT(count(ten->image()), count(seven->image()) / 2);
    EXPECT_NE(seven->image().Pixels(), ten->image().Pixels());
    const auto board = ProceduralTextures::AdBoard("GOAL", kBlue, kWhite, 256, 64);
    EXPECT_GT(count(board->image()), 100);
    EXPECT_EQ(board->image().GetPixel(2, 60), kBlue);
}

TEST(RenderBitmapPng, RefusesAMissingFolderAndKeepsAnOlderFileOnFailure) {
    const Bitmap picture(8, 4, kRed);
    std::string error;
    EXPECT_FALSE(picture.SavePng("/nonexistent-folder/x.png", &error));
    EXPECT_NE(error.find("does not exist"), std::string::npos) << error;
    // A folder name the system refuses is a message, not an uncaught filesystem error.
    EXPECT_FALSE(picture.SavePng("/tmp/" + std::string(300, 'f') + "/x.png", &error));
    EXPECT_NE(error.find("cannot be used: File name too long"), std::string::npos) << error;
    EXPECT_FALSE(Bitmap().SavePng((std::filesystem::temp_directory_path() / "empty.png").string(), &error));

    const auto dir = std::filesystem::temp_directory_path() / "render-png-test";
    std::filesystem::create_directories(dir);
    const auto path = dir / "shot.png";
    ASSERT_TRUE(picture.SavePng(path.string(), &error)) << error;
    const auto size = std::filesystem::file_size(path);
    EXPECT_GT(size, 0u);
    EXPECT_FALSE(std::filesystem::exists(dir / "shot.png.tmp"));
    // A folder where the file should go: the write fails and nothing is lost or left over.
    std::filesystem::create_directories(dir / "taken.png");
    EXPECT_FALSE(picture.SavePng((dir / "taken.png").string(), &error));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "taken.png"));
    EXPECT_FALSE(std::filesystem::exists(dir / "taken.png.tmp"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace rendertest
