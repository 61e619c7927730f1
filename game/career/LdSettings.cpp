/*
 * Polls the game manager's two sound switches each frame, shows the on or off object of each pair
 * to match, and mutes the panel's music and interface sources. A tap only changes the manager's
 * switch; the next CheckAudio brings the display into line.
 */
#include "game/career/LdSettings.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/ui/UiKit.h"

namespace game {

void LdSettings::Awake() {
    gameManager = GameManager::manager;
}

void LdSettings::Start() {
    const engine::Ref<LdSettings> self(this);
    const auto bind = [self](const engine::Ref<engine::Button>& button, bool sound, bool on) {
        if (!button) return;
        // The listener holds its own Ref and tests it first, so a click that arrives once the
        // panel is gone does nothing.
        button->onClick.AddListener([self, sound, on] {
            if (!self) return;
            if (sound) {
                self->SoundOnOff(on);
            } else {
                self->FxOnOff(on);
            }
        });
    };
    bind(sndOnB, true, true);
    bind(sndOffB, true, false);
    bind(fxOnB, false, true);
    bind(fxOffB, false, false);
    CheckAudio();
}

void LdSettings::Update() {
    CheckAudio();
}

void LdSettings::CheckAudio() {
    if (!gameManager) return;
    const bool sound = gameManager->soundOn;
    const bool effects = gameManager->fxOn;
    UiKit::Show(sndOn, sound);
    UiKit::Show(sndOff, !sound);
    UiKit::Show(fxOn, effects);
    UiKit::Show(fxOff, !effects);
    if (music) music->mute = !sound;
    if (uiSound) uiSound->mute = !effects;
}

void LdSettings::SoundOnOff(bool isOn) {
    if (gameManager) gameManager->SetSoundOn(isOn);
}

void LdSettings::FxOnOff(bool isOn) {
    if (gameManager) gameManager->SetFxOn(isOn);
}

}  // namespace game
