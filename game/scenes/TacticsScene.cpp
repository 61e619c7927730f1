#include "game/scenes/TacticsScene.h"

#include "engine/core/GameObject.h"
#include "game/scenes/CoreTemplates.h"
#include "game/scenes/TacticsSceneStart.h"

namespace game {

void TacticsScene::Build() {
    CoreTemplates::EnsureGameManager();
    engine::GameObject::Create("TacticsScene")->AddComponent<TacticsSceneStart>();
}

void TacticsScene::BuildMatch() {
    CoreTemplates::EnsureGameManager();
    engine::GameObject::Create("TacticsScene")->AddComponent<TacticsSceneStart>()->match = true;
}

}  // namespace game
