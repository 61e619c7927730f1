#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace game {

// A short message box that removes itself after three seconds of real time, so it also goes
// away while the game is paused.
class SystemMessager : public engine::Component {
public:
    static constexpr float kShowSeconds = 3.0f;

    engine::Ref<engine::Text> messageBoxT;
    bool showing = false;
    float counter = 0.0f;

    void ShowMessage(const std::string& mess);
    void Update() override;
};

}  // namespace game
