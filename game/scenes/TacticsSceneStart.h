#pragma once

#include "engine/core/Component.h"

namespace game {

// Lays out a tactic scene once the game manager has read the save (the scene's builders run
// before any component wakes): the player's squad with his saved line-up, the panels, and the
// tactics bot when --autoplay asks for it.
class TacticsSceneStart : public engine::Component {
public:
    bool match = false;  // the match screen's lists and panel, kicked off; else the hub's panel

    void Start() override;

private:
    void BuildHub();
    void BuildMatch();
};

}  // namespace game
