// The browser build has no espeak-ng: this stands in for EspeakSpeech there, so the commentator
// speaks with flite alone and a request for the second engine is silence, said once in the log.
#include <mutex>

#include "engine/audio/EspeakSpeech.h"
#include "engine/core/Log.h"

namespace engine {

bool EspeakSpeech::Available() {
    static std::once_flag once;
    std::call_once(once, [] { Log::Info("speech: espeak-ng is not in this build; it speaks nothing"); });
    return false;
}

void EspeakSpeech::SetDataPath(std::string) {}

std::vector<float> EspeakSpeech::Speak(const std::string&) {
    Available();
    return {};
}

}  // namespace engine
