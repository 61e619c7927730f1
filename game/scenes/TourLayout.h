#pragma once

#include <string>

#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class FlagGraphic;

// The pieces every tournament screen is made of: a screen with its title, and a team's slot (a
// flag beside a short name).
class TourLayout {
public:
    static inline const engine::Vector4 kCard{0.07f, 0.13f, 0.27f, 0.94f};

    // A full-screen page with a title along its top and grass along its bottom.
    static engine::Image* Screen(engine::Transform& root, const std::string& name, const std::string& title,
                                 engine::Ref<engine::Text>* titleOut = nullptr);
    // A team's slot of `size` centred on `anchor` (plus `offset`): the flag at its left end, or at
    // its right end when flagRight, and the name in the rest.
    static engine::Image* Badge(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                                engine::Vector2 size, bool flagRight, engine::Ref<engine::Text>& nameOut,
                                engine::Ref<FlagGraphic>& flagOut, engine::Vector2 offset = {0, 0});
    // A flag of fixed size centred on an anchor.
    static FlagGraphic* Flag(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                             engine::Vector2 size, engine::Vector2 offset = {0, 0});
};

}  // namespace game
