#pragma once

namespace engine {
class ArenaBuilder;
}  // namespace engine

namespace game {

// What stands round a match pitch besides the stands: the corner flags, the players' tunnel in the
// home side's stand, the two dugouts either side of halfway and the television cameras.
class PitchSide {
public:
    static void Build(engine::ArenaBuilder& arena);
    // The corner posts and their flags at both ends; also on the training ground.
    static void CornerFlags(engine::ArenaBuilder& arena);
};

}  // namespace game
