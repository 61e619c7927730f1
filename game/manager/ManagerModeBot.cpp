/*
 * Drives the manager-mode screen by tapping its buttons by name. Update finds the screen and, when
 * the pace is due, Act goes down a fixed priority: tutorial overlays, finish, tactic panel, play,
 * speed, touchline press. The first case that applies returns, so later ones wait until it is off
 * the screen.
 */
#include "game/manager/ManagerModeBot.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/BotTaps.h"
#include "game/manager/ManagerModeCont.h"
#include "game/manager/ManagerModeMatch.h"
#include "game/squad/TacticsBot.h"

namespace game {

using BotTaps::ClickWhenReachable;
using BotTaps::Shown;

void ManagerModeBot::Update() {
    if (!screen) screen = engine::FindObjectOfType<ManagerModeCont>();
    ManagerModeCont* cont = screen.Get();
    if (!cont || !cont->isActiveAndEnabled()) return;
    // Counted ahead of the pace check, so frames on which the bot may not act still add to the
    // reading time.
    if (Shown(cont->finishB)) finishShownFor += engine::Time::unscaledDeltaTime();
    if (!pace.Due(engine::Time::unscaledDeltaTime())) return;
    if (Act(*cont)) pace.Acted();
}

int ManagerModeBot::NextPressMinute(int now) {
    // With touchline 5 at minute 12 the next press falls at 17; with 0 the result is -1, which Act
    // takes as none scheduled.
    const int every = touchline ? *touchline : engine::Random::Range(1, 16);
    return every > 0 ? now + every : -1;
}

bool ManagerModeBot::Act(ManagerModeCont& cont) {
    if (Shown(cont.managerTuto1)) return ClickWhenReachable("ManagerTutoNext");
    if (Shown(cont.managerTuto2)) return ClickWhenReachable("ManagerTutoDone");
    if (Shown(cont.finishB))
        return finish && finishShownFor > kReadResultSeconds && ClickWhenReachable("FinishButton");
    if (cont.matchFinish) return false;
    // The panel at kick-off and at half time: set as the keys say, or left as it is.
    if (Shown(cont.tacticPanel)) {
        if (!TacticsBot::Wanted()) return ClickWhenReachable("TacticsClose");
        if (tacticsBot) return false;  // it closes the panel when it is done
        tacticsBot = engine::GameObject::Create("TacticsBot")->AddComponent<TacticsBot>();
        tacticsBot->tactics = cont.tactics;
        tacticsBot->takers = cont.shooterSelection;
        tacticsBot->tacticsName = "Tactics";
        tacticsBot->takersName = "Takers";
        tacticsBot->Begin();
        return true;
    }
    // The panel is off the screen here, so its helper goes; the next opening makes a new one.
    if (tacticsBot) {
        engine::Destroy(&tacticsBot->gameObject());
        tacticsBot = nullptr;
    }
    if (Shown(cont.playB)) return ClickWhenReachable("PlayButton");
    if (Shown(cont.speedButton) && cont.doubleSpeed != (speed > 1.0f))
        return ClickWhenReachable("SpeedButton");
    const ManagerModeMatch* match = cont.managerModeMatch.Get();
    const int minute = match ? static_cast<int>(match->GetTimeCount()) : 0;
    if (nextPress < 0 && (!touchline || *touchline > 0)) nextPress = NextPressMinute(minute);
    if (nextPress >= 0 && minute >= nextPress) {
        const int button = engine::Random::Range(0, 6);
        // Set before the tap, so a press that finds its button out of reach is dropped, not
        // repeated.
        nextPress = NextPressMinute(minute);
        return ClickWhenReachable("ManagerButton" + std::to_string(button));
    }
    return false;
}

}  // namespace game
