/*
 * Turns a tap into the start of the run-up, then animates the hand hint at contact. FindFreekicker
 * has to supply the taker and the spot first, since a tap without a taker is ignored. ShowTutorial
 * sets the flag that both ends tap handling and lets Update move the hand.
 */
#include "game/freekick/FreekickStarterCanvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/freekick/FreekickPlayManager.h"
#include "game/freekick/Freekicker.h"
#include "game/freekick/HUDFreekick.h"

namespace game {

void FreekickStarterCanvas::Awake() {
    if (hand) hand->SetActive(false);
}

void FreekickStarterCanvas::FindFreekicker(Freekicker* fk, const engine::Vector3& sP) {
    freekicker = fk;
    stPos = sP;
}

void FreekickStarterCanvas::FreekickStarted() {
    if (!freekicker || tutorialShown) return;
    // One tap starts one run-up.
    if (clickStartPanel && !clickStartPanel->activeSelf()) return;
    FreekickPlayManager* director = FreekickPlayManager::freekickPlayManager;
    // Not while the how-to panel is up, nor once the kick is over.
    if (director && (director->finalized || (director->hUDFreekick && director->hUDFreekick->startAll &&
                                             !director->hUDFreekick->tutorialPassed)))
        return;
    freekicker->FreekickStart(false);
    // Hiding the panel is what makes the activeSelf test above reject a second tap.
    if (clickStartPanel) clickStartPanel->SetActive(false);
    if (director) director->FreekickTimerFirstPhasePass();
}

void FreekickStarterCanvas::ShowTutorial() {
    tutorialShown = true;
    hintTime = 0.0f;
    if (!hand) return;
    auto* rect = hand->GetComponent<engine::RectTransform>();
    const engine::Camera* camera = engine::Camera::main();
    FreekickPlayManager* director = FreekickPlayManager::freekickPlayManager;
    if (rect && camera) {
        // stPos is in the director's frame, so it is converted before the camera projects it.
        const engine::Vector3 world = director ? director->ToWorld(stPos) : stPos;
        const engine::Vector3 screen = camera->WorldToScreenPoint(world);
        const float scale = rect->CanvasScale() > 0.0f ? rect->CanvasScale() : 1.0f;
        rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        // Dividing by the scale turns pixels into canvas units: at scale 2, a screen x of 600
        // gives 300 + 9 = 309.
        handStart = engine::Vector2(screen.x, screen.y) / scale + engine::Vector2(kHandOffsetX, kHandOffsetY);
        rect->SetAnchoredPosition(handStart);
    }
    hand->SetActive(true);
}

engine::Vector2 FreekickStarterCanvas::HintOffset(float t) {
    // Wraps each pass back to the start: t = 0.65 gives u = 0.5 and the offset (70, 165), and t =
    // 1.3 gives zero again.
    const float u = std::fmod(std::max(t, 0.0f), kHintSeconds) / kHintSeconds;
    // Up and bending out to the side, as a curled shot is drawn.
    return {kHintBend * std::sin(u * 3.14159265f), kHintRise * u};
}

void FreekickStarterCanvas::Update() {
    if (!tutorialShown || !hand || !hand->activeSelf()) return;
    // Unscaled time, because the contact frame sets the time scale to 0.
    hintTime += engine::Time::unscaledDeltaTime();
    if (auto* rect = hand->GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition(handStart + HintOffset(hintTime));
}

}  // namespace game
