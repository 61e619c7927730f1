#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class FlagGraphic;
struct FlagDesign;

// What the event overlay says during a goal, card or injury show: a title on its ribbon, the
// side's flag and the footballer. The match controller shows and hides the panel.
class GoalsShow : public engine::Component {
public:
    static constexpr std::array<const char*, 4> kTitles = {"Goal", "Yellow Card", "Red Card", "Injury"};

    // Pictures of the ribbon by kind (0 goal, 1 yellow, 2 red, 3 injury); without one the ribbon
    // is painted in the kind's colour.
    std::array<engine::Sprite, 4> titleSprites{};
    std::array<engine::Vector4, 4> titleColors{};
    engine::Ref<engine::Image> titleImg;
    engine::Ref<FlagGraphic> teamFlagImg;
    engine::Ref<engine::Text> titleT;
    engine::Ref<engine::Text> footballerT;

    GoalsShow();

    // The panel, hidden, filling its parent; place the returned object's rectangle.
    static GoalsShow* Create(engine::Transform& parent, const std::string& name = "GoalsShow");

    // Kinds outside 0..3 keep the title and its ribbon.
    void ShowAnEvent(int eventNum, const FlagDesign& teamIcon, const std::string& footballN);
};

}  // namespace game
