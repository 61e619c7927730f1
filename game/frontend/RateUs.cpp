/*
 * Removes the prompt at once if it has no page to open; otherwise an answer sets isRated, saves it
 * and closes the prompt.
 */
#include "game/frontend/RateUs.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/frontend/OutboundLinks.h"

namespace game {

void RateUs::Awake() {
    if (OutboundLinks::Available(OutboundLinks::kRateGame)) return;
    gameObject().SetActive(false);
    engine::Destroy(&gameObject());
}

void RateUs::RateButtons(int butNum) {
    GameManager* gm = GameManager::manager;
    // Without a manager the answer cannot be saved, so the prompt stays open.
    if (!gm) return;
    if (butNum == kNever) {
        gm->isRated = true;
    } else if (butNum == kLater) {
        gm->isRated = false;
    } else {
        gm->isRated = true;
        OutboundLinks::Open(OutboundLinks::kRateGame);
    }
    gm->Save();
    engine::Destroy(&gameObject());
}

}  // namespace game
