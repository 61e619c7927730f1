/*
 * Saves records with PlayerDataFile, reads them back, and then breaks the surroundings to see what
 * survives. Most tests follow one path: write a good save, keep its bytes, cause a failure, then
 * compare the bytes on disk and search the error text for the expected reason. Failures come from
 * a blocked temporary name, a folder in the save's place, a size limit on written files, a record
 * that cannot be encoded, and damaged or unreachable files. The good save has to come first, since
 * it is what the later comparisons are made against.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <iterator>

#include "game/core/PlayerDataFile.h"
#include "tests/WithoutRootRights.h"
#include "tests/game/core/PlayerDataSamples.h"
#include "tests/game/core/TempFolder.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using test::PlayerDataSamples;

// Binary mode keeps the bytes exact. A file that cannot be opened reads as an empty vector instead
// of failing, so a missing file shows up as a mismatch against the saved bytes.
std::vector<std::uint8_t> ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncation drops any longer earlier content, and the stream closes on return, so a Load that
// follows sees the finished file.
void WriteBytes(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class PlayerDataFileTest : public testing::Test {
protected:
    // Must stay declared above the path below, whose initializer reads folder.path; members are
    // built in declaration order.
    test::TempFolder folder;
    fs::path save = PlayerDataFile::PathIn(folder.path);
};

TEST_F(PlayerDataFileTest, SaveThenLoadGivesEveryFieldBack) {
    EXPECT_FALSE(PlayerDataFile::Exists(save));
    std::string error;
    ASSERT_TRUE(PlayerDataFile::Save(save, PlayerDataSamples::Filled(), error)) << error;
    EXPECT_EQ(save.filename(), "playerInfo.dat");
    EXPECT_TRUE(PlayerDataFile::Exists(save));
    // The suffix goes onto a copy of the path, and += joins it without a separator, giving
    // playerInfo.dat.tmp beside the save. Finding it after a success would mean the temporary was
    // never moved or removed.
    EXPECT_FALSE(fs::exists(fs::path(save) += ".tmp"));
    PlayerData back;
    ASSERT_TRUE(PlayerDataFile::Load(save, back, error)) << error;
    EXPECT_EQ(PlayerDataSamples::Dump(back), PlayerDataSamples::Dump(PlayerDataSamples::Filled()));
}

TEST_F(PlayerDataFileTest, FirstRunDefaultsLoadBackAsDefaults) {
    std::string error;
    ASSERT_TRUE(PlayerDataFile::Save(save, PlayerData(), error)) << error;
    // Starts from the filled sample so that a field Load skipped would keep its sample value and
    // break the comparison with the defaults.
    PlayerData back = PlayerDataSamples::Filled();
    ASSERT_TRUE(PlayerDataFile::Load(save, back, error)) << error;
    EXPECT_EQ(back, PlayerData());
}

// Ways a save can fail; each must report it and leave the last good save as it was.
struct FailedSave {
    const char* name;
    // A plain function pointer, so the lambdas given here cannot capture; they get the path of a
    // save that already exists.
    void (*arrange)(const fs::path& save);
    // Only a part of the error text, searched for with find, so the path or system reason around
    // it may vary.
    const char* message;
};

// gtest finds this by argument-dependent lookup and prints the case name in place of the struct's
// raw bytes.
void PrintTo(const FailedSave& c, std::ostream* os) {
    *os << c.name;
}

class PlayerDataFailedSave : public testing::TestWithParam<FailedSave> {};

TEST_P(PlayerDataFailedSave, KeepsTheOldFileAndSaysWhy) {
    test::TempFolder folder;
    const fs::path save = PlayerDataFile::PathIn(folder.path);
    std::string error;
    PlayerData old = PlayerDataSamples::Filled();
    ASSERT_TRUE(PlayerDataFile::Save(save, old, error)) << error;
    const std::vector<std::uint8_t> before = ReadBytes(save);

    // Comes after the good save and the copy of its bytes; arranged earlier, the obstacle would
    // make that first save fail too.
    GetParam().arrange(save);
    PlayerData changed = old;
    // The sample holds -250 here, so a save that went through by mistake would change the bytes on
    // disk.
    changed.cash = 999;
    EXPECT_FALSE(PlayerDataFile::Save(save, changed, error));
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;

    // False for SaveIsAFolder, where the case itself has removed the old file and there is nothing
    // left to compare.
    if (fs::is_regular_file(save)) {
        EXPECT_EQ(ReadBytes(save), before);
        PlayerData back;
        ASSERT_TRUE(PlayerDataFile::Load(save, back, error)) << error;
        EXPECT_EQ(back, old);
    }
    // Tests for a regular file, not mere existence, because TemporaryCannotBeCreated puts a folder
    // under this very name and it is still there afterwards.
    const fs::path temporary = fs::path(save) += ".tmp";
    EXPECT_FALSE(fs::is_regular_file(temporary)) << "a partial save was left behind";
}

// Writes over this many bytes fail as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved);
        // Going over the limit raises SIGXFSZ, which ends the process by default. Once ignored,
        // the write returns an error instead, which Save can report.
        previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved;
        // Lowers only the soft limit. The hard one stays as it was, so the destructor can raise
        // the soft limit again without special rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
    }

private:
    rlimit saved{};
    void (*previous)(int) = nullptr;
};

TEST_F(PlayerDataFileTest, FullDiskMidWriteKeepsTheOldFile) {
    std::string error;
    const PlayerData old = PlayerDataSamples::Filled();
    ASSERT_TRUE(PlayerDataFile::Save(save, old, error)) << error;
    const std::vector<std::uint8_t> before = ReadBytes(save);
    // The sample has to be larger than the limit below, or the write would fit and the failure
    // would never happen.
    ASSERT_GT(before.size(), 512u);
    {
        // The limit holds for the whole process, so the inner scope ends it right after the one
        // save that should fail.
        FileSizeLimit limit(512);
        PlayerData changed = old;
        changed.cash = 999;
        EXPECT_FALSE(PlayerDataFile::Save(save, changed, error));
    }
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    EXPECT_EQ(ReadBytes(save), before);
    EXPECT_FALSE(fs::exists(fs::path(save) += ".tmp"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerDataFailedSave,
    testing::Values(FailedSave{"TemporaryCannotBeCreated",
                               [](const fs::path& save) { fs::create_directory(fs::path(save) += ".tmp"); },
                               "cannot create"},
                    FailedSave{"SaveIsAFolder",
                               [](const fs::path& save) {
                                   // The file must go first, as a folder cannot be created over
                                   // it. The inner folder keeps the new one from being empty, so a
                                   // plain remove cannot clear it away either.
                                   fs::remove(save);
                                   fs::create_directories(save / "inside");
                               },
                               "cannot replace with the new file"}),
    [](const testing::TestParamInfo<FailedSave>& p) { return std::string(p.param.name); });

TEST_F(PlayerDataFileTest, RecordThatCannotBeEncodedKeepsTheOldFile) {
    std::string error;
    ASSERT_TRUE(PlayerDataFile::Save(save, PlayerDataSamples::Filled(), error)) << error;
    const std::vector<std::uint8_t> before = ReadBytes(save);
    PlayerData ragged = PlayerDataSamples::Filled();
    // Row 3 drops from 8 columns to 7 while the other 31 rows keep 8, so the grid is no longer
    // rectangular.
    ragged.groupScores[3].pop_back();
    EXPECT_FALSE(PlayerDataFile::Save(save, ragged, error));
    EXPECT_NE(error.find("cannot encode the record: groupScores: rows of different lengths"),
              std::string::npos)
        << error;
    EXPECT_EQ(ReadBytes(save), before);
}

TEST_F(PlayerDataFileTest, SaveUnderARegularFileFails) {
    // A regular file stands where the save's parent folder should be, so no file can be created
    // beneath it.
    WriteBytes(folder.path / "plain", {1, 2, 3});
    std::string error;
    EXPECT_FALSE(PlayerDataFile::Save(PlayerDataFile::PathIn(folder.path / "plain"), PlayerData(), error));
    EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
    EXPECT_EQ(ReadBytes(folder.path / "plain"), (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST_F(PlayerDataFileTest, UnreadableFilesAreReportedAndLeaveTheRecordAlone) {
    std::string error;
    ASSERT_TRUE(PlayerDataFile::Save(save, PlayerDataSamples::Filled(), error)) << error;
    const std::vector<std::uint8_t> good = ReadBytes(save);

    std::vector<std::vector<std::uint8_t>> bad = {{}, {0x00, 0x01}, std::vector<std::uint8_t>(4096, 0xFF)};
    // Cuts the good save after 1, 98, 195 and so on bytes, so the end of data falls at many
    // different places in the format; the next case lacks just the final byte.
    for (std::size_t cut = 1; cut < good.size(); cut += 97)
        bad.emplace_back(good.begin(), good.begin() + cut);
    bad.emplace_back(good.begin(), good.end() - 1);
    for (const std::vector<std::uint8_t>& bytes : bad) {
        WriteBytes(save, bytes);
        PlayerData data;
        // A marker that differs from the sample's -250: if Load copied values out before it met
        // the damage, 77 would be lost.
        data.cash = 77;
        // Without this, the message from the previous round could satisfy the search below.
        error.clear();
        EXPECT_FALSE(PlayerDataFile::Load(save, data, error)) << bytes.size() << " bytes";
        EXPECT_NE(error.find("playerInfo.dat: not a readable save: at offset"), std::string::npos) << error;
        EXPECT_EQ(data.cash, 77);
    }
}

TEST_F(PlayerDataFileTest, LoadTellsAMissingFileFromOneOutOfReachOrDamaged) {
    using Outcome = PlayerDataFile::Outcome;
    std::string error;
    ASSERT_TRUE(PlayerDataFile::Save(save, PlayerDataSamples::Filled(), error)) << error;
    const std::vector<std::uint8_t> good = ReadBytes(save);
    const struct {
        const char* label;
        fs::path file;
        void (*arrange)(const fs::path& file, const std::vector<std::uint8_t>& good);
        Outcome outcome;
        const char* says;
    } cases[] = {
        {"saved whole", save, [](const fs::path&, const std::vector<std::uint8_t>&) {}, Outcome::Loaded, ""},
        {"no file", folder.path / "none.dat", [](const fs::path&, const std::vector<std::uint8_t>&) {},
         Outcome::Missing, "cannot read: no such file"},
        {"no permission to read it", folder.path / "locked.dat",
         [](const fs::path& file, const std::vector<std::uint8_t>& bytes) {
             // Written before the permissions are taken away, since afterwards the file could not
             // be opened for writing without root rights.
             WriteBytes(file, bytes);
             fs::permissions(file, fs::perms::none);
         },
         Outcome::CannotOpen, "cannot open: Permission denied"},
        {"a folder in its place", folder.path / "folder.dat",
         [](const fs::path& file, const std::vector<std::uint8_t>&) { fs::create_directories(file / "x"); },
         Outcome::CannotOpen, "cannot open: it is a folder"},
        {"a name the system refuses", folder.path / std::string(300, 'n'),
         [](const fs::path&, const std::vector<std::uint8_t>&) {}, Outcome::CannotOpen,
         "cannot open: File name too long"},
        {"damaged", folder.path / "damaged.dat",
         [](const fs::path& file, const std::vector<std::uint8_t>& bytes) {
             WriteBytes(file, std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 100));
         },
         Outcome::Damaged, "not a readable save"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        c.arrange(c.file, good);
        PlayerData data;
        error.clear();
        // Built after the files are arranged and kept until the round ends. Root ignores
        // permission bits, so with root rights locked.dat would open and the CannotOpen case would
        // fail.
        testdata::WithoutRootRights asPlayer;
        EXPECT_EQ(PlayerDataFile::Load(c.file, data, error).outcome, c.outcome);
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

TEST_F(PlayerDataFileTest, TheBackupHoldsTheLastRecordWrittenWhole) {
    std::string error;
    ASSERT_TRUE(PlayerDataFile::Save(save, PlayerDataSamples::Filled(), error)) << error;
    EXPECT_EQ(ReadBytes(PlayerDataFile::BackupOf(save)), ReadBytes(save));
    EXPECT_EQ(PlayerDataFile::BackupOf(save).filename(), "playerInfo.dat.last");
    // Copied before the failing save, so the last check compares against the backup as the good
    // save left it.
    const std::vector<std::uint8_t> backup = ReadBytes(PlayerDataFile::BackupOf(save));
    {
        FileSizeLimit limit(512);
        EXPECT_FALSE(PlayerDataFile::Save(save, PlayerData(), error));
    }
    EXPECT_EQ(ReadBytes(PlayerDataFile::BackupOf(save)), backup) << "a full disk leaves the backup as it was";
}

TEST_F(PlayerDataFileTest, MissingFileOrFolderIsReported) {
    PlayerData data;
    std::string error;
    EXPECT_FALSE(PlayerDataFile::Load(save, data, error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
    fs::create_directory(save);
    EXPECT_FALSE(PlayerDataFile::Load(save, data, error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace game
