#pragma once

#include "engine/core/Template.h"

namespace game {

// "PlayMode": every match. The director, its scoreboard and end panels, the night stadium, and the
// penalty mode template it spawns for each set piece.
class PlayModeScene {
public:
    static void Build();
    // The penalty mode: its flow, goal, spots, shoot-out table and taker-order screen.
    static engine::Template Penalties();
};

}  // namespace game
