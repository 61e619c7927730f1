// Our save file against the framework's own BinaryFormatter (Mono), both ways.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "game/core/PlayerDataFile.h"
#include "tests/game/core/PlayerDataSamples.h"
#include "tests/game/core/TempFolder.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using test::PlayerDataSamples;

#if defined(ST_SAVE_PEER) && defined(ST_MONO)
constexpr const char* kPeer = ST_SAVE_PEER;
constexpr const char* kMono = ST_MONO;
#else
constexpr const char* kPeer = "";
constexpr const char* kMono = "";
#endif

// Wraps a string for the shell in single quotes. A quote inside closes the string, adds an escaped
// quote and opens it again: it's becomes 'it'\''s'.
std::string Quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

class PlayerDataPeer : public testing::Test {
protected:
    void SetUp() override {
        // A skip raised in SetUp also keeps the test body from running, so the tests below can
        // count on the peer being there. The exists check covers a peer deleted since the build
        // was configured.
        if (std::string(kPeer).empty() || !fs::exists(kPeer)) {
            GTEST_SKIP() << "mcs and mono were not found when the build was configured; install mono-mcs and "
                            "mono-runtime to check the save file against a real BinaryFormatter";
        }
    }

    // Runs the peer; returns its exit code and fills `output` with what it printed.
    int Peer(const std::string& arguments, std::string& output) {
        // A zone away from UTC shows up any local-time conversion of the dates.
        const std::string command =
            "TZ=Asia/Tokyo " + Quoted(kMono) + " " + Quoted(kPeer) + " " + arguments + " 2>&1";
        // The command goes through a shell and the arguments are pasted in as they are, so callers
        // must pass paths through Quoted. Error output is merged in, which lets a failed assertion
        // print the peer's own complaint.
        std::FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return -1;
        output.clear();
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
        // Called only after reading to the end of the output; closing earlier could cut the peer
        // off while it is still writing.
        const int status = ::pclose(pipe);
        // The status is a packed wait status, not an exit code. A shell killed by a signal gives
        // -1, which no caller takes for success.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::vector<std::uint8_t> Bytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    test::TempFolder folder;
};

TEST_F(PlayerDataPeer, BinaryFormatterReadsOurFileWithEveryField) {
    const fs::path ours = PlayerDataFile::PathIn(folder.path);
    std::string error;
    ASSERT_TRUE(PlayerDataFile::Save(ours, PlayerDataSamples::Filled(), error)) << error;
    std::string dump;
    ASSERT_EQ(Peer("dump " + Quoted(ours.string()), dump), 0) << dump;
    // An exact match on the whole output, so a stray warning from the peer fails the test as
    // surely as a wrong field.
    EXPECT_EQ(dump, PlayerDataSamples::Dump(PlayerDataSamples::Filled()));
}

TEST_F(PlayerDataPeer, WeReadBinaryFormattersFileWithEveryField) {
    const fs::path values = folder.path / "values.txt";
    const fs::path theirs = folder.path / "theirs.dat";
    // The unnamed stream closes at the end of this statement, so the values are fully written
    // before the peer opens the file.
    std::ofstream(values) << PlayerDataSamples::Dump(PlayerDataSamples::Filled());
    std::string output;
    ASSERT_EQ(Peer("write " + Quoted(values.string()) + " " + Quoted(theirs.string()), output), 0) << output;

    PlayerData read;
    std::string error;
    ASSERT_TRUE(PlayerDataFile::Load(theirs, read, error)) << error;
    EXPECT_EQ(PlayerDataSamples::Dump(read), PlayerDataSamples::Dump(PlayerDataSamples::Filled()));

    // Same record, same bytes: our writer lays the graph out as the framework does.
    EXPECT_EQ(PlayerDataSamples::Filled().Serialize(), Bytes(theirs));
}

TEST_F(PlayerDataPeer, ATitleOfTeam36IsReadBothWays) {
    // Team 36's titles take a 37th row of the champions grid, which the framework reads as it is.
    PlayerData record = PlayerDataSamples::Filled();
    // The sample grid has 36 rows of one column. The new row must also be one wide, or the grid
    // would be ragged and Save would refuse it.
    record.champions.push_back({2});
    const fs::path ours = PlayerDataFile::PathIn(folder.path);
    std::string error;
    ASSERT_TRUE(PlayerDataFile::Save(ours, record, error)) << error;
    std::string dump;
    ASSERT_EQ(Peer("dump " + Quoted(ours.string()), dump), 0) << dump;
    EXPECT_EQ(dump, PlayerDataSamples::Dump(record));

    const fs::path values = folder.path / "values.txt";
    const fs::path theirs = folder.path / "theirs.dat";
    // Feeds the peer's own dump back to it as input, so this has to come before the next call,
    // which replaces the contents of dump.
    std::ofstream(values) << dump;
    ASSERT_EQ(Peer("write " + Quoted(values.string()) + " " + Quoted(theirs.string()), dump), 0) << dump;
    PlayerData read;
    ASSERT_TRUE(PlayerDataFile::Load(theirs, read, error)) << error;
    EXPECT_EQ(read.champions, record.champions);
}

TEST_F(PlayerDataPeer, WeReadAFreshFrameworkRecordWithItsNullArray) {
    const fs::path theirs = folder.path / "fresh.dat";
    std::string output;
    ASSERT_EQ(Peer("defaults " + Quoted(theirs.string()), output), 0) << output;
    // Filled beforehand, so an array that Load left alone on meeting a null would keep its sample
    // values and differ from the defaults.
    PlayerData read = PlayerDataSamples::Filled();
    std::string error;
    ASSERT_TRUE(PlayerDataFile::Load(theirs, read, error)) << error;
    EXPECT_EQ(read, PlayerData());
}

}  // namespace
}  // namespace game
