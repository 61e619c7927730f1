/*
 * Keeps the match's score and clock on screen, then shows the end panel and pays the reward.
 * SetScoreAndTimeInfos starts the clock, Update advances it, ChangeScore counts goals, and
 * MatchEnd stops it all. The two score fields feed both the running line and the final one. Retry
 * and advert buttons are passed to the play manager, while MeQuickReward adds the doubled part of
 * a prize.
 */
#include "game/penalty/HudPlayManager.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Events.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Counters.h"
#include "game/core/GameManager.h"
#include "game/core/TeamsScriptable.h"
#include "game/frontend/RateUs.h"
#include "game/penalty/Hud.h"
#include "game/penalty/MatchScript.h"
#include "game/penalty/PlayManager.h"
#include "game/penalty/ScoreManager.h"
#include "game/ui/FlagGraphic.h"
#include "game/ui/ScorePop.h"
#include "game/ui/UiKit.h"

namespace game {

using UiKit::Show;
using UiKit::Write;

// Rounds each part to a whole number and pads it to two digits: 12 and 7.4 give "12:07".
std::string HudPlayManager::ClockText(float minutes, float seconds) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02.0f:%02.0f", std::nearbyint(minutes), std::nearbyint(seconds));
    return buffer;
}

void HudPlayManager::Update() {
    // The rating prompt is asked alone: the end panel waits under it rather than peek out.
    if (matchEnded) Show(matchEndP, !engine::FindObjectOfType<RateUs>());
    // False until the match details are set and again after MatchEnd, which freezes the clock.
    if (!isTimeActive) return;
    timeSeconds += engine::Time::deltaTime();
    // Rolling over just past 59 keeps the rounded text from ever reading 60.
    if (timeSeconds > 59.0f) {
        timeSeconds = 0.0f;
        timeMinutes += 1.0f;
    }
    Write(timeT, ClockText(timeMinutes, timeSeconds));
}

void HudPlayManager::ShowScore() {
    Write(scoreT, std::to_string(t1Score) + " - " + std::to_string(t2Score));
}

void HudPlayManager::SetScoreAndTimeInfos(int timeMin, int t1Scor, int t2Scor, const std::string& t1Name,
                                          const std::string& t2Name, const engine::Vector4& t1c,
                                          const engine::Vector4& t2c) {
    timeMinutes = static_cast<float>(timeMin);
    // Only whole minutes are handed in, so the seconds are drawn at random.
    timeSeconds = static_cast<float>(engine::Random::Range(0, 50));
    t1Score = t1Scor;
    t2Score = t2Scor;
    ShowScore();
    Write(t1NameT, t1Name);
    Write(t2NameT, t2Name);
    if (t1ColorImg) t1ColorImg->SetColor(t1c);
    if (t2ColorImg) t2ColorImg->SetColor(t2c);
    Write(timeT, ClockText(timeMinutes, timeSeconds));
    // From here on Update runs the clock.
    isTimeActive = true;
    Show(scorePanel, true);
}

void HudPlayManager::ChangeScore(bool ist1) {
    (ist1 ? t1Score : t2Score) += 1;
    // The new text is written before the pop plays, so the animation carries the new score.
    ShowScore();
    if (scoreT)
        if (auto* pop = scoreT->GetComponent<ScorePop>()) pop->Play();
}

void HudPlayManager::DisableScorePanel() {
    Show(scorePanel, false);
}
void HudPlayManager::ShowTryAgain() {
    Show(tryAgainP, true);
}
void HudPlayManager::HideTryAgain() {
    Show(tryAgainP, false);
}
void HudPlayManager::ShowCurtain(bool shown) {
    Show(curtain, shown);
}

// The retry is not granted here: the play manager is asked for an advert tagged with the retry
// reward.
void HudPlayManager::TryAgainYesButton() {
    if (PlayManager::playManager) PlayManager::playManager->ShowRewardAd(kTryAgainReward);
}

void HudPlayManager::TryAgainNoButton() {
    if (PlayManager::playManager) PlayManager::playManager->TryAgainNoButtonClicked();
}

void HudPlayManager::EmitReward(int gem, int exp) {
    engine::Events::Emit({{"event", "reward"}, {"gem", gem}, {"exp", exp}});
}

// Takes 1 for a win and 2 for a loss; other values count as a draw. A draw pays nothing and sends
// no reward event, but the match_end event and the save happen for all three.
void HudPlayManager::MatchEnd(int resultN) {
    GameManager* gm = GameManager::manager;
    // Called before the panel is shown, so that a rating prompt it opens is found by the check
    // below.
    if (gm) gm->RatePanel();
    Show(scorePanel, false);
    isTimeActive = false;
    // Update takes over from here and shows the panel once no rating prompt is left.
    matchEnded = true;
    Show(matchEndP, !engine::FindObjectOfType<RateUs>());
    Show(quickMatchEarnsP, gm && gm->isItQuickMatch);
    ShowFinalScore();
    // Only what was paid can be doubled: a loss or a draw pays no gems, a draw no experience.
    Show(meqGBut, resultN == 1);
    Show(meqEBut, resultN == 1 || resultN == 2);
    engine::Events::Emit({{"event", "match_end"}, {"result", resultN}});
    if (resultN == 1) {
        Write(matchEndT, "You Win");
        Write(meqG, std::to_string(kWinGems));
        Write(meqE, std::to_string(kWinExp));
        // The manager is credited before the save at the end, so the reward is stored with it.
        if (gm) gm->EarnMatchReward(kWinGems, kWinExp);
        EmitReward(kWinGems, kWinExp);
    } else if (resultN == 2) {
        Write(matchEndT, "You Lose");
        Write(meqG, "0");
        Write(meqE, std::to_string(kLossExp));
        if (gm) gm->EarnMatchReward(0, kLossExp);
        EmitReward(0, kLossExp);
    } else {
        Write(matchEndT, "Draw");
    }
    if (gm) gm->Save();
}

namespace {

// Draws nothing if the flag or the team record is missing; a flag without a rectangle is drawn at
// 60 by 40.
void PaintFlag(const engine::Ref<FlagGraphic>& flag, const TeamsScriptable* team) {
    if (!flag || !team) return;
    const auto* rect = flag->GetComponent<engine::RectTransform>();
    flag->SetDesign(team->flagImage, rect ? rect->sizeDelta() : engine::Vector2(60.0f, 40.0f));
}

}  // namespace

void HudPlayManager::ShowFinalScore() {
    Write(matchEndScoreT, std::to_string(t1Score) + " - " + std::to_string(t2Score));
    GameManager* gm = GameManager::manager;
    PlayManager* director = PlayManager::playManager;
    // Flags need the manager for the team ids and the play manager for their records; without
    // either, the score still appears.
    if (gm && director) {
        PaintFlag(matchEndT1Flag, director->Record(gm->playingTeam1).get());
        PaintFlag(matchEndT2Flag, director->Record(gm->playingTeam2).get());
    }
    // A shoot-out's goals, home side first like the score (the shoot-out counts the player's first).
    const MatchScript* shootout = Hud::hud ? Hud::hud->matchScript.Get() : nullptr;
    // A single penalty is part of the match and has no tally of its own, so only a full shoot-out
    // with a score manager gets the extra line.
    const bool shown = shootout && !shootout->isSinglePenalty && shootout->scoreManager;
    if (shown) {
        const int player = shootout->scoreManager->team1Score;
        const int opponent = shootout->scoreManager->team2Score;
        const bool playerHome = shootout->isPlayerTeam1;
        // Swaps the tally when the player is away: player 4, opponent 3 reads "Penalties 3 - 4",
        // matching the order of the main score.
        Write(matchEndShootoutT, "Penalties " + std::to_string(playerHome ? player : opponent) + " - " +
                                     std::to_string(playerHome ? opponent : player));
    }
    // Also hides the line when there was no shoot-out, in case it is active in the scene.
    if (matchEndShootoutT) matchEndShootoutT->gameObject().SetActive(shown);
}

void HudPlayManager::ShowRewardAds(int rewNum) {
    if (PlayManager::playManager) PlayManager::playManager->ShowRewardAd(rewNum);
}

// Grants what one advert has earned. An unknown number pays nothing, though the save still runs.
void HudPlayManager::MeQuickReward(int rNum) {
    GameManager* gm = GameManager::manager;
    if (rNum == kDoubleExpReward) {
        Write(meqE, std::to_string(2 * kWinExp));
        Show(meqEBut, false);
        if (gm) Counters::AddTo(gm->exp, kWinExp);
        EmitReward(0, kWinExp);
    } else if (rNum == kDoubleGemsReward) {
        // The button goes so the gems cannot be doubled twice. MatchEnd has already paid kWinGems,
        // so just one more share is added, while the label shows the total.
        Show(meqGBut, false);
        Write(meqG, std::to_string(2 * kWinGems));
        if (gm) Counters::AddTo(gm->gem, kWinGems);
        EmitReward(kWinGems, 0);
    }
    if (gm) gm->Save();
}

void HudPlayManager::MatchEndExitButton() {
    GameManager* gm = GameManager::manager;
    if (!gm) return;
    // A quick match returns to the main menu; any other goes to the hub scene the manager names.
    gm->LoadSceneWithName(gm->isItQuickMatch ? "MainMenu" : gm->HubSceneName());
}

}  // namespace game
