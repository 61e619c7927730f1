/*
 * Works through the main menu one tap at a time: when BotPace says a step is due, Update calls
 * Act, which looks at the visible panels and makes the next click. The screen is read afresh on
 * each step, so a dialogue may come up in between. Stop ends the run for good and emits the reason
 * as an event.
 */
#include "game/frontend/MenuBot.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Events.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"
#include "game/core/TeamsScriptable.h"
#include "game/frontend/MenuScript.h"

namespace game {

namespace {
bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
}
}  // namespace

void MenuBot::Start() {
    engine::Log::Info("menu bot: ", quickMatch ? "quick match" : "career",
                      team ? " with team " : " with a random team", team ? std::to_string(*team) : "");
}

void MenuBot::Update() {
    if (stopped) return;
    if (!pace.Due(engine::Time::unscaledDeltaTime())) return;
    MenuScript* menu = engine::FindObjectOfType<MenuScript>();
    if (!menu || Shown(menu->wait)) return;
    // A step that clicked nothing, such as waiting for a panel, is not reported to the pace.
    if (Act(*menu)) pace.Acted();
}

void MenuBot::Stop(const std::string& why) {
    stopped = true;
    engine::Log::Error("menu bot: ", why);
    engine::Events::Emit({{"event", "autoplay_stopped"}, {"reason", why}});
}

bool MenuBot::Act(MenuScript& menu) {
    if (started || Shown(menu.quickWaitP)) return false;
    // A dialogue is dealt with before any other panel. The text compared here must stay equal to
    // the one MenuScript::WaitForConnection writes, or the bot would not notice that a quick match
    // is impossible.
    if (Shown(menu.dialogueO)) {
        if (menu.dialogueT && menu.dialogueT->text() == "No Internet Connection") {
            Stop("no internet connection, so no quick match");
            return false;
        }
        return engine::UiTest::Click("DialogueOk");
    }
    if (!Shown(menu.teamSelect)) {
        // A career under way (the game was closed in the middle of it) goes on where it stands.
        if (!quickMatch && Shown(menu.continueTour)) {
            started = engine::UiTest::Click("ContinueButton");
            return started;
        }
        // The career button is tapped once only. The quick match button may be tapped again while
        // the connection check has not yet opened the team screen.
        if (modeChosen && !quickMatch) return false;
        modeChosen = true;
        return engine::UiTest::Click(quickMatch ? "QuickMatchButton" : "CareerButton");
    }
    const auto& teams = menu.Teams();
    if (target < 0) {
        if (team) {
            if (*team < 0 || *team >= static_cast<int>(teams.size())) {
                Stop("there is no team " + std::to_string(*team));
                return false;
            }
            target = *team;
        } else {
            std::vector<int> open;
            for (const auto& t : teams) {
                if (t->isOpened) open.push_back(t->teamNum);
            }
            if (open.empty()) {
                Stop("no team is open");
                return false;
            }
            // Relies on Range leaving out its upper bound, since the size itself is no valid
            // index.
            target = open[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(open.size())))];
        }
        engine::Log::Info("menu bot: going for team ", target);
    }
    if (menu.selectFlagNum != target) {
        const int count = static_cast<int>(teams.size());
        // Steps to the right, wrapped into 0 to count - 1. With 32 teams, flag 30 shown and target
        // 2, this gives 4 against 28 to the left, so the right arrow is the shorter way; a tie
        // also goes right.
        const int forward = ((target - menu.selectFlagNum) % count + count) % count;
        return engine::UiTest::Click(forward <= count - forward ? "RightArrow" : "LeftArrow");
    }
    if (Shown(menu.startButtonO)) {
        started = engine::UiTest::Click("StartButton");
        return started;
    }
    // A purchase makes the menu show the start button, so a later step finds it above and starts.
    if (Shown(menu.buyButtonO)) return engine::UiTest::Click("BuyButton");
    const TeamsScriptable& wanted = *teams[static_cast<size_t>(target)];
    Stop("team " + std::to_string(target) + " is locked: it needs level " + std::to_string(wanted.openLevel) +
         " and " + std::to_string(wanted.buyGems) + " gems");
    return false;
}

}  // namespace game
