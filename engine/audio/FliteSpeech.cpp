/*
 * Turns a line of text into mono float samples with flite, in a voice picked by name. Available
 * and Speak both take speakLock and then call Voice, which starts flite, registers the voice on
 * its first request and keeps the result for later calls. VoiceNames reads only the constant
 * table, so it takes no lock.
 */
#include "engine/audio/FliteSpeech.h"

#include <flite/flite.h>

#include <map>
#include <mutex>

#include "engine/core/Log.h"

extern "C" {
cst_voice* register_cmu_us_slt(const char* voxdir);
cst_voice* register_cmu_us_rms(const char* voxdir);
cst_voice* register_cmu_us_awb(const char* voxdir);
cst_voice* register_cmu_us_kal(const char* voxdir);
}

namespace engine {

namespace {

// A commentator in the moment talks faster than the speakers read for the recordings.
constexpr float kDurationStretch = 0.88f;

using Register = cst_voice* (*)(const char*);

const std::map<std::string, Register>& Registers() {
    static const std::map<std::string, Register> registers = {
        {"slt", &register_cmu_us_slt},
        {"rms", &register_cmu_us_rms},
        {"awb", &register_cmu_us_awb},
        {"kal", &register_cmu_us_kal},
    };
    return registers;
}

std::mutex speakLock;
std::map<std::string, cst_voice*> voices;  // set up on first use, null when that failed

// Under speakLock.
cst_voice* Voice(const std::string& name) {
    // A stored null counts as found, so a voice that failed once is neither tried nor logged
    // again.
    if (const auto found = voices.find(name); found != voices.end()) return found->second;
    static const bool started = flite_init() == 0;
    cst_voice* voice = nullptr;
    const auto known = Registers().find(name);
    if (!started) {
        Log::Warning("speech: flite could not start; commentary will be silent");
    } else if (known == Registers().end()) {
        Log::Warning("speech: flite has no voice '", name, "'; commentary will be silent");
    } else if ((voice = known->second(nullptr)) == nullptr) {
        Log::Warning("speech: flite could not set up the voice '", name, "'; commentary will be silent");
    } else {
        // Kept in the voice's own features, so it holds for every later line: a sound of 100 ms
        // becomes 88 ms.
        feat_set_float(voice->features, "duration_stretch", kDurationStretch);
    }
    voices[name] = voice;
    return voice;
}

}  // namespace

const std::vector<std::string>& FliteSpeech::VoiceNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        // The map is sorted, so the names come out as awb, kal, rms, slt.
        for (const auto& [name, maker] : Registers()) out.push_back(name);
        return out;
    }();
    return names;
}

bool FliteSpeech::Available(const std::string& voice) {
    std::lock_guard guard(speakLock);
    return Voice(voice) != nullptr;
}

// rate is written only once a wave exists; on empty text or failure the caller's value stays as it
// was.
std::vector<float> FliteSpeech::Speak(const std::string& text, const std::string& voice, int& rate) {
    std::vector<float> samples;
    if (text.empty()) return samples;
    std::lock_guard guard(speakLock);
    cst_voice* v = Voice(voice);
    if (!v) return samples;
    // Text in, samples out: flite reads no markup, so a line can only ever be read aloud.
    cst_wave* wave = flite_text_to_wave(text.c_str(), v);
    if (!wave) {
        Log::Warning("speech: flite could not speak \"", text, "\"");
        return samples;
    }
    rate = wave->sample_rate;
    const int channels = wave->num_channels > 0 ? wave->num_channels : 1;
    samples.reserve(static_cast<size_t>(wave->num_samples));
    for (int i = 0; i < wave->num_samples; ++i) {
        // Samples are 16-bit and interleaved: stepping by channels keeps the first channel, and
        // -32768 becomes -1.0.
        samples.push_back(static_cast<float>(wave->samples[static_cast<size_t>(i) * static_cast<size_t>(channels)]) /
                          32768.0f);
    }
    // The wave is ours to free, and only after its rate and samples have been copied.
    delete_wave(wave);
    return samples;
}

}  // namespace engine
