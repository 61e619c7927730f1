#pragma once

#include <string_view>

#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace game {

// The autoplay bots' taps on named controls, as a person's thumb makes them.
namespace BotTaps {

bool Shown(const engine::Ref<engine::GameObject>& object);
// A control under an advert or an overlay is waited for, not hammered: false, and no tap.
bool ClickWhenReachable(std::string_view name);

}  // namespace BotTaps

}  // namespace game
