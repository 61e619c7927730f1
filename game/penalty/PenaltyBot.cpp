/*
 * Plays penalty matches unattended by feeding touches and button clicks to the game. While no
 * swipe is under way, Update asks the pace whether an action is due and lets Act try one, in a
 * fixed priority: rating prompt, end panel, try-again panel, ready button, then the kick or the
 * dive. A kick runs on as the Swipe coroutine, which holds the bot back through the shared swiping
 * flag until the finger lifts. The match and kick number last acted on are remembered, so one kick
 * is answered at most once.
 */
#include "game/penalty/PenaltyBot.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Events.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiTest.h"
#include "game/core/Autoplay.h"
#include "game/core/BotTaps.h"
#include "game/core/PitchGeometry.h"
#include "game/penalty/Hud.h"
#include "game/penalty/HudPlayManager.h"
#include "game/penalty/KeeperButs.h"
#include "game/penalty/MatchScript.h"
#include "game/penalty/PlayManager.h"
#include "game/penalty/SwipeTrail.h"

namespace game {

namespace {
constexpr float kAimHalfWidth = 3.3f;  // inside the posts
constexpr float kAimLow = 0.2f;
constexpr float kAimHigh = 2.2f;  // under the bar
constexpr float kHoldMin = 0.1f;
constexpr float kHoldMax = 1.0f;
const engine::Vector2 kSwipeStart{0.5f, 0.1f};  // a thumb low in the middle, as screen fractions

using BotTaps::ClickWhenReachable;
using BotTaps::Shown;
}  // namespace

int PenaltyBot::finishedMatches = 0;

void PenaltyBot::Start() {
    engine::Log::Info("penalty bot: retry ", retry ? "yes" : "no",
                      matches ? ", quitting after " + std::to_string(*matches) + " matches" : "");
}

// The point is local to the match object, so it goes to world space first and then through the
// main camera. Without a main camera the result is {0, 0}.
engine::Vector2 PenaltyBot::GoalPointOnScreen(const MatchScript& match, float x, float y) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return {0.0f, 0.0f};
    const engine::Vector3 world = match.transform().TransformPoint({x, y, PitchGeometry::kFrameGoalLineZ});
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

void PenaltyBot::Update() {
    // Due stands first in the test, so the pace gets each frame's time even during a swipe. The
    // time is unscaled, so a slowed or stopped game clock does not hold the bot up.
    if (!pace.Due(engine::Time::unscaledDeltaTime()) || swiping) return;
    if (Act()) pace.Acted();
}

// Returns whether something was done; only then does Update report an action to the pace. A false
// means wait, and a later frame tries again from the top.
bool PenaltyBot::Act() {
    PlayManager* director = PlayManager::playManager;
    HudPlayManager* playHud = director ? director->hudPlayManager.Get() : nullptr;
    // The rating prompt over the end panel: not now.
    if (engine::UiQuery::FindByName("RateLaterButton")) return engine::UiTest::Click("RateLaterButton");
    if (playHud && Shown(playHud->matchEndP)) {
        // The panel stays up over several frames while its button is awaited, so the flag counts
        // it once. It is not set back: one bot counts one match, and the static total carries on
        // to the next bot.
        if (!endCounted) {
            endCounted = true;
            ++finishedMatches;
            // The total is at least 1 here, so `matches` of 0 or 1 both quit at the first end
            // panel.
            if (matches && finishedMatches >= *matches) {
                engine::Log::Info("penalty bot: ", finishedMatches, " matches played, quitting");
                engine::Events::Emit({{"event", "autoplay_done"}, {"matches", finishedMatches}});
                engine::Application::Quit();
                return true;
            }
        }
        return ClickWhenReachable("MatchEndExitButton");
    }
    if (playHud && Shown(playHud->tryAgainP))
        return ClickWhenReachable(retry ? "TryAgainYesButton" : "TryAgainNoButton");

    Hud* hud = Hud::hud;
    if (!hud || !hud->matchScript) return false;
    MatchScript& match = *hud->matchScript;
    if (Shown(hud->matchAwake) && !hud->meqt1Ready && !hud->matchAwaked)
        return engine::UiTest::Click("ReadyButton");
    if (!hud->shotClock.Running() || match.shootOver || hud->shotClock.Elapsed() < kThinkTime) return false;
    // The clock can still run after the bot has acted. The number alone would not do, since a new
    // match may reach a number already used.
    if (kickMatch.Get() == &match && kickNumber == match.totalShoot) return false;

    // True means the player takes the kick and the bot swipes; otherwise it taps a dive zone.
    if (match.whichTeamUse) {
        if (!match.swipeTrail || !match.swipeTrail->canShoot) return false;
        kickMatch = &match;
        kickNumber = match.totalShoot;
        const float x = aim ? aim->first : engine::Random::Range(-kAimHalfWidth, kAimHalfWidth);
        const float y = aim ? aim->second : engine::Random::Range(kAimLow, kAimHigh);
        const float seconds = hold ? *hold : engine::Random::Range(kHoldMin, kHoldMax);
        StartCoroutine(Swipe(kSwipeStart, GoalPointOnScreen(match, x, y), seconds, swiping));
        return true;
    }
    if (!Shown(hud->keeperButtons)) return false;
    kickMatch = &match;
    kickNumber = match.totalShoot;
    const int side = dive ? *dive : engine::Random::Range(0, KeeperButs::kSides);
    // Sides 0, 1 and 2 become -1, 0 and 1 zone widths, so side 1 is the middle of the goal.
    const float x = PitchGeometry::kDiveZoneWidth * static_cast<float>(side - 1);
    const engine::Vector3 zone =
        match.transform().TransformPoint({x, PitchGeometry::kDiveZoneHeight / 2.0f,
                                          PitchGeometry::kFrameGoalLineZ - PitchGeometry::kDiveZoneInFront});
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const engine::Vector3 screen = camera->WorldToScreenPoint(zone);
    engine::UiTest::TapAt({screen.x, screen.y});
    return true;
}

engine::Routine PenaltyBot::Swipe(engine::Vector2 start, engine::Vector2 target, float holdSeconds,
                                  bool& swiping) {
    swiping = true;
    // On a screen of 1000 by 2000 pixels the start {0.5, 0.1} becomes {500, 200}; the target is in
    // pixels already.
    start *= engine::Vector2(static_cast<float>(engine::Screen::width()),
                             static_cast<float>(engine::Screen::height()));
    engine::Input::InjectTouch(0, engine::PointerAction::Down, start);
    // However it was asked for (even not a number), a hold ends: the bot waits on nothing for ever.
    co_await engine::WaitForSecondsRealtime{holdSeconds > 0.0f ? std::min(holdSeconds, Autoplay::kLongestHold)
                                                               : 0.0f};
    // Counting from 1 to kSwipeMoves makes t run from 1/6 to 1, so the last move lands on the
    // target and the finger lifts where it stopped.
    for (int i = 1; i <= kSwipeMoves; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(kSwipeMoves);
        engine::Input::InjectTouch(0, engine::PointerAction::Move, start + (target - start) * t);
        co_await engine::NextFrame{};
    }
    engine::Input::InjectTouch(0, engine::PointerAction::Up, target);
    swiping = false;
}

}  // namespace game
