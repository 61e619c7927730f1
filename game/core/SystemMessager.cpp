/*
 * Sets the text and counts unscaled time until the whole game object is destroyed.
 */
#include "game/core/SystemMessager.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace game {

void SystemMessager::ShowMessage(const std::string& mess) {
    if (messageBoxT) messageBoxT->SetText(mess);
    showing = true;
    // A new text gets its full time: replacing one after 2 seconds keeps the box up for about 5.
    counter = 0.0f;
}

void SystemMessager::Update() {
    if (!showing) return;
    counter += engine::Time::unscaledDeltaTime();
    if (counter > kShowSeconds) {
        showing = false;
        engine::Destroy(&gameObject());
    }
}

}  // namespace game
