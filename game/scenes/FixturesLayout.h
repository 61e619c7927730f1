#pragma once

namespace engine {
class Transform;
}

namespace game {

class Fixtures;

// The fixture panel of a world match-day: one card per group with its two matches, and the start
// button. Four cards a row on a phone, two on a tablet.
class FixturesLayout {
public:
    // Built inactive, so that the caller wires the component's references before it opens.
    static Fixtures* Build(engine::Transform& root, bool tablet);
};

}  // namespace game
