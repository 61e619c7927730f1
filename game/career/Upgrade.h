#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/career/UpgradeLines.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class AudioManager;
class GameManager;

// The hub's upgrade shop: six lines of three levels bought with gems, and the six action values
// the team care and the after-match step read. Its level buttons carry MarketButtons.
class Upgrade : public engine::Component {
public:
    static constexpr int kBoughtClip = 1;
    static constexpr int kRefusedClip = 2;

    engine::Ref<AudioManager> audioManager;
    engine::Ref<engine::GameObject> neg;        // the refusal notice
    engine::Ref<engine::GameObject> selectedP;  // the purchase panel
    int tirCost = 200;
    int motCost = 200;
    int tirUp = 15;
    int motUp = 20;
    int tirDown = 50;
    int motDown = 35;
    GameManager* gameManager = nullptr;
    int selectedUp = -1;
    bool isUpgradeActive = false;
    // Per line (UpgradeLines order): the connectors between its level marks, and the marks of
    // levels 2 and 3 shown while that level is not bought.
    std::array<engine::Ref<engine::GameObject>, UpgradeLines::kLines> way1, way2, mark2, mark3;
    // The mark of level 1, so a line with nothing bought reads as such too.
    std::array<engine::Ref<engine::GameObject>, UpgradeLines::kLines> mark1;
    engine::Ref<engine::Text> gemText;
    engine::Ref<engine::Text> costText;
    engine::Ref<engine::Text> oldValueT;
    engine::Ref<engine::Text> newValueT;
    engine::Ref<engine::Text> selButNameT;
    // A career's gems buy a few levels, never the whole shop (see README).
    int lowGemCost = 10;
    int midGemCost = 20;
    int highGemCost = 35;

    void Awake() override;
    void Start() override;
    void Update() override;

    void TirMotValues();
    void UpgradeButton(int upNum);
    void BuyButtonClick();
    void CheckWhichButtonAndWayActive();
    void UpgradeBackButton();
    // Opens the shop: current values, nothing selected, the line images by level.
    void Open();

    UpgradeLines::Values Values() const;
    int Price(int level) const;
    int LineLevel(int line) const;

private:
    int& LevelField(int line) const;
};

}  // namespace game
