#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/core/Autoplay.h"
#include "game/training/TrainingManager.h"
#include "tests/game/frontend/MenuFixture.h"

namespace game::test {

// The game launched on a save with the tutorial done, then sent to one of the tutorial scenes.
class TrainingFixture : public MenuFixture {
protected:
    void Open(const std::string& scene, bool autoplay) {
        Autoplay::Configure(autoplay, autoplay ? std::map<std::string, std::string>{{"mode", "menu"}}
                                               : std::map<std::string, std::string>{});
        Launch(5);
        run->LoadSceneNow(scene);
        run->Step(2);
    }
    static TrainingManager& Manager() {
        TrainingManager* manager = engine::FindObjectOfType<TrainingManager>();
        EXPECT_NE(manager, nullptr);
        return *manager;
    }
};

}  // namespace game::test
