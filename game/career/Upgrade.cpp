/*
 * Sells upgrade levels for gems and turns the levels held in the GameManager into the six action
 * values kept on this component. UpgradeButton checks a button's number and remembers it in
 * selectedUp; BuyButtonClick then takes the gems, raises the level, clears the selection,
 * recomputes the values and saves. The levels are the source and the values are derived from them,
 * so TirMotValues has to run after a level changes. Open prepares the screen, and Update refreshes
 * the gem count and purchase panel only while isUpgradeActive is set.
 */
#include "game/career/Upgrade.h"

#include "engine/core/Engine.h"
#include "engine/core/Events.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/AudioManager.h"
#include "game/core/Counters.h"
#include "game/core/GameManager.h"
#include "game/ui/UiKit.h"

namespace game {

void Upgrade::Awake() {
    gameManager = GameManager::manager;
}

void Upgrade::Start() {
    if (!audioManager) audioManager = engine::FindObjectOfType<AudioManager>();
}

void Upgrade::Update() {
    if (!isUpgradeActive || !gameManager) return;
    UiKit::Write(gemText, std::to_string(gameManager->gem));
    UiKit::Show(selectedP, selectedUp != -1);
}

// Returns a reference so that a purchase can write the level in place. The callers check
// gameManager first, since it is dereferenced here, and any line past the first five cases lands
// on tirDownLvl, so the line must be valid beforehand.
int& Upgrade::LevelField(int line) const {
    GameManager& gm = *gameManager;
    switch (line) {
        case UpgradeLines::MotUp: return gm.motUpLvl;
        case UpgradeLines::MotCost: return gm.motCostLvl;
        case UpgradeLines::MotDown: return gm.motDownLvl;
        case UpgradeLines::TirUp: return gm.tirUpLvl;
        case UpgradeLines::TirCost: return gm.tirCostLvl;
        default: return gm.tirDownLvl;
    }
}

int Upgrade::LineLevel(int line) const {
    return gameManager ? LevelField(line) : 0;
}

UpgradeLines::Values Upgrade::Values() const {
    return {tirCost, motCost, tirUp, motUp, tirDown, motDown};
}

int Upgrade::Price(int level) const {
    return level == 1 ? lowGemCost : level == 2 ? midGemCost : highGemCost;
}

void Upgrade::TirMotValues() {
    if (!gameManager) return;
    UpgradeLines::Levels levels{};
    for (int line = 0; line < UpgradeLines::kLines; ++line) levels[static_cast<size_t>(line)] = LevelField(line);
    // The present values go in as the starting point, so a level outside 0 to 3 leaves its value
    // alone.
    const UpgradeLines::Values v = UpgradeLines::ValuesFor(levels, Values());
    tirCost = v.tirCost;
    motCost = v.motCost;
    tirUp = v.tirUp;
    motUp = v.motUp;
    tirDown = v.tirDown;
    motDown = v.motDown;
}

void Upgrade::UpgradeButton(int upNum) {
    const int line = UpgradeLines::LineOf(upNum);
    if (line < 0 || !gameManager) return;
    const int level = UpgradeLines::LevelOf(upNum);
    UiKit::Write(selButNameT, UpgradeLines::Title(line));
    if (!UpgradeLines::CanSelect(LevelField(line), level)) {
        selectedUp = -1;
        return;
    }
    selectedUp = upNum;
    UiKit::Write(costText, std::to_string(Price(level)));
    UiKit::Write(newValueT, std::to_string(UpgradeLines::ValueAt(line, level)));
    UpgradeLines::Values now = Values();
    UiKit::Write(oldValueT, std::to_string(UpgradeLines::ValueOf(now, line)));
}

void Upgrade::BuyButtonClick() {
    if (!gameManager) return;
    const int line = UpgradeLines::LineOf(selectedUp);
    if (line >= 0) {
        const int level = UpgradeLines::LevelOf(selectedUp);
        const int price = Price(level);
        if (!UpgradeLines::CanBuy(LevelField(line), level, gameManager->gem, price)) {
            UiKit::Show(neg, true);
            if (audioManager) audioManager->PlayThisSound(kRefusedClip);
        } else {
            Counters::AddTo(gameManager->gem, -price);
            LevelField(line) = level;
            if (audioManager) audioManager->PlayThisSound(kBoughtClip);
            engine::Events::Emit(
                {{"event", "upgrade"}, {"button", selectedUp}, {"level", level}, {"gems", gameManager->gem}});
        }
    }
    // Reached after a purchase, a refusal or a click with nothing selected, so another purchase
    // needs a new selection.
    selectedUp = -1;
    TirMotValues();
    CheckWhichButtonAndWayActive();
    gameManager->Save();
}

// At level 2, for example, both connectors show, marks 1 and 2 are hidden and mark 3 stays
// visible.
void Upgrade::CheckWhichButtonAndWayActive() {
    for (int line = 0; line < UpgradeLines::kLines; ++line) {
        const int level = LineLevel(line);
        if (level < 1 || level > UpgradeLines::kTopLevel) continue;  // level 0 keeps the scene's state
        const auto i = static_cast<size_t>(line);
        UiKit::Show(mark1[i], false);
        UiKit::Show(way1[i], true);
        UiKit::Show(way2[i], level >= 2);
        UiKit::Show(mark2[i], level < 2);
        UiKit::Show(mark3[i], level < 3);
    }
}

void Upgrade::UpgradeBackButton() {
    isUpgradeActive = false;
    UiKit::Show(neg, false);
    gameObject().SetActive(false);
}

void Upgrade::Open() {
    gameObject().SetActive(true);
    TirMotValues();
    selectedUp = -1;
    UiKit::Show(neg, false);
    CheckWhichButtonAndWayActive();
    isUpgradeActive = true;
}

}  // namespace game
