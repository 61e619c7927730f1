/*
 * Times the advert on screen and, when set to skip, taps its Skip button after reactionSeconds;
 * the count starts afresh once no advert is showing.
 */
#include "game/core/AdvertBot.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/AdvertService.h"
#include "engine/ui/UiTest.h"
#include "game/core/Autoplay.h"

namespace game {

void AdvertBot::Awake() {
    const std::string choice = Autoplay::Get("ads", "complete");
    if (choice != "complete" && choice != "skip") {
        engine::Log::Warning("--autoplay ads=", choice, " is neither complete nor skip; watching adverts out");
    }
    skip = choice == "skip";
}

void AdvertBot::Update() {
    if (!engine::AdvertService::IsShowing()) {
        shownFor = 0.0f;
        tapped = false;
        return;
    }
    shownFor += engine::Time::unscaledDeltaTime();
    // A click that returns false leaves tapped unset, so it is tried again next frame.
    if (skip && !tapped && shownFor >= reactionSeconds) tapped = engine::UiTest::Click("SkipButton");
}

}  // namespace game
