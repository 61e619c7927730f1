#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class Groups;

// The group tables: eight pages, A to H, each a table of four ranked teams with their eight
// numbers, and the arrows that turn the pages round.
class GroupsLayout {
public:
    // Built inactive; fixturesPanel (may be null) is the match-day panel shown over the tables.
    static Groups* Build(engine::Transform& root, bool tablet, engine::GameObject* fixturesPanel);
};

}  // namespace game
