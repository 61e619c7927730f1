/*
 * Checks and taps controls for the bots; a click needs the named object to exist and to have a
 * point that can be tapped, tested in that order.
 */
#include "game/core/BotTaps.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiTest.h"

namespace game::BotTaps {

bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
}

bool ClickWhenReachable(std::string_view name) {
    engine::GameObject* button = engine::UiQuery::FindByName(name);
    return button && engine::UiTest::TapPoint(*button) && engine::UiTest::Click(*button);
}

}  // namespace game::BotTaps
