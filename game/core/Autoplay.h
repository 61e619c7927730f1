#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {

// The --autoplay settings, read by each mode's bot. A bot plays only through touches and taps.
class Autoplay {
public:
    // The finger never rests longer than this: a hold is a charge of the shot's power, not a pause.
    static constexpr float kLongestHold = 10.0f;

    // Every key and value as docs/autoplay.md lists them; the first one that is not, named, or "".
    static std::string Check(const std::map<std::string, std::string>& settings);

    static void Configure(bool enabled, std::map<std::string, std::string> settings);
    static bool Enabled();
    static bool Has(const std::string& key);
    static std::string Get(const std::string& key, const std::string& fallback = "");
    // "random" (or absent) gives nullopt so the bot draws its own value.
    static std::optional<int> GetInt(const std::string& key);
    static std::optional<float> GetFloat(const std::string& key);
    // "X:Y" pairs such as aim=0.4:0.7.
    static std::optional<std::pair<float, float>> GetPair(const std::string& key);
    static const std::map<std::string, std::string>& All();

    // `count` finite numbers separated by ':' (such as "0.4:0.7"), or nullopt.
    static std::optional<std::vector<float>> Numbers(const std::string& text, std::size_t count);
};

}  // namespace game
