#include "game/penalty/HudPlayManager.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Events.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Counters.h"
#include "game/core/GameManager.h"
#include "game/penalty/PlayManager.h"
#include "game/ui/UiKit.h"

namespace game {

using UiKit::Show;
using UiKit::Write;

std::string HudPlayManager::ClockText(float minutes, float seconds) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02.0f:%02.0f", std::nearbyint(minutes), std::nearbyint(seconds));
    return buffer;
}

void HudPlayManager::Update() {
    if (!isTimeActive) return;
    timeSeconds += engine::Time::deltaTime();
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
    timeSeconds = static_cast<float>(engine::Random::Range(0, 50));
    t1Score = t1Scor;
    t2Score = t2Scor;
    ShowScore();
    Write(t1NameT, t1Name);
    Write(t2NameT, t2Name);
    if (t1ColorImg) t1ColorImg->color = t1c;
    if (t2ColorImg) t2ColorImg->color = t2c;
    Write(timeT, ClockText(timeMinutes, timeSeconds));
    isTimeActive = true;
    Show(scorePanel, true);
}

void HudPlayManager::ChangeScore(bool ist1) {
    (ist1 ? t1Score : t2Score) += 1;
    ShowScore();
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

void HudPlayManager::TryAgainYesButton() {
    if (PlayManager::playManager) PlayManager::playManager->ShowRewardAd(kTryAgainReward);
}

void HudPlayManager::TryAgainNoButton() {
    if (PlayManager::playManager) PlayManager::playManager->TryAgainNoButtonClicked();
}

void HudPlayManager::EmitReward(int gem, int exp) {
    engine::Events::Emit({{"event", "reward"}, {"gem", gem}, {"exp", exp}});
}

void HudPlayManager::MatchEnd(int resultN) {
    GameManager* gm = GameManager::manager;
    if (gm) gm->RatePanel();
    Show(scorePanel, false);
    isTimeActive = false;
    Show(matchEndP, true);
    Show(quickMatchEarnsP, gm && gm->isItQuickMatch);
    engine::Events::Emit({{"event", "match_end"}, {"result", resultN}});
    if (resultN == 1) {
        Write(matchEndT, "You Win");
        Write(meqG, std::to_string(kWinGems));
        Write(meqE, std::to_string(kWinExp));
        if (gm) {
            Counters::AddTo(gm->gem, kWinGems);
            Counters::AddTo(gm->exp, kWinExp);
        }
        EmitReward(kWinGems, kWinExp);
    } else if (resultN == 2) {
        Write(matchEndT, "You Lose");
        Write(meqG, "0");
        Write(meqE, std::to_string(kLossExp));
        if (gm) Counters::AddTo(gm->exp, kLossExp);
        EmitReward(0, kLossExp);
    } else {
        Write(matchEndT, "Draw");
    }
    if (gm) gm->Save();
}

void HudPlayManager::ShowRewardAds(int rewNum) {
    if (PlayManager::playManager) PlayManager::playManager->ShowRewardAd(rewNum);
}

void HudPlayManager::MeQuickReward(int rNum) {
    GameManager* gm = GameManager::manager;
    if (rNum == kDoubleExpReward) {
        Write(meqE, std::to_string(2 * kWinExp));
        Show(meqEBut, false);
        if (gm) Counters::AddTo(gm->exp, kWinExp);
        EmitReward(0, kWinExp);
    } else if (rNum == kDoubleGemsReward) {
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
    gm->LoadSceneWithName(gm->isItQuickMatch ? "MainMenu" : "Loadout");
}

}  // namespace game
