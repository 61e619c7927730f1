#pragma once

#include <string>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class FlagGraphic;
class MatchDayPanel;

// The pieces every tournament screen is made of: a screen with its title, and a team's slot (a
// flag beside a short name).
class TourLayout {
public:
    static inline const engine::Vector4 kCard{0.07f, 0.13f, 0.27f, 0.94f};

    // A full-screen page with a title along its top.
    static engine::Image* Screen(engine::Transform& root, const std::string& name, const std::string& title,
                                 engine::Ref<engine::Text>* titleOut = nullptr);
    // A team's slot of `size` centred on `anchor` (plus `offset`): the flag at its left end, or at
    // its right end when flagRight, and the name in the rest.
    static engine::Image* Badge(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                                engine::Vector2 size, bool flagRight, engine::Ref<engine::Text>& nameOut,
                                engine::Ref<FlagGraphic>& flagOut, engine::Vector2 offset = {0, 0});
    // One round's slots of a bracket: the first half of the list down the column at leftX, the
    // second half down its mirror on the right, each slot centred between the two it comes from.
    static void BracketColumn(engine::Transform& t, const std::string& name, int count, float leftX,
                              engine::Vector2 size, std::vector<engine::Ref<engine::Text>>& names,
                              std::vector<engine::Ref<FlagGraphic>>& flags);
    // The match-day panel over a whole canvas, built closed.
    static MatchDayPanel* MatchDay(engine::Transform& canvas);
    // A big word on its own backing in the middle of a panel ("ELIMINATED", "CHAMPIONS").
    static engine::Text* Notice(engine::Transform& parent, const std::string& name, const std::string& text,
                                engine::Vector4 color);
    // A flag of fixed size centred on an anchor.
    static FlagGraphic* Flag(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                             engine::Vector2 size, engine::Vector2 offset = {0, 0});
};

}  // namespace game
