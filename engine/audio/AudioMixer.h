#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/PeakLimiter.h"
#include "engine/core/Time.h"

namespace engine {

// The settings menu switches these two separately.
enum class AudioGroup { Music = 0, Effects = 1 };

// What a voice sounds like; the owner pushes a fresh copy whenever a field changes.
struct VoiceSettings {
    float volume = 1.0f;
    float pitch = 1.0f;  // playback speed; 2 plays an octave up in half the time
    float pan = 0.0f;    // -1 left .. 1 right
    bool loop = false;
    bool paused = false;
    AudioGroup group = AudioGroup::Effects;
};

using VoiceId = std::uint32_t;

// Plays clips on voices and mixes them to interleaved float output.
// Two clocks run side by side: the main thread advances each voice's logical position from the
// engine's real-time clock (so "is it still playing?" has the same answer with or without a sound
// card), and Render, called from the device thread or a test, reads its own cursor through the same
// voices. A single lock guards the voice list; each holder keeps it for microseconds.
class AudioMixer {
public:
    AudioMixer();

    // Set by the device once it knows what the hardware gives.
    void SetOutputFormat(int frequency, int channels);
    int OutputFrequency() const;
    int OutputChannels() const;
    // With a renderer attached, finished voices wait for it to play out their last block.
    void SetRendererAttached(bool attached);

    // Starts a voice at startSeconds into the clip; 0 when the clip is empty or null.
    VoiceId Play(const AudioClipPtr& clip, const VoiceSettings& settings, double startSeconds = 0.0);
    void Configure(VoiceId id, const VoiceSettings& settings);
    void Stop(VoiceId id);
    bool IsPlaying(VoiceId id) const;
    // Logical position in seconds of clip time; 0 when the voice is gone.
    double Position(VoiceId id) const;
    void Seek(VoiceId id, double seconds);

    // Main thread, once a frame: moves every playing voice on by this much real time.
    void Advance(Ticks realDelta);

    // Mixes frames of output (interleaved by OutputChannels) into out, overwriting it; the mix
    // never peaks above PeakLimiter::kCeiling.
    void Render(float* out, int frames);

    void SetGroupVolume(AudioGroup group, float volume);
    float GroupVolume(AudioGroup group) const;
    void SetMasterVolume(float volume);
    float MasterVolume() const;
    // Holds every voice where it is (the app went to the background, or the game asked).
    void SetAllPaused(bool paused);
    bool AllPaused() const;

    int ActiveVoiceCount() const;
    // The names of the clips on the voices still playing, oldest first: what can be heard now.
    std::vector<std::string> PlayingClipNames() const;
    // Output frames mixed since the start: shows that a device is really pulling sound.
    std::uint64_t RenderedFrames() const;

private:
    struct Voice {
        VoiceId id = 0;
        AudioClipPtr clip;
        VoiceSettings settings;
        double position = 0.0;        // logical, in clip frames
        double renderPosition = 0.0;  // device cursor, in clip frames
        float renderGain[2] = {0.0f, 0.0f};
        bool gainPrimed = false;
        bool live = true;         // false once stopped or finished in logical time
        bool fadeOut = false;     // stopped early: ramp down instead of clicking
        bool renderDone = false;  // the renderer has nothing more to play
        Ticks deadFor = 0;
    };

    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    void TargetGains(const Voice& v, float gains[2]) const;
    void RenderVoice(Voice& v, float* out, int frames);

    mutable std::mutex lock;
    std::vector<Voice> voices;
    VoiceId nextId = 1;
    int frequency = 48000;
    int channels = 2;
    bool rendererAttached = false;
    bool allPaused = false;
    std::array<float, 2> groupVolume{1.0f, 1.0f};
    float masterVolume = 1.0f;
    std::uint64_t renderedFrames = 0;
    PeakLimiter limiter;
};

}  // namespace engine
