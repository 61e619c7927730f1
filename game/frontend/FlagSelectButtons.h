#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}

namespace game {

class MenuScript;
class TeamsScriptable;

// One flag of the team list: shows its lock and selects its team when tapped.
class FlagSelectButtons : public engine::Component {
public:
    std::shared_ptr<TeamsScriptable> ts;
    engine::Ref<MenuScript> menuScript;
    engine::Ref<engine::Button> button;

    void Awake() override;
    void OnEnable() override;
    void SetFlag();
};

}  // namespace game
