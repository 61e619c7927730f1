#pragma once

#include <optional>
#include <string_view>

namespace game {

// The referee's patience with the manager: how much a shout irritates him, how he calms down and
// what he seems to think at each level. Irritation runs from 0 to 100.
class RefereeMood {
public:
    static constexpr float kPressIrritation = 20.0f;
    static constexpr float kSendOffAbove = 99.0f;
    static constexpr float kMaximum = 100.0f;

    static constexpr std::string_view kCalm = "He doesn't care about you";
    static constexpr std::string_view kNoticed = "You're starting to get attention";
    static constexpr std::string_view kWatching = "His Eyes Are On You";
    static constexpr std::string_view kWatchingAfterPress = "His Eyes On You";
    static constexpr std::string_view kWhispering = "He says something with his hand over his mouth";
    static constexpr std::string_view kSentOff = "He showed you a red card ";

    // The sentence for irritation v: as the gauge comes up, or just after a shout (the two differ
    // only in how he watches you). Exactly 40, 60 and 80 keep whatever was said before: no value.
    static std::optional<std::string_view> Sentence(float v, bool afterPress);
    static bool IsSentOff(float v) { return v > kSendOffAbove; }
    // Irritation after scaledSeconds of calming at perSecond; an irritation at or below 0 stays.
    static float Calmed(float v, float scaledSeconds, float perSecond);
};

}  // namespace game
