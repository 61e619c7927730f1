/*
 * Turns a sound's name into a clip through the shared baker and plays it on the mixer. Preparing,
 * taking, testing and releasing a sound all go through the same key, so they meet at one clip. A
 * play takes the clip even when nobody prepared it, at the price of making it on the spot.
 */
#include "game/core/EffectSound.h"

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipBaker.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/ui/Button.h"

namespace game {

namespace {

constexpr float kClickVolume = 0.5f;

// Silent stand-ins (synthesis off) are kept apart from the real clips.
std::string Key(std::string_view name) {
    return "effect " + std::string(name) + (engine::AudioClip::SynthesisEnabled() ? "" : " silent");
}

engine::ClipBaker::Maker Maker(std::string_view name) {
    // The name is copied into the maker, which may run after the caller's string_view has lost its
    // text.
    return [n = std::string(name)] { return engine::SoundLibrary::Render(n); };
}

}  // namespace

void EffectSound::Prepare(std::string_view name) {
    engine::ClipBaker::Shared().Prepare(Key(name), Maker(name));
}

engine::AudioClipPtr EffectSound::Ready(std::string_view name) {
    if (!engine::AudioClip::SynthesisEnabled()) return Take(name);
    // Only the order of making changes here; the check that follows does not wait.
    engine::ClipBaker::Shared().PrepareFirst(Key(name), Maker(name));
    return Made(name);
}

void EffectSound::Play(std::string_view name, float volume) {
    engine::AudioSystem* audio = engine::AudioSystem::Find();
    if (!audio) return;
    engine::VoiceSettings settings;
    settings.volume = volume;
    audio->Mixer().Play(Take(name), settings);
}

engine::AudioClipPtr EffectSound::Take(std::string_view name) {
    Prepare(name);  // nothing if asked for already
    return engine::ClipBaker::Shared().Take(Key(name));
}

engine::AudioClipPtr EffectSound::Made(std::string_view name) {
    const std::string key = Key(name);
    // Tested first because Take would make a missing clip on this thread.
    return engine::ClipBaker::Shared().IsMade(key) ? engine::ClipBaker::Shared().Take(key) : nullptr;
}

void EffectSound::Release(std::string_view name) {
    engine::ClipBaker::Shared().Release(Key(name));
}

void EffectSound::ClickOnButtons() {
    Prepare("ui_click");
    engine::Button::onAnyClick = [] { Play("ui_click", kClickVolume); };
}

}  // namespace game
