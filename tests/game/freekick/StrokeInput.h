#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "game/freekick/FreekickBot.h"
#include "game/freekick/FreekickPlayManager.h"

namespace game::test {

// A finger from the ball through `middle` to `release` (points of the director's frame), one
// move a frame, as a person draws it.
inline void DrawStroke(engine::Engine& eng, const FreekickPlayManager& director,
                       const engine::Vector3& middle, const engine::Vector3& release, int moves = 8) {
    const engine::Vector2 a = FreekickBot::OnScreen(director, director.currentStartPos);
    const engine::Vector2 m = FreekickBot::OnScreen(director, middle);
    const engine::Vector2 r = FreekickBot::OnScreen(director, release);
    engine::Input::InjectTouch(0, engine::PointerAction::Down, a);
    eng.Step(1);
    for (int i = 1; i <= 2 * moves; ++i) {
        const float t = static_cast<float>(i <= moves ? i : i - moves) / static_cast<float>(moves);
        engine::Input::InjectTouch(0, engine::PointerAction::Move,
                                   i <= moves ? a + (m - a) * t : m + (r - m) * t);
        eng.Step(1);
    }
    engine::Input::InjectTouch(0, engine::PointerAction::Up, r);
    eng.Step(1);
}

}  // namespace game::test
