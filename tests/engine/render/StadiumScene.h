#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CrowdRenderer.h"
#include "engine/render/Light.h"

namespace rendertest {

// A night stadium corner built in code: striped pitch, markings, a goal with its net, stands
// full of spectators under floodlights, advertising boards, flags and a few players.
// The screenshot tests and the renderer benchmark both draw it. The ground, floodlights and crowd
// are the engine's ArenaBuilder's, as in the game; the stands are rows of stepped blocks, the
// heavier shape for the renderer, kept so the benchmark measures what it always has.
class StadiumScene {
public:
    struct Options {
        int meshCount = 300;    // stand blocks and railings are added until there are this many
        int crowdCount = 2000;  // spectators
        bool confetti = true;
        bool staticScenery = true;  // false draws every mesh on its own
    };

    static StadiumScene Build(const Options& options);
    static StadiumScene Build() { return Build(Options{}); }

    engine::Camera* camera = nullptr;
    engine::Light* floodlights = nullptr;  // the shadowed light
    engine::CrowdRenderer* crowd = nullptr;
    engine::GameObject* adBoard = nullptr;  // one board behind the goal, unlit blue
    int meshRenderers = 0;

    // Known colours, for tests that look at pixels.
    static constexpr engine::Vector4 kSky{0.02f, 0.03f, 0.07f, 1.0f};
    static constexpr engine::Vector4 kBoardBlue{0.05f, 0.25f, 0.85f, 1.0f};
};

}  // namespace rendertest
