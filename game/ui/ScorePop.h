#pragma once

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {
class Text;
}

namespace game {

// Makes a score label jump and glow when its number changes (BannerMotion's pop, on real time),
// then settle back to its own size and colour. Add it to the label's object.
class ScorePop : public engine::Component {
public:
    engine::Vector4 glow{1.0f, 1.0f, 1.0f, 1.0f};

    void Play();
    bool IsPopping() const { return popping; }

    void Update() override;

private:
    void Apply(float seconds);

    engine::Ticks startedAt = 0;
    engine::Vector4 restColor{1.0f};
    bool popping = false;
};

}  // namespace game
