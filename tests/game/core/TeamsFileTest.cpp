/*
 * Breaks a private copy of the shipped team files in many ways and checks what TeamsFile::Load
 * makes of it. An unusable teams file must give an error and no teams, while a bad field, team or
 * squad must be replaced or mended with a warning and leave the rest of the data intact. Tests
 * edit either the parsed teams, which the fixture's Load() writes back before loading, or the
 * files on disk, after which they call TeamsFile::Load directly. Mentions() then searches the
 * warnings for the expected words.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/AssetPath.h"
#include "engine/core/Log.h"
#include "game/core/TeamsFile.h"
#include "tests/BadDataFiles.h"
#include "tests/game/core/TempFolder.h"

namespace game {
namespace {

using nlohmann::json;

// A copy of the shipped team files that a test may break.
class TeamsFileLoad : public ::testing::Test {
protected:
    // The log is silenced because these tests provoke warnings on purpose. The copy is recursive
    // so that the squads folder comes along with teams.json, and edits never touch the shipped
    // files.
    TeamsFileLoad() {
        engine::Log::SetQuiet(true);
        const std::filesystem::path shipped =
            std::filesystem::path(engine::AssetPath::Resolve(TeamsFile::kRelativePath)).parent_path();
        std::filesystem::copy(shipped, folder.path, std::filesystem::copy_options::recursive);
        teamsFile = folder.path / "teams.json";
        teams = Read(teamsFile);
    }
    // The quiet switch is global, so it must be turned off again or later tests would run without
    // their log.
    ~TeamsFileLoad() override { engine::Log::SetQuiet(false); }

    // Meant for well-formed files only: json::parse throws on a syntax error, which would end the
    // test.
    static json Read(const std::filesystem::path& file) {
        std::ifstream in(file);
        return json::parse(in);
    }
    // Replaces the whole file. The stream closes when the function returns, so the text is on its
    // way to disk before a loader opens the file.
    static void Write(const std::filesystem::path& file, const std::string& text) {
        std::ofstream out(file, std::ios::trunc);
        out << text;
    }
    std::filesystem::path SquadFile(const std::string& shortName) const {
        return folder.path / "squads" / (shortName + ".json");
    }
    // Writes back the (edited) teams and loads them.
    TeamsFile::Result Load() {
        Write(teamsFile, teams.dump());
        return TeamsFile::Load(teamsFile);
    }
    // Looks for a part of a warning, so tests pin down the telling words and not the full sentence
    // or its place in the list.
    static bool Mentions(const TeamsFile::Result& r, const std::string& text) {
        for (const auto& w : r.warnings) {
            if (w.find(text) != std::string::npos) return true;
        }
        return false;
    }

    // Removes the copied files when the fixture is destroyed, after each test, so one test's
    // damage never reaches the next.
    test::TempFolder folder;
    std::filesystem::path teamsFile;
    json teams;
};

TEST_F(TeamsFileLoad, AnUnreadableTeamsFileIsAnErrorNamingTheFile) {
    // One unusable teams file and the words its error must contain.
    struct Case {
        const char* name;
        std::string contents;  // empty: no file at all
        const char* says;
    };
    const Case cases[] = {
        {"missing", "", "cannot be read"},
        {"not JSON", "{\"teams\": [1, 2,", "not valid JSON"},
        {"no team list", "{\"teams\": 3}", "needs a \"teams\" list"},
        {"a list, not an object", "[]", "needs a \"teams\" list"},
        {"too few teams", "{\"teams\": [{}, {}]}", "has 2 teams; the tournament needs 37"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case without a file, which is all that the "missing" case needs, and keeps
        // the text of the previous case from being read again.
        std::filesystem::remove(teamsFile);
        if (!c.contents.empty()) Write(teamsFile, c.contents);
        // Calls the loader itself, since the fixture's Load() would first write good teams over
        // the broken text.
        const TeamsFile::Result r = TeamsFile::Load(teamsFile);
        EXPECT_FALSE(r.Ok());
        EXPECT_TRUE(r.teams.empty());
        EXPECT_NE(r.error.find(teamsFile.string()), std::string::npos) << r.error;
        EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
    }
}

TEST_F(TeamsFileLoad, EveryKindOfBadTeamsOrSquadFileIsReportedNotACrash) {
    // The good texts are read before anything is broken, because both files are deleted and
    // rewritten in every round.
    const std::string goodTeams = testdata::ReadText(teamsFile);
    const std::filesystem::path squad = SquadFile(teams["teams"][4]["flagNameShort"].get<std::string>());
    const std::string goodSquad = testdata::ReadText(squad);
    for (const testdata::BadDataFile& bad : testdata::BadDataFiles()) {
        SCOPED_TRACE(bad.kind);
        // remove_all also clears a folder standing at that path and does not mind if nothing is
        // there, so each round starts from an empty place.
        std::filesystem::remove_all(teamsFile);
        // A kind whose make() returns false is skipped here, and likewise for the squad below.
        if (bad.make(teamsFile, goodTeams)) {
            const TeamsFile::Result r = TeamsFile::Load(teamsFile);
            // Values of the wrong type are each replaced by a default; anything else is no teams file.
            EXPECT_TRUE(r.Ok() ? r.teams.size() == TeamsFile::kTeamCount : r.teams.empty()) << r.error;
            if (!r.Ok()) {
                EXPECT_NE(r.error.find(teamsFile.string()), std::string::npos) << r.error;
            }
        }
        // The teams file is made good again before the squad is broken, so the second half of the
        // round tests the squad fault by itself.
        std::filesystem::remove_all(teamsFile);
        Write(teamsFile, goodTeams);
        std::filesystem::remove_all(squad);
        if (!bad.make(squad, goodSquad)) continue;
        const TeamsFile::Result r = TeamsFile::Load(teamsFile);
        ASSERT_TRUE(r.Ok()) << "one bad squad never stops the game: " << r.error;
        // Even with its squad file unusable, team 4 must field a full set of outfield players, and
        // the warning must name that squad's file.
        EXPECT_EQ(r.teams[4]->squad->shooters.size(), static_cast<size_t>(SquadData::kOutfieldSize));
        EXPECT_TRUE(Mentions(r, squad.filename().string()));
        std::filesystem::remove_all(squad);
        Write(squad, goodSquad);
    }
}

TEST_F(TeamsFileLoad, BadTeamFieldsAreDefaultedWithAWarningAndTheOthersKept) {
    // Each line spoils the team in another way: a wrong type, a value out of range, a number that
    // disagrees with the position, a list that is too short, and a flag with an unknown pattern
    // and an unreadable colour.
    json& bad = teams["teams"][5];
    bad["overall"] = "strong";
    bad["exp"] = 250;
    bad["teamNum"] = 9;
    bad["groupOppos"] = json::array({1, 2});
    bad["flag"] = {{"pattern", "stars"}, {"colors", json::array({"#zzzzzz"})}};
    teams["teams"][6] = 42;
    const TeamsFile::Result r = Load();
    ASSERT_TRUE(r.Ok()) << r.error;
    ASSERT_EQ(r.teams.size(), 37u);
    const TeamsScriptable& t = *r.teams[5];
    // A value of the wrong type falls back to the default of 70, whereas a number out of range is
    // pulled to the nearest limit: 250 becomes 99.
    EXPECT_EQ(t.overall, 70);
    EXPECT_EQ(t.exp, 99);
    // The place in the list decides the number; the 9 in the file is not taken over.
    EXPECT_EQ(t.teamNum, 5);
    // A list of the wrong length is replaced as a whole: {1, 2} becomes three zeros and is not
    // padded to {1, 2, 0}.
    EXPECT_EQ(t.groupOppos, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(t.flagImage.pattern, FlagDesign::Pattern::HorizontalStripes);
    // The single unreadable colour is not kept; the flag ends up with the two colours that any
    // pattern needs.
    EXPECT_EQ(t.flagImage.colors.size(), 2u);
    EXPECT_EQ(t.squad->shooters.size(), 16u);  // its own squad still loads
    EXPECT_TRUE(Mentions(r, "teams[5]: 'overall' is not a whole number"));
    EXPECT_TRUE(Mentions(r, "'exp' 250 is outside 1 to 99"));
    EXPECT_TRUE(Mentions(r, "unknown pattern 'stars'"));
    // A team that is not even an object becomes a stand-in with its own number.
    EXPECT_EQ(r.teams[6]->teamNum, 6);
    EXPECT_EQ(r.teams[6]->squad->shooters.size(), 16u);
    EXPECT_TRUE(Mentions(r, "teams[6]: not an object"));
    // The neighbours are untouched.
    EXPECT_EQ(r.teams[4]->flagName, teams["teams"][4]["flagName"].get<std::string>());
    EXPECT_EQ(r.teams[7]->overall, teams["teams"][7]["overall"].get<int>());
}

TEST_F(TeamsFileLoad, AShortNameThatIsNotThreeCapitalsNeverReachesAPath) {
    // The short name names the squad file; anything else could point outside the squads folder.
    Write(folder.path / "evil.json", "{}");
    // Joined to the squads folder with ".json" added, this name would lead to the evil.json just
    // written beside teams.json.
    teams["teams"][3]["flagNameShort"] = "../evil";
    const TeamsFile::Result r = Load();
    ASSERT_TRUE(r.Ok());
    // The replacement is itself three capital letters, so it keeps the rule that the original
    // broke.
    EXPECT_EQ(r.teams[3]->flagNameShort, "TAD");
    EXPECT_TRUE(Mentions(r, "is not three capital letters"));
    EXPECT_EQ(r.teams[3]->squad->shooters.size(), 16u);
    // The first name has the right length but wrong characters, the second the right characters
    // but one too many, so both halves of the rule are tested.
    EXPECT_FALSE(TeamsFile::IsValidShortName("ab/"));
    EXPECT_FALSE(TeamsFile::IsValidShortName("ABCD"));
    EXPECT_TRUE(TeamsFile::IsValidShortName("XYZ"));
}

TEST_F(TeamsFileLoad, AMissingOrBrokenSquadBecomesAStandInSquad) {
    const std::string missing = teams["teams"][0]["flagNameShort"];
    const std::string broken = teams["teams"][1]["flagNameShort"];
    std::filesystem::remove(SquadFile(missing));
    // Text that stops in the middle of a list, as in a file that was cut short; the squad removed
    // above covers the other case, no file at all.
    Write(SquadFile(broken), "{\"shooters\": [");
    const TeamsFile::Result r = TeamsFile::Load(teamsFile);
    ASSERT_TRUE(r.Ok());
    for (int team : {0, 1}) {
        const SquadData& squad = *r.teams[static_cast<size_t>(team)]->squad;
        ASSERT_EQ(squad.shooters.size(), 16u);
        ASSERT_TRUE(squad.keeper && squad.keeper2);
        std::set<int> numbers{squad.keeper->num, squad.keeper2->num};
        for (const auto& s : squad.shooters) numbers.insert(s->num);
        EXPECT_EQ(numbers.size(), 18u);
    }
    EXPECT_TRUE(Mentions(r, missing + ".json: cannot be read"));
    EXPECT_TRUE(Mentions(r, broken + ".json: is not valid JSON"));
    // One line per broken squad, not one per missing field.
    EXPECT_EQ(r.warnings.size(), 2u);
}

TEST_F(TeamsFileLoad, SquadFaultsAreMendedFootballerByFootballer) {
    const std::string shortName = teams["teams"][2]["flagNameShort"];
    json squad = Read(SquadFile(shortName));
    squad["shooters"][1]["num"] = squad["shooters"][0]["num"];  // a repeated shirt number
    squad["shooters"][2]["penaltyPower"] = 35.0;
    squad["shooters"][3] = "nobody";
    // Dropping the last of the 16 leaves 15 and does not shift the entries edited above, so
    // shooters[3] in the expected warning is still the right one.
    squad["shooters"].erase(15);
    squad["keepers"].erase(1);
    squad["formationSortNum"] = 12;
    Write(SquadFile(shortName), squad.dump());
    const TeamsFile::Result r = TeamsFile::Load(teamsFile);
    ASSERT_TRUE(r.Ok());
    const SquadData& s = *r.teams[2]->squad;
    ASSERT_EQ(s.shooters.size(), 16u);
    // Numbers out of range are pulled to the nearest limit: a penaltyPower of 35 becomes 20, and
    // formation 12 becomes 8.
    EXPECT_FLOAT_EQ(s.shooters[2]->penaltyPower, 20.0f);
    EXPECT_EQ(s.formationSortNum, 8);
    ASSERT_TRUE(s.keeper2);
    // The footballer added for the erased second keeper must be a keeper too, not an outfield
    // player.
    EXPECT_TRUE(s.keeper2->isKeeper);
    // The repeated number, the entry that was no object and the two missing footballers all had to
    // be given numbers, and none may clash with those already worn.
    std::set<int> numbers{s.keeper->num, s.keeper2->num};
    for (const auto& f : s.shooters) numbers.insert(f->num);
    EXPECT_EQ(numbers.size(), 18u);
    EXPECT_TRUE(Mentions(r, "is taken; using"));
    EXPECT_TRUE(Mentions(r, "shooters[3]: not an object"));
    EXPECT_TRUE(Mentions(r, "'shooters' has 15 footballers, not 16"));
    EXPECT_TRUE(Mentions(r, "'keepers' has 1 footballers, not 2"));
    EXPECT_TRUE(Mentions(r, "'penaltyPower' 35 is outside 0 to 20"));
}

TEST_F(TeamsFileLoad, KeeperSkillsFollowTheRatingUnlessTheSquadGivesThem) {
    const std::string shortName = teams["teams"][4]["flagNameShort"];
    json squad = Read(SquadFile(shortName));
    squad["keepers"][0]["overall"] = 75;
    // With both skills erased, the first keeper's must be worked out from his rating.
    squad["keepers"][0].erase("jumpingReach");
    squad["keepers"][0].erase("reflexes");
    squad["keepers"][1]["overall"] = 60;
    // A skill given in the file wins over the rating of 60. The 31 below is given too, so it is
    // cut to the limit of 20 and not replaced by a figure from the rating.
    squad["keepers"][1]["jumpingReach"] = 17.5;
    squad["keepers"][1]["reflexes"] = 31.0;
    Write(SquadFile(shortName), squad.dump());
    const TeamsFile::Result r = TeamsFile::Load(teamsFile);
    ASSERT_TRUE(r.Ok());
    const SquadData& s = *r.teams[4]->squad;
    // A rating of 75 is an average keeper: 10 of 20.
    EXPECT_FLOAT_EQ(s.keeper->jumpingReach, 10.0f);
    EXPECT_FLOAT_EQ(s.keeper->reflexes, 10.0f);
    EXPECT_FLOAT_EQ(s.keeper2->jumpingReach, 17.5f);
    EXPECT_FLOAT_EQ(s.keeper2->reflexes, 20.0f);
    EXPECT_TRUE(Mentions(r, "'reflexes' 31 is outside 0 to 20"));
}

}  // namespace
}  // namespace game
