/*
 * Keeps the shoot-out table. Each kick colours an icon, updates the score and asks ShootoutRule
 * whether the contest is decided; a decision goes to the penalty screen or directly to the match
 * script. The first kick fixes the opening side, which then determines the icon rows, the order of
 * the scores and the rule's input.
 */
#include "game/penalty/ScoreManager.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/penalty/Hud.h"
#include "game/penalty/MatchScript.h"
#include "game/pitch/ShootoutRule.h"

namespace game {

namespace {
const engine::Vector4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

void ShowRow(const ScoreManager::IconRow& row, bool visible) {
    for (const auto& icon : row) {
        if (icon) icon->gameObject().SetActive(visible);
    }
}

void PaintRow(const ScoreManager::IconRow& row, const engine::Vector4& colour) {
    for (const auto& icon : row) {
        if (icon) icon->SetColor(colour);
    }
}
}  // namespace

void ScoreManager::GiveColourstoBalls(bool isGoal, bool whichTeam) {
    // Runs for the first kick only. If team 2 opens, the away rows replace the default ones.
    if (!firstTime) {
        firstTime = true;
        t1FirstUser = whichTeam;
        if (!t1FirstUser) {
            ShowRow(t1GoalIcon, false);
            ShowRow(t2GoalIcon, false);
            ShowRow(t1GoalIconAway, true);
            ShowRow(t2GoalIconAway, true);
        }
    }
    const IconRow& row =
        whichTeam ? (t1FirstUser ? t1GoalIcon : t1GoalIconAway) : (t1FirstUser ? t2GoalIcon : t2GoalIconAway);
    int& iconNum = whichTeam ? t1IconNum : t2IconNum;
    if (isGoal) (whichTeam ? team1Score : team2Score) += 1;
    if (iconNum >= 0 && iconNum < kIcons && row[static_cast<size_t>(iconNum)]) {
        row[static_cast<size_t>(iconNum)]->SetColor(isGoal ? green : red);
    }
    // Rows are cleared only after the second side fills its last icon, so both sides start the
    // next set together.
    const bool kicksSecond = whichTeam != t1FirstUser;
    const bool rowFull = iconNum == kIcons - 1;
    ++iconNum;
    if (kicksSecond && rowFull) ResetRows();

    ++totalShoot;
    // The opening side is written first: if team 2 opened and leads 2 to 1, the texts read 2 and
    // 1.
    const int firstScore = t1FirstUser ? team1Score : team2Score;
    const int secondScore = t1FirstUser ? team2Score : team1Score;
    if (team1ScoreText) team1ScoreText->SetText(std::to_string(firstScore));
    if (team2ScoreText) team2ScoreText->SetText(std::to_string(secondScore));
    CalculateResult(totalShoot, team1Score, team2Score);
}

void ScoreManager::ResetRows() {
    t1IconNum = 0;
    t2IconNum = 0;
    PaintRow(t1FirstUser ? t1GoalIcon : t1GoalIconAway, kWhite);
    PaintRow(t1FirstUser ? t2GoalIcon : t2GoalIconAway, kWhite);
}

void ScoreManager::CalculateResult(int total, int t1, int t2) {
    const Outcome outcome = ShootoutRule::Decide(total, t1, t2, t1FirstUser);
    if (outcome == Outcome::PlayOn) return;
    const bool won = outcome == Outcome::Won;
    // The decided table reports through the penalty screen when the mode has one.
    if (Hud::hud && Hud::hud->matchScript.Get() == matchScript.Get()) {
        Hud::hud->ShowMatchResult(won);
    } else if (matchScript) {
        matchScript->MatchFinished(won);
    }
}

}  // namespace game
