/*
 * Looks up the shop and the button once in Start, then registers a tap handler that reads upButNum
 * at tap time, not at registration.
 */
#include "game/career/MarketButtons.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/career/Upgrade.h"

namespace game {

void MarketButtons::Start() {
    upgrade = GetComponentInParent<Upgrade>();
    button = GetComponent<engine::Button>();
    if (!button) return;
    const engine::Ref<MarketButtons> self(this);
    button->onClick.AddListener([self] {
        if (self && self->upgrade) self->upgrade->UpgradeButton(self->upButNum);
    });
}

}  // namespace game
