#pragma once

namespace engine {
class Transform;
}

namespace game {

class ZuvoPlayoffs;

// The play-off screen: one panel per round 0 to 4 with its match, where its winner goes, and the
// OK button.
class PlayoffRoundsLayout {
public:
    // Built inactive, so that the caller wires the component's references before it opens.
    static ZuvoPlayoffs* Build(engine::Transform& root, bool tablet);
};

}  // namespace game
