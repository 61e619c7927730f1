#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ManagerMatchSeam;

// The phase overlay ("Half Time", "Penalty", "Freekick"): it holds the game still for two seconds
// of real time, removes itself and, before a set piece, starts the play mode. It survives the
// scene change the play mode may bring.
class HalftimeLoadings : public engine::Component {
public:
    static constexpr float kShowSeconds = 2.0f;
    static constexpr int kSortOrder = 800;

    float timer = 0.0f;
    bool isActive = false;
    bool waitForPlayMode = false;
    engine::Ref<engine::Text> halfTimeT;
    engine::Ref<ManagerMatchSeam> managerMode;
    int playModeNum = 0;  // 1 penalty, 2 free kick

    // The overlay's template (the match's halfTimeCanvasP): a shaded screen with the phase's name.
    static engine::Template Template();
    static void Build(engine::GameObject& root);

    void Awake() override;
    void Update() override;

    void ShowHalftTimeLoading(const std::string& whichHalfTime);
    void PlayModeLoading(ManagerMatchSeam* mn, int playModeN);
    void StartTimer();
};

}  // namespace game
