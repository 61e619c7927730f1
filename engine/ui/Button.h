#pragma once

#include <functional>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A control that runs its onClick listeners when a finger presses and lifts on it.
class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;
    // Runs on every press of any button before its own listeners (the game's click sound).
    static std::function<void()> onAnyClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
