/*
 * Turns an irritation level into a sentence and lowers it with time. The sent-off test comes
 * first, so 99.5 never reads as whispering.
 */
#include "game/manager/RefereeMood.h"

namespace game {

std::optional<std::string_view> RefereeMood::Sentence(float v, bool afterPress) {
    if (IsSentOff(v)) return kSentOff;
    if (v < 40.0f) return kCalm;
    if (v > 40.0f && v < 60.0f) return kNoticed;
    if (v > 60.0f && v < 80.0f) return afterPress ? kWatchingAfterPress : kWatching;
    if (v > 80.0f && v < 100.0f) return kWhispering;
    return std::nullopt;
}

float RefereeMood::Calmed(float v, float scaledSeconds, float perSecond) {
    // The last step may land just below 0, where the value then rests.
    return v > 0.0f ? v - scaledSeconds * perSecond : v;
}

}  // namespace game
