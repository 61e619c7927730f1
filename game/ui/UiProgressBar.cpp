/*
 * Shows a value as the filled part of an image inside a rounded track. SetValue and SetBands both
 * end in Apply, which writes the amount and the colour together, so new bands recolour the bar
 * without a new value.
 */
#include "game/ui/UiProgressBar.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/ui/UiKit.h"

namespace game {

UiProgressBar* UiProgressBar::Create(engine::Transform& parent, const std::string& name,
                                     engine::Vector4 fillColor) {
    engine::Image* track = engine::UiFactory::CreateImage(name, &parent, UiKit::kSlate);
    track->SetCornerRadius(8.0f);
    track->SetRaycastTarget(false);
    engine::Image* fill = engine::UiFactory::CreateImage(name + "Fill", &track->transform(), fillColor);
    fill->rectTransform()->Stretch(3.0f);
    fill->SetCornerRadius(5.0f);
    fill->SetRaycastTarget(false);
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill->SetFillOrigin(engine::Image::kOriginLeft);
    fill->SetFillAmount(0.0f);
    auto* bar = track->gameObject().AddComponent<UiProgressBar>();
    bar->fill = fill;
    bar->baseColor = fillColor;
    return bar;
}

float UiProgressBar::Clamp01(float value) {
    // NaN is tested first because its comparisons are all false, so std::clamp would hand it back
    // unchanged.
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

engine::Vector4 UiProgressBar::ColorFor(float value, const std::vector<UiColorBand>& bands,
                                        engine::Vector4 fallback) {
    // Relies on ascending thresholds. With bands below 0.3 and 0.6, a value of 0.2 takes the
    // first, 0.3 the second as the test is strict, and 0.6 the fallback.
    for (const UiColorBand& band : bands) {
        if (value < band.below) return band.color;
    }
    return fallback;
}

void UiProgressBar::SetValue(float v) {
    v = Clamp01(v);
    if (v == value) return;
    value = v;
    Apply();
}

void UiProgressBar::SetBands(std::vector<UiColorBand> newBands) {
    bands = std::move(newBands);
    // A stable sort keeps bands with equal thresholds in the order given, and ColorFor then picks
    // the earliest of them.
    std::stable_sort(bands.begin(), bands.end(),
                     [](const UiColorBand& a, const UiColorBand& b) { return a.below < b.below; });
    Apply();
}

engine::Vector4 UiProgressBar::FillColor() const {
    return fill ? fill->color() : baseColor;
}

float UiProgressBar::FillAmount() const {
    return fill ? fill->fillAmount() : 0.0f;
}

void UiProgressBar::Apply() {
    if (!fill) return;
    fill->SetFillAmount(value);
    fill->SetColor(ColorFor(value, bands, baseColor));
}

}  // namespace game
