#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class Button;
class GameObject;
}  // namespace engine

namespace game {

class GameManager;

// The hub's sound settings: music and effects on or off. The switches live in the game manager,
// which applies them to the mixer; this panel shows them and mutes its own sources.
class LdSettings : public engine::Component {
public:
    GameManager* gameManager = nullptr;
    engine::Ref<engine::AudioSource> uiSound;
    engine::Ref<engine::AudioSource> music;
    engine::Ref<engine::GameObject> sndOn, sndOff, fxOn, fxOff;
    engine::Ref<engine::Button> sndOnB, sndOffB, fxOnB, fxOffB;

    void Awake() override;
    void Start() override;
    void Update() override;

    void CheckAudio();
    void SoundOnOff(bool isOn);
    void FxOnOff(bool isOn);
};

}  // namespace game
