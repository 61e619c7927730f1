#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTest.h"
#include "game/penalty/Hud.h"
#include "game/penalty/MatchScript.h"
#include "game/penalty/PenaltyAnimators.h"
#include "game/pitch/Speeker.h"
#include "game/pitch/StadiumAmbience.h"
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

// The crowd reacts at the stage of the pair that is next: after the second kick of the fourth pair
// (index 3) the pair index is 4 and the reaction already comes from the middle stage, and after the
// second kick of pair 8, from sudden death's single clips. A first kick keeps its pair's stage.
TEST_F(PlayModeScene, TheCrowdReactsAtTheStageOfThePairAfterTheKick) {
    struct Case {
        int pair;
        bool secondOfPair, goal;
        int pairAfter;
    };
    for (const Case c : {Case{3, true, true, 4}, Case{3, false, true, 3}, Case{8, true, false, 9},
                         Case{8, true, true, 9}, Case{0, true, false, 1}}) {
        MatchScript& match = Shootout(false);
        TribunSound* crowd = TribunSound::tribunSound;
        ASSERT_NE(crowd, nullptr);
        match.shootNum = c.pair;
        match.whichTeamUse = c.secondOfPair != match.isPlayerTeam1;
        match.ShootFinished(c.goal, false, false, false);
        EXPECT_EQ(match.shootNum, c.pairAfter);
        const auto [first, last] = TribunSound::ClipRange(c.goal ? 0 : 1, c.pairAfter);
        EXPECT_GE(crowd->tempRndAudioNum, first) << "pair " << c.pair << " goal " << c.goal;
        EXPECT_LE(crowd->tempRndAudioNum, last) << "pair " << c.pair << " goal " << c.goal;
    }
}

// A single penalty gets the same build-up from the stands as a kick of a shoot-out.
TEST_F(PlayModeScene, ASinglePenaltyHasTheCrowdsTensionBeforeTheKick) {
    MatchScript& match = Shootout(false);
    TribunSound* crowd = TribunSound::tribunSound;
    ASSERT_NE(crowd, nullptr);
    crowd->tempRndAudioNum = -1;
    match.isSinglePenalty = true;
    match.CreateCurrentShoot(false);
    const auto [first, last] = TribunSound::ClipRange(2, match.shootNum);
    EXPECT_GE(crowd->tempRndAudioNum, first);
    EXPECT_LE(crowd->tempRndAudioNum, last);
}

// Between two kicks of a shoot-out the picture goes black as the closing shots end, and comes back
// on the next kick; the veil never takes a tap.
TEST_F(PlayModeScene, ThePictureFadesOutBetweenKicksAndBackIn) {
    MatchScript& match = Shootout(false);
    Hud* hud = Hud::hud;
    ASSERT_NE(hud, nullptr);
    match.CreateCurrentShoot(false);
    run->Step(static_cast<int>(60 * PenaltyAnimators::kPreShotSeconds) + 2);  // the taker's walk-in
    ASSERT_FALSE(hud->faded);
    match.ShootFinished(true, false, false, false);
    run->Step(30);
    EXPECT_FALSE(hud->faded) << "dark before the closing shots have been seen";
    StepUntil([&] { return hud->faded; }, 60 * 3);
    ASSERT_TRUE(hud->faded);
    ASSERT_TRUE(hud->fadeImage->activeSelf());
    const engine::Graphic& veil = *hud->fadeImage->GetComponent<engine::Graphic>();
    EXPECT_FALSE(veil.raycastTarget());
    // Fully black for a moment before the next kick clears it.
    float darkest = 0.0f;
    StepUntil(
        [&] {
            if (hud->faded) darkest = std::max(darkest, veil.CurrentTint().w);
            return !hud->faded;
        },
        60 * 3);
    EXPECT_FALSE(hud->faded) << "still dark on the next kick";
    EXPECT_NEAR(darkest, 1.0f, 1e-3f);
    run->Step(static_cast<int>(2 * 60 * Hud::kFadeSeconds));
    EXPECT_FALSE(hud->fadeImage->activeSelf());
}

// The stadium's murmur starts with the scene and goes on while the director puts the stands and
// their sounds away (the taker-order screen, the try-again panel, an advert).
TEST_F(PlayModeScene, TheStadiumMurmursUnderEverything) {
    PlayManager& director = Play(true, false);
    auto* murmur = engine::FindObjectOfType<StadiumAmbience>();
    ASSERT_NE(murmur, nullptr);
    StepUntil([&] { return murmur->source->isPlaying(); }, 60 * 5);
    EXPECT_TRUE(murmur->source->isPlaying());
    EXPECT_TRUE(murmur->source->loop);
    director.ActivateEnvsForPlayMode(false);
    run->Step(60 * 2);
    EXPECT_TRUE(murmur->source->isPlaying());
}

// A button press clicks: one more voice on the mixer as Ready is tapped on the taker-order screen.
TEST_F(PlayModeScene, AButtonPressClicks) {
    Shootout(true);
    engine::AudioMixer& mixer = engine::AudioSystem::Get().Mixer();
    run->Step(1);
    const int before = mixer.ActiveVoiceCount();
    ASSERT_TRUE(engine::UiTest::Click("ReadyButton"));
    run->Step(2);  // the tap's down and up
    EXPECT_EQ(mixer.ActiveVoiceCount(), before + 1);
}

}  // namespace
}  // namespace game::test
