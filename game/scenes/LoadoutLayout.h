#pragma once

namespace engine {
class GameObject;
}

namespace game {

// Builds the hub's screen under root: the main page and every panel of the career between
// matches, with a LoadoutSc, its shop and its settings wired to them. The phone layout is for wide
// screens, the tablet one for 4:3.
class LoadoutLayout {
public:
    static void Build(engine::GameObject& root, bool tablet);
};

}  // namespace game
