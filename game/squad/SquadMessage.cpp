/*
 * Hands the text to the game manager when one exists; otherwise emits a "message" event and logs
 * the same text.
 */
#include "game/squad/SquadMessage.h"

#include "engine/core/Events.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"

namespace game {

void SquadMessage::Show(const std::string& text) {
    if (GameManager::manager) {
        GameManager::manager->ShowSystemMessege(text);
        return;
    }
    engine::Events::Emit({{"event", "message"}, {"text", text}});
    engine::Log::Info("message: ", text);
}

}  // namespace game
