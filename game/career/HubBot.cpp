#include "game/career/HubBot.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/AdvertService.h"
#include "engine/ui/UiTest.h"
#include "game/career/LoadoutSc.h"
#include "game/career/Upgrade.h"
#include "game/core/Autoplay.h"
#include "game/core/GameManager.h"

namespace game {

namespace {

bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
}

bool Yes(const std::string& key) {
    const std::string v = Autoplay::Get(key, "no");
    return v == "yes" || v == "1";
}

}  // namespace

void HubBot::Awake() {
    care = Yes("care");
    upgrades = Yes("upgrades");
    watchAdverts = Autoplay::Get("ads", "complete") == "complete";
}

void HubBot::Update() {
    if (!pace.Due(engine::Time::unscaledDeltaTime())) return;
    if (engine::AdvertService::IsShowing()) return;  // the advert bot answers it
    LoadoutSc* hub = engine::FindObjectOfType<LoadoutSc>();
    if (!hub || Shown(hub->waitP) || Shown(hub->nextRound) || Shown(hub->saving)) return;
    if (Act(*hub)) pace.Acted();
}

int HubBot::Affordable(const Upgrade& shop, int gems) {
    for (int line = 0; line < UpgradeLines::kLines; ++line) {
        const int next = shop.LineLevel(line) + 1;
        if (next > UpgradeLines::kTopLevel || gems < shop.Price(next)) continue;
        return line * UpgradeLines::kTopLevel + next;
    }
    return 0;
}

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
    using engine::UiTest;
    if (Shown(hub.tutoOb)) return UiTest::Click(LoadoutSc::kTutoGotIt);
    if (Shown(hub.dialogue)) return UiTest::Click(LoadoutSc::kDialogueOk);
    if (Shown(hub.quesDialogueForMot)) return UiTest::Click(LoadoutSc::kMotYes);
    if (Shown(hub.quesDialogue)) return UiTest::Click(LoadoutSc::kQuesYes);
    if (Shown(hub.eliminated) || Shown(hub.champion)) return false;  // the career is over
    if (Shown(hub.afterMatch)) {
        for (int offer = 0; offer < HubRewards::kOffers; ++offer) {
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
    rightAsked = false;
    if (Shown(hub.matchDay)) return UiTest::Click(LoadoutSc::kPlayMatch);
    if (Shown(hub.tours)) return Shown(hub.roundPlayButton) && UiTest::Click(LoadoutSc::kRoundPlay);
    if (hub.upgrade && hub.upgrade->isUpgradeActive) return Shop(*hub.upgrade);
    const UpgradeLines::Values values = hub.upgrade ? hub.upgrade->Values() : UpgradeLines::Values{};
    if (care && gm->motivation < kMotivationGoal && gm->cash >= values.motCost)
        return UiTest::Click(LoadoutSc::kSpeechButton);
    if (care && gm->tired > kTiredGoal && gm->cash >= values.tirCost)
        return UiTest::Click(LoadoutSc::kMassageButton);
    if (upgrades && !shopped && hub.upgrade && Affordable(*hub.upgrade, gm->gem))
        return UiTest::Click(LoadoutSc::kShopButton);
    return UiTest::Click(LoadoutSc::kNextRoundButton);
}

}  // namespace game
