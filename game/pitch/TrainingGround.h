#pragma once

#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/render/ArenaBuilder.h"

namespace game {

// A club's training ground round the same pitch: one low covered stand behind the goal, a fence
// and hedge round the rest with trees beyond, the clubhouse in a corner and two lamp posts.
class TrainingGround {
public:
    // The floodlights: fewer and lower than a stadium's.
    static engine::ArenaBuilder::Floodlights Lights();
    // Builds it under the arena's parent; adds the stand's seats to `seats`.
    static void Build(engine::ArenaBuilder& arena, const engine::ArenaBuilder::TerraceLook& look,
                      std::vector<engine::Vector3>& seats);
};

}  // namespace game
