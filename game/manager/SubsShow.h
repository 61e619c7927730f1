#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

class FlagGraphic;
struct FlagDesign;

// What the substitution overlay says: the side, who comes on and who goes off. The match
// controller shows and hides the panel.
class SubsShow : public engine::Component {
public:
    engine::Ref<engine::Text> teamName;
    engine::Ref<engine::Text> enterPlayerName;
    engine::Ref<engine::Text> exitPlayerName;
    engine::Ref<FlagGraphic> teamIcon;

    // The panel, hidden, filling its parent; place the returned object's rectangle.
    static SubsShow* Create(engine::Transform& parent, const std::string& name = "SubsShow");

    void ShowSub(const FlagDesign& tIcon, const std::string& tName, const std::string& enterPlayerN,
                 const std::string& exitPlayerN);
};

}  // namespace game
