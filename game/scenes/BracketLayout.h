#pragma once

namespace engine {
class Transform;
}

namespace game {

class Playoffs;

// The world bracket: the Last 16 down both sides, the quarter-finals and semi-finals inside them,
// the final's banner in the middle and the OK button under it.
class BracketLayout {
public:
    // Built inactive, so that the caller wires the component's references before it opens.
    static Playoffs* Build(engine::Transform& root, bool tablet);
};

}  // namespace game
