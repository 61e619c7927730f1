#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "game/ui/UiKit.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace game {

// The fill takes this colour while the value is below `below` (a footballer's condition in red).
struct UiColorBand {
    float below = 0.0f;
    engine::Vector4 color{1.0f};
};

// A horizontal bar filled from the left by a value in 0..1 (condition, form, a season's progress).
// The fill is "<name>Fill".
class UiProgressBar : public engine::Component {
public:
    static UiProgressBar* Create(engine::Transform& parent, const std::string& name,
                                 engine::Vector4 fillColor = UiKit::kPitch);

    // Into 0..1; NaN reads as empty.
    static float Clamp01(float value);
    // The first band (lowest threshold first) the value is below, else the bar's own colour.
    static engine::Vector4 ColorFor(float value, const std::vector<UiColorBand>& bands,
                                    engine::Vector4 fallback);

    // Clamped; the fill changes only when the value does.
    void SetValue(float value);
    float Value() const { return value; }
    // Any order; they are kept sorted by threshold.
    void SetBands(std::vector<UiColorBand> bands);
    engine::Vector4 FillColor() const;
    float FillAmount() const;

private:
    void Apply();

    engine::Ref<engine::Image> fill;
    engine::Vector4 baseColor{1.0f};
    std::vector<UiColorBand> bands;
    float value = 0.0f;
};

}  // namespace game
