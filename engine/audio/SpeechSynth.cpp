#include "engine/audio/SpeechSynth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/audio/ClipBaker.h"
#include "engine/audio/EspeakSpeech.h"
#include "engine/audio/FliteSpeech.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Short silence standing in for a line that could not be spoken.
constexpr int kSilentFrames = SpeechSynth::kFrequency / 4;

// Both engines end a line with a long pause; keep only a breath of it.
void TrimTrailingSilence(std::vector<float>& samples, int rate) {
    constexpr float quiet = 1e-3f;
    const auto keep = static_cast<size_t>(rate / 20);
    size_t end = samples.size();
    while (end > 0 && std::fabs(samples[end - 1]) < quiet) --end;
    samples.resize(std::min(samples.size(), end + keep));
}

// Keeps whole UTF-8 characters and drops control characters, which an engine would read out.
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
// clip this long. Fitted to espeak-ng over the game's lines, each within an eighth of its spoken
// length; kept as it is, since a headless run's timing hangs on it. The pause after the last word is trimmed off a spoken line, so it does not count.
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

// A synthesiser of its own on the worker: the asking one may be gone by the time the line is made.
ClipBaker::Maker LineMaker(const SpeechSynth::Voice& voice, const std::string& line) {
    return [voice, line] { return SpeechSynth(voice).Render(line); };
}

}  // namespace

SpeechSynth::Voice SpeechSynth::DefaultVoice() {
    return {Engine::Flite, "rms"};
}

std::vector<SpeechSynth::Voice> SpeechSynth::Voices() {
    std::vector<Voice> voices = {DefaultVoice(), {Engine::Espeak, "en-gb"}};
    for (const std::string& name : FliteSpeech::VoiceNames()) {
        if (Voice v{Engine::Flite, name}; !(v == DefaultVoice())) voices.push_back(v);
    }
    return voices;
}

std::string SpeechSynth::VoiceLabel(const Voice& voice) {
    return (voice.engine == Engine::Flite ? "flite " : "espeak-ng ") + voice.name;
}

SpeechSynth::SpeechSynth(Voice voice) : chosen(std::move(voice)) {}

void SpeechSynth::SetDataPath(std::string folder) {
    EspeakSpeech::SetDataPath(std::move(folder));
}

bool SpeechSynth::Available(const Voice& voice) {
    return voice.engine == Engine::Flite ? FliteSpeech::Available(voice.name) : EspeakSpeech::Available();
}

AudioClipPtr SpeechSynth::Render(const std::string& line) {
    const std::string text = CleanLine(line);
    // Nobody hears it (headless): the line keeps its time without the voice, or its set-up.
    if (!AudioClip::SynthesisEnabled())
        return AudioClip::Silent("speech: " + text, 1, kFrequency, SpokenSeconds(text));
    int rate = EspeakSpeech::kFrequency;
    std::vector<float> samples = chosen.engine == Engine::Flite ? FliteSpeech::Speak(text, chosen.name, rate)
                                                                : EspeakSpeech::Speak(text);
    TrimTrailingSilence(samples, rate);
    if (samples.empty()) {
        rate = kFrequency;
        samples.assign(kSilentFrames, 0.0f);
    }
    return AudioClip::Create("speech: " + text, 1, rate, std::move(samples));
}

AudioClipPtr SpeechSynth::Speak(const std::string& line) {
    if (auto it = cache.find(line); it != cache.end()) return it->second;
    AudioClipPtr clip = Render(line);
    cache.emplace(line, clip);
    return clip;
}

std::string SpeechSynth::BakeKey(const std::string& line) const {
    return "speech " + VoiceLabel(chosen) + ": " + line;
}

void SpeechSynth::Prepare(const std::string& line) {
    if (ClipBaker::MakesAtOnce()) return;
    ClipBaker::Shared().Prepare(BakeKey(line), LineMaker(chosen, line));
}

AudioClipPtr SpeechSynth::Ready(const std::string& line) {
    if (ClipBaker::MakesAtOnce()) return Speak(line);
    const std::string key = BakeKey(line);
    ClipBaker& baker = ClipBaker::Shared();
    baker.PrepareFirst(key, LineMaker(chosen, line));
    return baker.IsMade(key) ? baker.Take(key) : nullptr;
}

}  // namespace engine
