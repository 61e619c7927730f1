#include "game/core/Autoplay.h"

#include <cerrno>
#include <cstdlib>

#include "engine/core/Log.h"

namespace game {

namespace {
bool enabled = false;
std::map<std::string, std::string> values;

std::optional<float> ParseFloat(const std::string& key, const std::string& text) {
    errno = 0;
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    if (text.empty() || errno != 0 || !end || *end != '\0') {
        engine::Log::Warning("--autoplay ", key, "=", text, " is not a number; the bot chooses at random");
        return std::nullopt;
    }
    return v;
}
}  // namespace

void Autoplay::Configure(bool on, std::map<std::string, std::string> settings) {
    enabled = on;
    values = std::move(settings);
}

bool Autoplay::Enabled() {
    return enabled;
}
bool Autoplay::Has(const std::string& key) {
    return values.count(key) > 0;
}

std::string Autoplay::Get(const std::string& key, const std::string& fallback) {
    auto it = values.find(key);
    return it == values.end() ? fallback : it->second;
}

std::optional<float> Autoplay::GetFloat(const std::string& key) {
    const std::string text = Get(key, "random");
    if (text == "random") return std::nullopt;
    return ParseFloat(key, text);
}

std::optional<int> Autoplay::GetInt(const std::string& key) {
    const auto v = GetFloat(key);
    if (!v) return std::nullopt;
    return static_cast<int>(*v);
}

std::optional<std::pair<float, float>> Autoplay::GetPair(const std::string& key) {
    const std::string text = Get(key, "random");
    if (text == "random") return std::nullopt;
    const size_t colon = text.find(':');
    if (colon == std::string::npos) {
        engine::Log::Warning("--autoplay ", key, "=", text, " should be X:Y; the bot chooses at random");
        return std::nullopt;
    }
    const auto x = ParseFloat(key, text.substr(0, colon));
    const auto y = ParseFloat(key, text.substr(colon + 1));
    if (!x || !y) return std::nullopt;
    return std::make_pair(*x, *y);
}

const std::map<std::string, std::string>& Autoplay::All() {
    return values;
}

}  // namespace game
