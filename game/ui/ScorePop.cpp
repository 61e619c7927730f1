/*
 * Play stamps a start time and remembers the label's colour, and Update feeds the elapsed real
 * time to Apply until the pop is over.
 */
#include "game/ui/ScorePop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/ui/BannerMotion.h"

namespace game {

void ScorePop::Play() {
    auto* text = GetComponent<engine::Text>();
    if (!text) return;
    // A pop over a pop starts again from the label's own colour, not a half-glowing one.
    if (!popping) restColor = text->color();
    popping = true;
    startedAt = engine::Time::Current().unscaledTime;
    Apply(0.0f);
}

void ScorePop::Update() {
    if (!popping) return;
    Apply(static_cast<float>(engine::TicksToSeconds(engine::Time::Current().unscaledTime - startedAt)));
}

void ScorePop::Apply(float seconds) {
    auto* text = GetComponent<engine::Text>();
    if (!text) return;
    const float scale = BannerMotion::PopScale(seconds);
    const float glowing = BannerMotion::PopGlow(seconds);
    transform().SetLocalScale({scale, scale, 1.0f});
    // Blends channel by channel: `glowing` 0 gives restColor, 1 gives `glow`, 0.5 the midpoint.
    text->SetColor(restColor + (glow - restColor) * glowing);
    // Tested after the scale and colour are written, so the closing frame is still drawn.
    if (seconds >= BannerMotion::kPopSeconds) popping = false;
}

}  // namespace game
