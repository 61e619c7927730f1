/*
 * Update drives two independent clocks, one stepping the lit dot and one changing the opponent's
 * flag. The dots turn whenever there are some, while flags change only between StartCycling and
 * StopCycling.
 */
#include "game/frontend/QuickSearchAnimation.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/TeamsScriptable.h"
#include "game/ui/FlagGraphic.h"
#include "game/ui/UiKit.h"

namespace game {

void QuickSearchAnimation::StartCycling(int player) {
    playerTeam = player;
    cycling = true;
    flagTime = 0.0f;
}

void QuickSearchAnimation::StopCycling() {
    cycling = false;
}

void QuickSearchAnimation::ShowNextFlag() {
    if (!opponent || !teams || teams->empty()) return;
    const int count = static_cast<int>(teams->size());
    // At most one full round, so a list holding just the player's team or empty entries ends
    // without a change. With 4 teams, player 2 and shown 1, it skips 2 and shows 3; the next call
    // wraps to 0.
    for (int tries = 0; tries < count; ++tries) {
        shownTeam = (shownTeam + 1) % count;
        const auto& team = (*teams)[static_cast<size_t>(shownTeam)];
        if (shownTeam == playerTeam || !team) continue;
        const auto* rect = opponent->GetComponent<engine::RectTransform>();
        opponent->SetDesign(team->flagImage, rect ? rect->sizeDelta() : engine::Vector2(150, 100));
        return;
    }
}

void QuickSearchAnimation::Update() {
    const float dt = engine::Time::unscaledDeltaTime();
    if (!dots.empty()) {
        spinTime += dt;
        while (spinTime >= kSpinStep) {
            spinTime -= kSpinStep;
            lit = (lit + 1) % static_cast<int>(dots.size());
        }
        for (size_t i = 0; i < dots.size(); ++i) {
            if (dots[i]) dots[i]->SetColor(static_cast<int>(i) == lit ? UiKit::kGold : kDotOff);
        }
    }
    if (!cycling) return;
    flagTime += dt;
    // One flag per frame at most, unlike the dots, which catch up on missed steps; the leftover
    // time carries into the next frame.
    if (flagTime >= kFlagStep) {
        flagTime -= kFlagStep;
        ShowNextFlag();
    }
}

}  // namespace game
