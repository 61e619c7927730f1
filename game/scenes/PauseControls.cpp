#include "game/scenes/PauseControls.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/penalty/Hud.h"
#include "game/ui/UiDialog.h"
#include "game/ui/UiKit.h"

namespace game {

void PauseControls::Build(engine::Transform& canvas, Hud& hud) {
    engine::Button* button = UiKit::Button(canvas, "PauseButton", "II", {0.955f, 0.92f}, {72, 72},
                                           UiKit::kNavyGlass, [&hud] { hud.Pause(); });
    hud.pauseButton = &button->gameObject();
    UiDialog* menu = UiDialog::Create("PauseMenu");
    // It goes with the screen it pauses (a retried kick builds a fresh one).
    menu->transform().SetParent(canvas.parent(), false);
    menu->SetAnswers("Resume", "Leave");
    hud.pauseMenu = menu;
}

}  // namespace game
