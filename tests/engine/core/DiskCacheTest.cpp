/*
 * Checks that DiskCache returns stored bytes only for the same kind and key, and treats anything
 * damaged, mismatched or unreachable as a miss. The cache folder is a setting shared by the whole
 * process, so the fixture points it at a temporary path before each test and clears it afterwards.
 * Several tests go behind the cache's back, using FileFor to find an entry's file and alter or
 * rename it before loading again.
 */
#include "engine/core/DiskCache.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::DiskCache;
namespace fs = std::filesystem;

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

std::vector<std::uint8_t> ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Opening the stream this way empties an existing file first, so writing fewer bytes really
// shortens it.
void WriteAll(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

class DiskCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps runs side by side apart. Neither this folder nor its parent exists
        // when a test starts, so a test can see when the cache creates them.
        folder = fs::temp_directory_path() / ("disk-cache-test-" + std::to_string(::getpid())) / "cache";
        fs::remove_all(folder.parent_path());
        DiskCache::SetFolder(folder);
    }
    void TearDown() override {
        DiskCache::SetFolder({});
        fs::remove_all(folder.parent_path());
    }
    fs::path folder;
};

TEST_F(DiskCacheTest, KeepsBytesUnderTheirKindAndKeyAndMakesTheFolderOnlyWhenStoring) {
    EXPECT_FALSE(DiskCache::Load("sound", "whistle seed 1"));
    EXPECT_FALSE(fs::exists(folder));
    ASSERT_TRUE(DiskCache::Store("sound", "whistle seed 1", Bytes("peep")));
    ASSERT_TRUE(DiskCache::Store("sound", "whistle seed 2", Bytes("pip")));
    EXPECT_EQ(DiskCache::Load("sound", "whistle seed 1"), Bytes("peep"));
    EXPECT_EQ(DiskCache::Load("sound", "whistle seed 2"), Bytes("pip"));
    EXPECT_FALSE(DiskCache::Load("texture", "whistle seed 1"));
    ASSERT_TRUE(DiskCache::Store("sound", "whistle seed 1", Bytes("")));
    // An entry with no bytes is still a hit, distinct from a missing one.
    EXPECT_EQ(DiskCache::Load("sound", "whistle seed 1"), Bytes(""));
}

// A file damaged in any way reads as missing, and storing again mends it.
TEST_F(DiskCacheTest, ADamagedEntryReadsAsMissingAndIsReplaced) {
    const std::string key = "lawn 1 0x1.4p+5";
    using Damage = std::function<void(std::vector<std::uint8_t>&)>;
    // The indices follow the stored layout: byte 0 is in the magic, 15 in the key size and 18 in
    // the key, so a change to the header means changing them too. A flipped payload byte leaves
    // the length right, so only a check on the content can catch it.
    const std::vector<std::pair<const char*, Damage>> damages = {
        {"empty", [](auto& b) { b.clear(); }},
        {"truncated", [](auto& b) { b.resize(b.size() - 3); }},
        {"cut in the header", [](auto& b) { b.resize(12); }},
        {"a payload byte flipped", [](auto& b) { b.back() ^= 0x40; }},
        {"another magic", [](auto& b) { b[0] = 'X'; }},
        {"a key byte flipped", [](auto& b) { b[18] ^= 1; }},
        {"a huge key size", [](auto& b) { b[15] = 0x7f; }},
        {"bytes added", [](auto& b) { b.push_back(0); }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(DiskCache::Store("texture", key, Bytes("grass and lines")));
        const fs::path file = DiskCache::FileFor("texture", key);
        std::vector<std::uint8_t> bytes = ReadAll(file);
        damage(bytes);
        WriteAll(file, bytes);
        EXPECT_FALSE(DiskCache::Load("texture", key));
        ASSERT_TRUE(DiskCache::Store("texture", key, Bytes("grass and lines")));
        EXPECT_EQ(DiskCache::Load("texture", key), Bytes("grass and lines"));
    }
}

TEST_F(DiskCacheTest, AnEntryStoredUnderAnotherKeyIsNotTaken) {
    ASSERT_TRUE(DiskCache::Store("sound", "cheer seed 1", Bytes("hooray")));
    // As if two keys shared a file name.
    fs::rename(DiskCache::FileFor("sound", "cheer seed 1"), DiskCache::FileFor("sound", "groan seed 1"));
    // The file name alone is not enough: the entry carries its own key, and a different one makes
    // it a miss.
    EXPECT_FALSE(DiskCache::Load("sound", "groan seed 1"));
}

TEST_F(DiskCacheTest, NoFolderOrOneThatCannotBeWrittenMeansNoCache) {
    fs::create_directories(folder.parent_path());
    // A regular file now sits at the folder's path, so the folder can't be created and no entry
    // can be opened inside it. Both calls must report this by their result.
    WriteAll(folder, Bytes("a file where the folder should be"));
    EXPECT_FALSE(DiskCache::Store("sound", "kick", Bytes("thud")));
    EXPECT_FALSE(DiskCache::Load("sound", "kick"));
    DiskCache::SetFolder({});
    EXPECT_FALSE(DiskCache::Enabled());
    EXPECT_FALSE(DiskCache::Store("sound", "kick", Bytes("thud")));
    EXPECT_FALSE(DiskCache::Load("sound", "kick"));
}

TEST_F(DiskCacheTest, OnlyPlainKindsNameFiles) {
    // The kind becomes part of a file name, so separators, capitals and an empty kind give an
    // empty path and store nothing, while the underscore in program_binary is accepted.
    for (const char* kind : {"", "../sound", "Sound", "a/b"}) {
        SCOPED_TRACE(kind);
        EXPECT_TRUE(DiskCache::FileFor(kind, "key").empty());
        EXPECT_FALSE(DiskCache::Store(kind, "key", Bytes("x")));
    }
    EXPECT_EQ(DiskCache::FileFor("program_binary", "key").parent_path(), folder);
}

}  // namespace
