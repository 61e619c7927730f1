#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "game/core/FlagDesign.h"

namespace engine {
class Transform;
}

namespace game {

// A team's flag on the UI, painted from its design as coloured shapes, so a flag needs no picture
// file. Sits on a fixed-size rectangle; its children are the shapes.
class FlagGraphic : public engine::Component {
public:
    // Fewest upright steps of a diagonal flag: enough to read as a straight edge on small flags.
    static constexpr int kDiagonalSteps = 18;

    FlagDesign design;

    // An empty flag of fixed size (canvas units) centred on an anchor of parent, offset from it.
    static FlagGraphic* Create(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                               engine::Vector2 size, engine::Vector2 offset = {0, 0});

    // Repaints the flag; size is the rectangle in canvas units (for the disc's roundness).
    void SetDesign(const FlagDesign& flag, engine::Vector2 size);
    // The unknown opponent: a plain field with a question mark.
    void SetUnknown();

private:
    void Clear();
    void Shape(engine::Vector2 anchorMin, engine::Vector2 anchorMax, engine::Vector4 color,
               float radius = 0.0f);
};

}  // namespace game
