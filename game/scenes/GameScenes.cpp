#include "game/scenes/GameScenes.h"

#include "engine/core/SceneManager.h"
#include "game/scenes/BootScene.h"

namespace game {

void RegisterGameScenes() { engine::SceneManager::Register(BootScene::kName, BootScene::Build); }

std::string FirstSceneName() { return BootScene::kName; }

}  // namespace game
