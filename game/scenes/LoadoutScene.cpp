/*
 * Sets up the career hub's scene in two stages. Build creates the game manager, camera, event
 * system and a holder object straight away; the holder's component then adds the screen under
 * itself in Start, when the device type can be read. With autoplay on, a bot object joins them.
 */
#include "game/scenes/LoadoutScene.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/career/HubBot.h"
#include "game/core/Autoplay.h"
#include "game/core/GameManager.h"
#include "game/scenes/CoreTemplates.h"
#include "game/scenes/LoadoutLayout.h"
#include "game/ui/UiKit.h"

namespace game {

namespace {

// Builds the layout that suits the device once the game manager has woken and knows it.
class LoadoutCreate : public engine::Component {
public:
    void Start() override {
        // Falls back to the phone layout when there is no manager; Build takes the opposite flag,
        // tablet.
        const bool phone = GameManager::manager ? GameManager::manager->isItPhone : true;
        LoadoutLayout::Build(gameObject(), !phone);
    }
};

}  // namespace

void LoadoutScene::Build() {
    CoreTemplates::EnsureGameManager();
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<engine::Camera>()->backgroundColor = UiKit::kNavy;
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject::Create("Loadout")->AddComponent<LoadoutCreate>();
    if (Autoplay::Enabled()) engine::GameObject::Create("HubBot")->AddComponent<HubBot>();
}

}  // namespace game
