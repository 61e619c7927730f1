#pragma once

namespace engine {
class GameObject;
}

namespace game {

// Builds one layout of the main menu under root: its canvas and every panel, with a MenuScript
// wired to them. The phone layout is for wide screens, the tablet one for 4:3.
class MainMenuLayout {
public:
    static void Build(engine::GameObject& root, bool tablet);
};

}  // namespace game
