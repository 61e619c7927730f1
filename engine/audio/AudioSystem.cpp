/*
 * Ties the mixer to the engine's frame, the output device and the scene's sources. At the start of
 * a frame each source pushes its settings and the mixer's clock moves on; after the late update
 * the spatial pans are worked out, to reach the voices at the next Sync. Sources and the listener
 * are raw pointers that their components register and withdraw.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SpeechSynth.h"
#include "engine/core/Engine.h"

namespace engine {

AudioSystem::AudioSystem(bool openDevice) {
    if (openDevice) {
        device = std::make_unique<AudioDevice>(mixer);
        // If opening fails the device is dropped, and the mixer goes on by Advance alone.
        if (!device->Open()) device.reset();
    }
}

AudioSystem::~AudioSystem() {
    // The device thread reads the mixer: stop it first.
    device.reset();
    // Sources may outlive the system; with a null pointer their Detach will not call back into it.
    for (AudioSource* s : sources) s->system = nullptr;
}

AudioSystem& AudioSystem::Get() {
    Engine& engine = Engine::Current();
    if (AudioSystem* existing = engine.GetSystem<AudioSystem>()) return *existing;
    return *engine.AddSystem<AudioSystem>(!engine.IsHeadless());
}

AudioSystem* AudioSystem::Find() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->GetSystem<AudioSystem>() : nullptr;
}

SpeechSynth& AudioSystem::Speech() {
    if (!speech) speech = std::make_unique<SpeechSynth>();
    return *speech;
}

bool AudioSystem::HasDevice() const {
    return device && device->IsOpen();
}

void AudioSystem::SetDevicePaused(bool paused) {
    if (device) device->SetPaused(paused);
}

void AudioSystem::BeginFrame() {
    // Settings go in first, so a changed pitch, loop or pause already governs this Advance.
    for (AudioSource* s : sources) s->Sync();
    // Real time, not scaled: a paused game still hears its menus and the crowd.
    mixer.Advance(Time::Current().unscaledDelta);
}

void AudioSystem::AfterLateUpdate() {
    for (AudioSource* s : sources) {
        if (s->spatialBlend <= 0.0f) continue;
        float pan = 0.0f;
        if (listener) {
            // Only direction matters, not distance: a source straight to the right pans to 0.8,
            // one straight ahead to 0.
            const Vector3 offset = s->transform().position() - listener->transform().position();
            const float distance = glm::length(offset);
            // Never hard to one side: a real stadium reaches both ears.
            if (distance > 1e-4f) pan = 0.8f * glm::dot(offset / distance, listener->transform().right());
        }
        s->spatialPan = std::clamp(pan, -1.0f, 1.0f);
    }
}

void AudioSystem::Register(AudioSource* source) {
    if (std::find(sources.begin(), sources.end(), source) == sources.end()) sources.push_back(source);
}

void AudioSystem::Unregister(AudioSource* source) {
    std::erase(sources, source);
}

void AudioSystem::SetListener(AudioListener* l) {
    listener = l;
}

void AudioSystem::ClearListener(AudioListener* l) {
    // A listener that has already been replaced must not clear its successor.
    if (listener == l) listener = nullptr;
}

}  // namespace engine
