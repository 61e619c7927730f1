#include "game/scenes/BootScene.h"

#include "engine/core/Component.h"
#include "engine/core/Events.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

namespace {

// Greets the player and says what is ready, so a run shows more than a blank frame.
class BootGreeter : public engine::Component {
public:
    void Start() override { engine::Log::Info("Stoppage Time is running; the game's scenes arrive soon"); }
};

}  // namespace

void BootScene::Build() {
    engine::GameObject* boot = engine::GameObject::Create("Boot");
    boot->AddComponent<BootGreeter>();
}

}  // namespace game
