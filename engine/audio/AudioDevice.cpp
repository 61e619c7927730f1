/*
 * Opens an SDL output device and fills its buffers from the mixer. Open tries SDL's usual driver,
 * then the dummy one, and a failed TryOpen shuts the audio subsystem down again so the next try
 * starts afresh. Once unpaused, SDL calls Callback from its own audio thread, which has the mixer
 * render straight into SDL's buffer.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kWantedFrequency = 48000;
// About 10 ms at 48 kHz: short enough for a kick to feel instant, long enough not to starve.
constexpr Uint16 kBlockFrames = 512;
}  // namespace

AudioDevice::AudioDevice(AudioMixer& m) : mixer(m) {}

AudioDevice::~AudioDevice() {
    Close();
}

bool AudioDevice::TryOpen(const char* driver) {
    // A named driver overrides SDL_AUDIODRIVER just for this start; null takes SDL's usual choice.
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!started) return false;
    // Records that this object holds one start of the audio subsystem, which Close must give back
    // exactly once.
    initialised = true;
    SDL_AudioSpec want{};
    want.freq = kWantedFrequency;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kBlockFrames;
    want.callback = &AudioDevice::Callback;
    // SDL keeps this raw pointer, so the object must outlive the open device; the destructor
    // closes it for that reason.
    want.userdata = this;
    SDL_AudioSpec have{};
    // The mixer follows the card's rate; SDL converts format and channel count for us.
    deviceId = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (deviceId == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        initialised = false;
        return false;
    }
    // SDL opens devices paused, so the mixer learns the real rate before the first block is asked
    // for.
    mixer.SetOutputFormat(have.freq, have.channels);
    const char* name = SDL_GetCurrentAudioDriver();
    driverName = name ? name : "";
    return true;
}

bool AudioDevice::Open() {
    if (IsOpen()) return true;
    if (!TryOpen(nullptr)) {
        // Copied now, because the second attempt can overwrite SDL's error text.
        const std::string reason = SDL_GetError();
        if (!TryOpen("dummy")) {
            Log::Warning("audio: no sound device (", reason, "), and no silent driver (", SDL_GetError(),
                         "); playing without output");
            return false;
        }
        silentDriver = true;
        Log::Warning("audio: no sound device (", reason, "); using the silent driver");
    } else {
        // SDL may itself settle on a driver without a card, for example through SDL_AUDIODRIVER,
        // so success alone does not mean audible output.
        silentDriver = driverName == "dummy" || driverName == "disk";
        Log::Info("audio: ", driverName, " at ", mixer.OutputFrequency(), " Hz, ", mixer.OutputChannels(),
                  " channels");
    }
    mixer.SetRendererAttached(true);
    SDL_PauseAudioDevice(deviceId, 0);
    return true;
}

// Can be called repeatedly or without a successful Open, since each half checks its own state. The
// device goes before the subsystem that runs it.
void AudioDevice::Close() {
    if (deviceId != 0) {
        SDL_CloseAudioDevice(deviceId);  // waits for a running callback to return
        deviceId = 0;
        mixer.SetRendererAttached(false);
    }
    if (initialised) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        initialised = false;
    }
}

void AudioDevice::SetPaused(bool paused) {
    if (deviceId != 0) SDL_PauseAudioDevice(deviceId, paused ? 1 : 0);
}

void AudioDevice::Callback(void* user, std::uint8_t* stream, int bytes) {
    auto* self = static_cast<AudioDevice*>(user);
    const int channels = self->mixer.OutputChannels();
    // A block of 512 stereo frames arrives as 4096 bytes: 4096 / 4 / 2 = 512.
    const int frames = bytes / static_cast<int>(sizeof(float)) / channels;
    self->mixer.Render(reinterpret_cast<float*>(stream), frames);
}

}  // namespace engine
