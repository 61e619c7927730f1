#include "engine/audio/SpeechSynth.h"

#if !ST_SPEECH_NONE
#include <espeak-ng/espeak_ng.h>
#endif

#include <algorithm>
#include <cctype>
#include <cmath>
#include <mutex>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

// An excited male voice: faster than normal, higher and with a wide pitch swing.
constexpr const char* kVoice = "en-gb+m3";
constexpr int kRate = 190;
constexpr int kPitch = 58;
constexpr int kRange = 90;
// Short silence standing in for a line that could not be spoken.
constexpr int kSilentFrames = SpeechSynth::kFrequency / 4;

std::once_flag initOnce;
bool available = false;
bool initialised = false;
std::mutex speakLock;  // espeak-ng keeps global state

// Where the line being spoken goes. Set under speakLock for the length of one synthesis: the
// events' user data is not on every callback (not on the last one), so it cannot be relied on.
std::vector<float>* collecting = nullptr;

std::string dataPath;  // empty: espeak-ng's own search (ESPEAK_DATA_PATH, then the system folder)

#if ST_SPEECH_NONE
// A build without a synthesiser (the browser's): the commentator is silent, and says so once.
void Initialise() {
    initialised = true;
    Log::Info("speech: no speech synthesiser in this build; commentary will be silent");
}
#else
int Collect(short* wav, int count, espeak_EVENT*) {
    if (!wav || count <= 0 || !collecting) return 0;
    for (int i = 0; i < count; ++i) collecting->push_back(static_cast<float>(wav[i]) / 32768.0f);
    return 0;
}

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
    if (const int rate = espeak_ng_GetSampleRate(); rate != SpeechSynth::kFrequency) {
        Log::Warning("speech: espeak-ng speaks at ", rate, " Hz, expected ", SpeechSynth::kFrequency,
                     "; commentary will be silent");
        return;
    }
    if (espeak_ng_SetVoiceByName(kVoice) != ENS_OK && espeak_ng_SetVoiceByName("en") != ENS_OK) {
        Log::Warning("speech: no English voice in espeak-ng's data; commentary will be silent");
        return;
    }
    espeak_ng_SetParameter(espeakRATE, kRate, 0);
    espeak_ng_SetParameter(espeakPITCH, kPitch, 0);
    espeak_ng_SetParameter(espeakRANGE, kRange, 0);
    espeak_SetSynthCallback(&Collect);
    available = true;
}
#endif

// espeak-ng ends every line with a long pause; keep only a breath of it.
void TrimTrailingSilence(std::vector<float>& samples) {
    constexpr float quiet = 1e-3f;
    constexpr size_t keep = SpeechSynth::kFrequency / 20;
    size_t end = samples.size();
    while (end > 0 && std::fabs(samples[end - 1]) < quiet) --end;
    samples.resize(std::min(samples.size(), end + keep));
}

// Keeps whole UTF-8 characters and drops control characters, which espeak-ng would read out.
std::string CleanLine(const std::string& line) {
    std::string out;
    out.reserve(std::min(line.size(), SpeechSynth::kMaxLineBytes));
    for (size_t i = 0; i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        if (out.size() >= SpeechSynth::kMaxLineBytes && (c & 0xC0u) != 0x80u) break;
        out.push_back(c < 0x20 || c == 0x7F ? ' ' : static_cast<char>(c));
    }
    return out;
}

// How long the voice takes over a line, from its text: a run with synthesis off gets a silent
// clip this long. Fitted to the voice over the game's lines, each within an eighth of its spoken
// length. The pause after the last word is trimmed off a spoken line, so it does not count.
double SpokenSeconds(const std::string& text) {
    constexpr double kBreath = 0.16;
    constexpr double kPerLetter = 0.055;  // letters, digits and every non-ASCII character
    constexpr double kPerPause = 0.25;    // . ! ? , ; : between words
    constexpr std::string_view kPauseMarks = ".!?,;:";
    const size_t end = text.find_last_not_of(" .!?,;:");
    if (end == std::string::npos) return static_cast<double>(kSilentFrames) / SpeechSynth::kFrequency;
    int letters = 0, pauses = 0;
    for (size_t i = 0; i <= end; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (std::isalnum(c) || (c & 0xC0u) == 0xC0u) ++letters;
        if (kPauseMarks.find(text[i]) != std::string_view::npos) ++pauses;
    }
    return kBreath + kPerLetter * letters + kPerPause * pauses;
}

}  // namespace

void SpeechSynth::SetDataPath(std::string folder) {
    std::lock_guard guard(speakLock);
    if (initialised) {
        Log::Warning("speech: data folder set after speech started; it stays as it was");
        return;
    }
    dataPath = std::move(folder);
}

bool SpeechSynth::Available() {
    std::call_once(initOnce, Initialise);
    return available;
}

AudioClipPtr SpeechSynth::Render(const std::string& line) {
    const std::string text = CleanLine(line);
    // Nobody hears it (headless): the line keeps its time without the voice, or its set-up.
    if (!AudioClip::SynthesisEnabled())
        return AudioClip::Silent("speech: " + text, 1, kFrequency, SpokenSeconds(text));
    std::vector<float> samples;
    if (Available() && !text.empty()) {
#if !ST_SPEECH_NONE
        std::lock_guard guard(speakLock);
        collecting = &samples;
        // Plain text only (no SSML, no phoneme codes), so a line can only ever be read aloud. Without
        // the end pause espeak-ng cuts the last sound of a line short.
        const espeak_ng_STATUS result =
            espeak_ng_Synthesize(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                 espeakCHARS_UTF8 | espeakENDPAUSE, nullptr, nullptr);
        collecting = nullptr;
        if (result != ENS_OK) {
            Log::Warning("speech: could not speak \"", text, "\" (", StatusText(result), ")");
            samples.clear();
        }
        TrimTrailingSilence(samples);
#endif
    }
    if (samples.empty()) samples.assign(kSilentFrames, 0.0f);
    return AudioClip::Create("speech: " + text, 1, kFrequency, std::move(samples));
}

AudioClipPtr SpeechSynth::Speak(const std::string& line) {
    if (auto it = cache.find(line); it != cache.end()) return it->second;
    AudioClipPtr clip = Render(line);
    cache.emplace(line, clip);
    return clip;
}

}  // namespace engine
