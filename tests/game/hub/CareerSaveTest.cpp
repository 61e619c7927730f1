// What a career writes to the save file: the start of a new one, titles of every team, and the
// sound switches the hub's settings turn.
#include <gtest/gtest.h>

#include "HubFixture.h"
#include "engine/audio/AudioSystem.h"
#include "game/core/GsWorld.h"
#include "game/core/TeamsScriptable.h"

namespace game::test {
namespace {

class CareerSave : public HubFixture {};

TEST_F(CareerSave, ANewCareerIsSavedWholeBeforeTheHubOpens) {
    // An old career far along, then a new one started with another team.
    save.selectedCountry = 3;
    save.currentRound = 9;
    save.cash = 5000;
    save.continueTour = false;
    save.grp = PlayerData::Grid(8, std::vector<std::int32_t>(4, 5));
    Launch();
    const auto& team = Gm().career.teams[1];
    Gm().selectedCountry = 1;
    Gm().NewGame(*team->squad);
    // Quit before the hub's own first save: what is on the disk is the new career, whole.
    const PlayerData saved = SavedNow();
    EXPECT_EQ(saved.selectedCountry, 1);
    EXPECT_EQ(saved.currentRound, 0);
    EXPECT_EQ(saved.cash, 1000);
    EXPECT_TRUE(saved.continueTour);
    EXPECT_EQ(saved.grp[3][1], 0) << "the tournament starts again";
    EXPECT_EQ(saved.grp[0][0], 23);
}

TEST_F(CareerSave, EveryTeamKeepsItsTitles) {
    Launch();
    Gm().AddTitle(4);
    Gm().Save();
    EXPECT_EQ(SavedNow().champions.size(), 36u) << "the file keeps its 36 rows while team 36 has no title";
    Gm().AddTitle(36);
    Gm().AddTitle(36);
    Gm().AddTitle(37);  // no such team: nothing is written anywhere
    Gm().Save();
    const PlayerData saved = SavedNow();
    ASSERT_EQ(saved.champions.size(), 37u);
    EXPECT_EQ(saved.champions[36][0], 2);
    EXPECT_EQ(saved.champions[4][0], 1);
    Restart();
    EXPECT_EQ(Gm().champions[36][0], 2) << "read back after a restart";
    EXPECT_EQ(Gm().buyedFlags.size(), 36u);
}

TEST_F(CareerSave, SoundSwitchesStartOnAndReachTheMixer) {
    LaunchHub();
    EXPECT_TRUE(Gm().soundOn);
    EXPECT_TRUE(Gm().fxOn);
    Tap("SettingsButton");
    Tap("MusicOffButton");
    run->Step(2);
    EXPECT_FALSE(Gm().soundOn);
    engine::AudioSystem& audio = engine::AudioSystem::Get();
    EXPECT_FLOAT_EQ(audio.GroupVolume(engine::AudioGroup::Music), 0.0f);
    EXPECT_FLOAT_EQ(audio.GroupVolume(engine::AudioGroup::Effects), 1.0f);
    Tap("EffectsOffButton");
    Tap("MusicOnButton");
    run->Step(2);
    EXPECT_FLOAT_EQ(audio.GroupVolume(engine::AudioGroup::Music), 1.0f);
    EXPECT_FLOAT_EQ(audio.GroupVolume(engine::AudioGroup::Effects), 0.0f);
}

}  // namespace
}  // namespace game::test
