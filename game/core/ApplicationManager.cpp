/*
 * Logs the exit button's request, then asks the engine to quit the application.
 */
#include "game/core/ApplicationManager.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"

namespace game {

void ApplicationManager::Quit() {
    engine::Log::Info("quit from the exit button");
    engine::Application::Quit();
}

}  // namespace game
