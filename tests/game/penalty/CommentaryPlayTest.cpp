#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/UiTest.h"
#include "game/penalty/MatchScript.h"
#include "game/penalty/PenaltyAnimators.h"
#include "game/pitch/Speeker.h"
#include "game/pitch/TribunManager.h"
#include "game/pitch/TribunSound.h"
#include "tests/game/penalty/PlayModeFixture.h"

namespace game::test {
namespace {

bool Holds(const Speeker::Lines& set, const std::string& line) {
    return std::find(set.begin(), set.end(), line) != set.end();
}

// The shoot-out itself calls the commentator, the crowd and the stands at each kick.
TEST_F(PlayModeScene, TheShootoutTalksToTheCommentatorCrowdAndStands) {
    PlayManager& director = Play(true, false);
    director.BackFromSinglePenaltyMode(false);
    run->Step(2);
    ASSERT_TRUE(engine::UiTest::Click("TryAgainNoButton"));
    run->Step(2);
    ASSERT_TRUE(director.objectsPenalties);
    auto* match = director.objectsPenalties->GetComponentInChildren<MatchScript>(true);
    ASSERT_NE(match, nullptr);
    Speeker* speeker = Speeker::speeker;
    TribunSound* crowd = TribunSound::tribunSound;
    auto* stands = engine::FindObjectOfType<TribunManager>();
    ASSERT_NE(speeker, nullptr);
    ASSERT_NE(crowd, nullptr);
    ASSERT_NE(stands, nullptr);

    match->CreateCurrentShoot(false);
    EXPECT_TRUE(Holds(speeker->preFirstPenalty, speeker->playClip)) << speeker->playClip;
    EXPECT_GE(crowd->tempRndAudioNum, 14);
    EXPECT_LE(crowd->tempRndAudioNum, 15);
    run->Step(static_cast<int>(60 * PenaltyAnimators::kPreShotSeconds) + 2);  // the taker's walk-in
    EXPECT_TRUE(stands->animated->activeSelf());

    match->ShootFinished(true, false, false, false);
    EXPECT_TRUE(Holds(speeker->goalsD, speeker->playClip)) << speeker->playClip;
    EXPECT_GE(crowd->tempRndAudioNum, 3);
    EXPECT_LE(crowd->tempRndAudioNum, 5);
    EXPECT_FALSE(stands->animated->activeSelf());
    EXPECT_TRUE(stands->likeShit->activeSelf());
    EXPECT_NE(EventsText().find("\"event\":\"commentary\""), std::string::npos);
}

}  // namespace
}  // namespace game::test
