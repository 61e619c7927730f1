#pragma once

#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace game {

class FlagGraphic;
class TeamsScriptable;

// A team on a tournament screen: its short name in a label and its flag beside it.
class TeamBadge {
public:
    // The colour of the player's team on the bracket.
    static inline const engine::Vector4 kPlayerYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};

    // Null-safe: a missing label or flag is skipped; no team shows "?" and no flag.
    static void Show(const engine::Ref<engine::Text>& name, const engine::Ref<FlagGraphic>& flag,
                     const TeamsScriptable* team, bool fullName = false);
};

}  // namespace game
