#include "engine/audio/EspeakSpeech.h"

#include <espeak-ng/espeak_ng.h>

#include <mutex>

#include "engine/core/Log.h"

namespace engine {

namespace {

// An excited male voice: faster than normal, higher and with a wide pitch swing.
constexpr const char* kVoice = "en-gb+m3";
constexpr int kWordsPerMinute = 190;
constexpr int kPitch = 58;
constexpr int kRange = 90;

std::once_flag initOnce;
bool available = false;
bool initialised = false;
std::mutex speakLock;  // espeak-ng keeps global state

// Where the line being spoken goes. Set under speakLock for the length of one synthesis: the
// events' user data is not on every callback (not on the last one), so it cannot be relied on.
std::vector<float>* collecting = nullptr;

int Collect(short* wav, int count, espeak_EVENT*) {
    if (!wav || count <= 0 || !collecting) return 0;
    for (int i = 0; i < count; ++i) collecting->push_back(static_cast<float>(wav[i]) / 32768.0f);
    return 0;
}

std::string dataPath;  // empty: espeak-ng's own search (ESPEAK_DATA_PATH, then the system folder)

std::string StatusText(espeak_ng_STATUS status) {
    char text[256] = {};
    espeak_ng_GetStatusCodeMessage(status, text, sizeof text);
    return text;
}

void Initialise() {
    initialised = true;
    espeak_ng_InitializePath(dataPath.empty() ? nullptr : dataPath.c_str());
    espeak_ng_ERROR_CONTEXT context = nullptr;
    const espeak_ng_STATUS status = espeak_ng_Initialize(&context);
    espeak_ng_ClearErrorContext(&context);
    if (status != ENS_OK) {
        Log::Warning("speech: espeak-ng could not load its voice data (", StatusText(status),
                     "); commentary will be silent");
        return;
    }
    // Synchronous: each line is rendered into our buffer before Synthesize returns.
    if (const espeak_ng_STATUS out = espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
        out != ENS_OK) {
        Log::Warning("speech: espeak-ng could not start (", StatusText(out), "); commentary will be silent");
        return;
    }
    if (const int rate = espeak_ng_GetSampleRate(); rate != EspeakSpeech::kFrequency) {
        Log::Warning("speech: espeak-ng speaks at ", rate, " Hz, expected ", EspeakSpeech::kFrequency,
                     "; commentary will be silent");
        return;
    }
    if (espeak_ng_SetVoiceByName(kVoice) != ENS_OK && espeak_ng_SetVoiceByName("en") != ENS_OK) {
        Log::Warning("speech: no English voice in espeak-ng's data; commentary will be silent");
        return;
    }
    espeak_ng_SetParameter(espeakRATE, kWordsPerMinute, 0);
    espeak_ng_SetParameter(espeakPITCH, kPitch, 0);
    espeak_ng_SetParameter(espeakRANGE, kRange, 0);
    espeak_SetSynthCallback(&Collect);
    available = true;
}

}  // namespace

void EspeakSpeech::SetDataPath(std::string folder) {
    std::lock_guard guard(speakLock);
    if (initialised) {
        Log::Warning("speech: data folder set after speech started; it stays as it was");
        return;
    }
    dataPath = std::move(folder);
}

bool EspeakSpeech::Available() {
    std::call_once(initOnce, Initialise);
    return available;
}

std::vector<float> EspeakSpeech::Speak(const std::string& text) {
    std::vector<float> samples;
    if (!Available() || text.empty()) return samples;
    std::lock_guard guard(speakLock);
    collecting = &samples;
    // Plain text only (no SSML, no phoneme codes), so a line can only ever be read aloud. Without
    // the end pause espeak-ng cuts the last sound of a line short.
    const espeak_ng_STATUS result = espeak_ng_Synthesize(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                                         espeakCHARS_UTF8 | espeakENDPAUSE, nullptr, nullptr);
    collecting = nullptr;
    if (result != ENS_OK) {
        Log::Warning("speech: could not speak \"", text, "\" (", StatusText(result), ")");
        samples.clear();
    }
    return samples;
}

}  // namespace engine
