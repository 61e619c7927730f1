/*
 * Checks where a generated texture comes from: a fresh painting, one already held by the process,
 * or a picture kept on disk. The tests tell these apart by counting painter calls, comparing
 * texture pointers, and using sizes and colours that differ between sources. The painting switch,
 * the textures held by key and the cache folder are shared by the whole process, so tests use keys
 * of their own and put the switch and folder back.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "engine/core/DiskCache.h"
#include "engine/render/GeneratedTextures.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/Texture.h"

namespace {

using engine::Bitmap;
using engine::DiskCache;
using engine::GeneratedTextures;
using engine::ProceduralTextures;
using engine::Texture;
namespace fs = std::filesystem;

// A run that draws nothing asks for no painting: a lawn is one texel of its grass. Painting on
// again (the default) gives the whole picture.
TEST(RenderTexturePainting, OffGivesTheLawnAsOneTexelOfGrass) {
    Texture::SetPaintingEnabled(false);
    const auto flat = ProceduralTextures::Lawn();
    // Turned on again before anything is checked, so a failed check cannot leave painting off for
    // later tests. The same default layout is asked for next, so the one-texel lawn must not be
    // handed back as the full one.
    Texture::SetPaintingEnabled(true);
    const auto painted = ProceduralTextures::Lawn();
    EXPECT_EQ(flat->width(), 1);
    EXPECT_EQ(flat->height(), 1);
    EXPECT_LT(glm::distance(flat->image().GetPixel(0, 0), engine::LawnLayout{}.lightGrass), 0.01f);
    EXPECT_GE(painted->width(), 256);
    EXPECT_GE(painted->height(), 256);
}

// A painter that counts its paintings.
struct CountingPainter {
    // Atomic, so the count holds even if a painter runs on another thread.
    std::atomic<int> calls{0};
    // The returned function keeps a pointer to this counter, so the counter must outlive any
    // painting made with it.
    GeneratedTextures::Painter Painter(engine::Vector4 colour) {
        return [this, colour] {
            ++calls;
            return Bitmap(4, 2, colour);
        };
    }
};

TEST(RenderGeneratedTextures, EachKeyIsPaintedOncePerProcessAndShared) {
    CountingPainter painter;
    GeneratedTextures::Prepare("test once a", painter.Painter({1, 0, 0, 1}), "a");
    const auto a = GeneratedTextures::Get("test once a", painter.Painter({1, 0, 0, 1}), "a");
    // Compares pointers: the second request must give the same texture, not an equal copy.
    EXPECT_EQ(GeneratedTextures::Get("test once a", painter.Painter({1, 0, 0, 1}), "a"), a);
    const auto b = GeneratedTextures::Get("test once b", painter.Painter({0, 1, 0, 1}), "b");
    EXPECT_NE(a, b);
    // Key a was prepared once and fetched twice but painted once; key b adds the second painting.
    EXPECT_EQ(painter.calls.load(), 2);
    EXPECT_EQ(a->image().GetPixel(3, 1), engine::Vector4(1, 0, 0, 1));

    // A lawn is keyed by all of its layout.
    engine::LawnLayout layout;
    layout.markings = {engine::LawnMarking::Spot({0, 0}, 1.0f)};
    const auto lawn = ProceduralTextures::Lawn(layout);
    EXPECT_EQ(ProceduralTextures::Lawn(layout), lawn);
    // Only one marking's radius differs from the lawn above, and that alone must lead to another
    // texture.
    layout.markings[0].radius = 1.5f;
    EXPECT_NE(ProceduralTextures::Lawn(layout), lawn);
}

class RenderGeneratedTexturesOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs going on at the same time out of each other's folders.
        folder = fs::temp_directory_path() / ("generated-textures-test-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        DiskCache::SetFolder(folder);
    }
    void TearDown() override {
        // The cache lets go of the folder before it is deleted.
        DiskCache::SetFolder({});
        fs::remove_all(folder);
    }
    fs::path folder;
};

TEST_F(RenderGeneratedTexturesOnDisk, AKeptPictureIsReadRatherThanPaintedAndADamagedOneIsPaintedAgain) {
    const Bitmap kept(3, 5, {0.2f, 0.4f, 0.6f, 1.0f});
    // Stored before the first Get of this key, since a texture already held in memory would hide
    // whether the disk was read.
    ASSERT_TRUE(DiskCache::Store("texture", "test kept", GeneratedTextures::Encode(kept)));
    CountingPainter painter;
    // The painter would give a white 4x2 picture, so a width of 3 and the kept pixels can only
    // come from the stored entry.
    const auto read = GeneratedTextures::Get("test kept", painter.Painter({1, 1, 1, 1}), "kept");
    EXPECT_EQ(painter.calls.load(), 0);
    EXPECT_EQ(read->image().Pixels(), kept.Pixels());
    EXPECT_EQ(read->width(), 3);

    // Pixels that do not match the size they claim are not taken.
    std::vector<std::uint8_t> bad = GeneratedTextures::Encode(kept);
    // One byte short: the data still claims 3x5 but no longer holds all of its pixels.
    bad.pop_back();
    ASSERT_TRUE(DiskCache::Store("texture", "test damaged", bad));
    const auto painted = GeneratedTextures::Get("test damaged", painter.Painter({1, 1, 1, 1}), "damaged");
    EXPECT_EQ(painter.calls.load(), 1);
    EXPECT_EQ(painted->width(), 4);
    Bitmap again;
    const auto stored = DiskCache::Load("texture", "test damaged");
    // The new painting must also have replaced the damaged entry, so that a later run can read it.
    ASSERT_TRUE(stored && GeneratedTextures::Decode(*stored, again));
    EXPECT_EQ(again.Pixels(), painted->image().Pixels());
}

}  // namespace
