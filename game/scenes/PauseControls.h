#pragma once

namespace engine {
class Transform;
}

namespace game {

class Hud;

// The pause button in the top-right corner of a penalty screen, and the menu it opens over
// everything: "Resume" or "Leave". The match and the training ground share them.
class PauseControls {
public:
    static void Build(engine::Transform& canvas, Hud& hud);
};

}  // namespace game
