/*
 * Drives the hub by making at most one tap per paced update. Update holds back while an advert or
 * a waiting panel is up, then Act taps for the first screen it finds open, and only with none open
 * turns to care, shopping and the next round. Because each tap is answered on a later update, the
 * boostAsked, rightAsked, shopped and ended flags remember what was already tried. endedCareers is
 * static, so the count carries over to the bot of the next hub scene.
 */
#include "game/career/HubBot.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Events.h"
#include "engine/core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/platform/AdvertService.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiTest.h"
#include "game/career/LoadoutSc.h"
#include "game/career/Upgrade.h"
#include "game/core/Autoplay.h"
#include "game/core/GameManager.h"

namespace game {

using engine::UiTest;

namespace {

// An unset panel reference counts as hidden.
bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
}

// A key that is not given reads as "no", and the match is exact: "Yes" or "true" also count as no.
bool Yes(const std::string& key) {
    const std::string v = Autoplay::Get(key, "no");
    return v == "yes" || v == "1";
}

}  // namespace

int HubBot::endedCareers = 0;

// With no options given the bot plays one career with no round limit, watches adverts, and neither
// cares for the squad nor shops.
void HubBot::Awake() {
    care = Yes("care");
    upgrades = Yes("upgrades");
    watchAdverts = Autoplay::Get("ads", "complete") == "complete";
    careers = Autoplay::GetInt("careers").value_or(1);
    rounds = Autoplay::GetInt("rounds").value_or(0);
}

// Setting ended keeps CareerOver and the round limit in Act from reporting again if updates still
// arrive after the quit request.
void HubBot::Done(const char* why, int round) {
    ended = true;
    engine::Log::Info("hub bot: ", why, ", quitting");
    engine::Events::Emit({{"event", "autoplay_done"}, {"careers", endedCareers}, {"round", round}, {"why", why}});
    engine::Application::Quit();
}

// Counts a career once, although its panel may stay up for several updates: ended blocks the later
// calls. With careers=2, the first ending makes the count 1 and taps the exit, the second makes it
// 2 and ends the run.
bool HubBot::CareerOver(LoadoutSc& hub) {
    if (ended) return false;
    ended = true;
    ++endedCareers;
    const bool champion = Shown(hub.champion);
    if (endedCareers >= careers) {
        ended = false;
        Done(champion ? "champion" : "eliminated", hub.gameManager ? hub.gameManager->currentRound : 0);
        return true;
    }
    // The panel's own button leads to the menu, where the menu bot starts the next career.
    return UiTest::Click(champion ? "ChampionExit" : "EliminatedExit");
}

bool HubBot::Tour() {
    for (const char* button : {"PlayoffsOk", "GroupMatchStartButton", "BracketOk"}) {
        if (engine::UiQuery::FindByName(button)) return UiTest::Click(button);
    }
    return UiTest::Click("ToursBack");
}

void HubBot::Update() {
    // Asked before any early return so the pace gets every frame's time, unscaled so that the
    // game's time scale does not change the bot's speed.
    if (!pace.Due(engine::Time::unscaledDeltaTime())) return;
    if (engine::AdvertService::IsShowing()) return;  // the advert bot answers it
    LoadoutSc* hub = engine::FindObjectOfType<LoadoutSc>();
    if (!hub || Shown(hub->waitP) || Shown(hub->nextRound) || Shown(hub->saving)) return;
    if (Act(*hub)) pace.Acted();
}

int HubBot::Affordable(const Upgrade& shop, int gems) {
    for (int line = 0; line < UpgradeLines::kLines; ++line) {
        const int next = shop.LineLevel(line) + 1;
        // A line already at the top level is skipped before Price is asked for a level past the
        // end.
        if (next > UpgradeLines::kTopLevel || gems < shop.Price(next)) continue;
        return line * UpgradeLines::kTopLevel + next;
    }
    return 0;
}

// Takes one step per call: buy what is selected, else select the first affordable level, else
// leave. Setting shopped on the way out stops Act from reopening the shop before the next
// after-match panel.
bool HubBot::Shop(Upgrade& shop) {
    const int gems = shop.gameManager ? shop.gameManager->gem : 0;
    if (shop.selectedUp != -1) return engine::UiTest::Click("UpgradeBuyButton");
    if (const int button = Affordable(shop, gems)) return engine::UiTest::Click("MarketButton" + std::to_string(button));
    shopped = true;
    return engine::UiTest::Click("UpgradeBackButton");
}

bool HubBot::Act(LoadoutSc& hub) {
    GameManager* gm = hub.gameManager;
    if (!gm) return false;
    if (Shown(hub.tutoOb)) return UiTest::Click(LoadoutSc::kTutoGotIt);
    if (Shown(hub.dialogue)) return UiTest::Click(LoadoutSc::kDialogueOk);
    if (Shown(hub.quesDialogueForMot)) return UiTest::Click(LoadoutSc::kMotYes);
    if (Shown(hub.quesDialogue)) return UiTest::Click(LoadoutSc::kQuesYes);
    if (Shown(hub.eliminated) || Shown(hub.champion)) return CareerOver(hub);
    if (Shown(hub.afterMatch)) {
        for (int offer = 0; offer < HubRewards::kOffers; ++offer) {
            // boostAsked limits this to one try per panel, so the next call falls through to
            // Continue even if the offer is still shown. Offer 1 taps the button of reward number
            // 3 + 1 = 4.
            if (!watchAdverts || boostAsked || !Shown(hub.doubles[static_cast<size_t>(offer)])) continue;
            boostAsked = true;
            return UiTest::Click(LoadoutSc::kBoostButton + std::to_string(HubRewards::kFirstBoost + offer));
        }
        boostAsked = false;
        shopped = false;
        return UiTest::Click(LoadoutSc::kAfterMatchContinue);
    }
    if (Shown(hub.watchAdsP)) {
        // ads=skip waits for a right to come back by the clock.
        if (!watchAdverts || rightAsked) return false;
        rightAsked = true;
        return UiTest::Click(LoadoutSc::kWatchAd);
    }
    // Reached only once the watch-advert panel is gone, so its next opening may ask again.
    rightAsked = false;
    if (Shown(hub.matchDay)) return UiTest::Click(LoadoutSc::kPlayMatch);
    if (Shown(hub.tours)) return Tour();
    // Tested after the match-day and tour pages, so a run with rounds=5 first deals with an open
    // page and stops on the hub itself.
    if (rounds > 0 && gm->currentRound >= rounds && !ended) {
        Done("rounds", gm->currentRound);
        return true;
    }
    if (hub.upgrade && hub.upgrade->isUpgradeActive) return Shop(*hub.upgrade);
    const UpgradeLines::Values values = hub.upgrade ? hub.upgrade->Values() : UpgradeLines::Values{};
    if (care && gm->motivation < kMotivationGoal && gm->cash >= values.motCost)
        return UiTest::Click(LoadoutSc::kSpeechButton);
    if (care && gm->tired > kTiredGoal && gm->cash >= values.tirCost)
        return UiTest::Click(LoadoutSc::kMassageButton);
    // Checking the price here avoids opening the shop with nothing to buy.
    if (upgrades && !shopped && hub.upgrade && Affordable(*hub.upgrade, gm->gem))
        return UiTest::Click(LoadoutSc::kShopButton);
    return UiTest::Click(LoadoutSc::kNextRoundButton);
}

}  // namespace game
