/*
 * Loads the slider's value whenever the component is enabled and recolours its fill from that
 * value every frame. firstShown is set on the first enable with a match present, so later ones
 * read the match's tempo.
 */
#include "game/squad/TempoSlider.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/core/GameManager.h"
#include "game/squad/LineupMatch.h"
#include "game/squad/LineupRules.h"

namespace game {

void TempoSlider::OnEnable() {
    if (!tempoSli) return;
    // Without a manager the slider keeps its present value.
    const float saved = GameManager::manager ? GameManager::manager->tempoValue : tempoSli->value();
    if (!managerModeMatch || !firstShown) {
        if (managerModeMatch) firstShown = true;
        tempoSli->SetValue(saved);
    } else {
        tempoSli->SetValue(managerModeMatch->CurrentTempo());
    }
}

void TempoSlider::Update() {
    if (!tempoSli) return;
    const engine::Vector4 fill = LineupRules::TempoColor(tempoSli->value());
    rValue = fill.x;
    gValue = fill.y;
    if (fillImg) fillImg->SetColor(fill);
}

}  // namespace game
