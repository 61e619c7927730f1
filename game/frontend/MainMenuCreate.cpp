/*
 * Falls back to the phone layout when no GameManager exists to name the device.
 */
#include "game/frontend/MainMenuCreate.h"

#include "game/core/GameManager.h"

namespace game {

void MainMenuCreate::Start() {
    const bool phone = GameManager::manager ? GameManager::manager->isItPhone : true;
    engine::Instantiate(phone ? mainPhone : mainTablet);
}

}  // namespace game
