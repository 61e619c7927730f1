/*
 * Runs DataFile::Read over each kind of bad file the shared test data can make, and checks that it
 * either returns the file's exact bytes or refuses with a reason and leaves the output string
 * alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "engine/core/DataFile.h"
#include "tests/BadDataFiles.h"

namespace engine {
namespace {

TEST(DataFile, ReadsWholeFilesAndRefusesWhatIsNotOne) {
    const std::string good = R"({"name": "kick", "length": 1.5})";
    // What each kind gives: the bytes, or a refusal saying why.
    const std::map<std::string, const char*> refusals = {
        {"missing", "missing"},
        {"a folder", "folder"},
        {"a gigabyte", "more than the 8388608"},
        {"a named pipe that nobody writes", "not a regular file"},
    };
    const std::filesystem::path folder = ::testing::TempDir() + "/st-data-file";
    for (const testdata::BadDataFile& bad : testdata::BadDataFiles()) {
        SCOPED_TRACE(bad.kind);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        const std::filesystem::path path = folder / "data.json";
        // A kind whose make returns false is skipped, not failed.
        if (!bad.make(path, good)) continue;
        std::string bytes = "left alone";
        std::string why;
        const auto refusal = refusals.find(bad.kind);
        // A kind not listed in refusals is expected to be read, however broken its content. The
        // comparison is therefore with what is on disk, not with the good text.
        if (refusal == refusals.end()) {
            EXPECT_TRUE(DataFile::Read(path, bytes, why)) << why;
            EXPECT_EQ(bytes, testdata::ReadText(path));
        } else {
            EXPECT_FALSE(DataFile::Read(path, bytes, why));
            EXPECT_NE(why.find(refusal->second), std::string::npos) << why;
            EXPECT_EQ(bytes, "left alone");
        }
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
