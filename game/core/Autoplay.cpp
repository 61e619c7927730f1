/*
 * Keeps the --autoplay settings as text in one process-wide map and converts them when a bot asks.
 * Check tests keys and values against the rule table and returns a message for the first problem,
 * while Configure stores what it is given without testing it, so Check has to be called
 * separately. The typed getters treat an absent key like "random" and return nullopt, which leaves
 * the choice to the bot. Number does the parsing for the getters and for the rules that take
 * decimals.
 */
#include "game/core/Autoplay.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "engine/core/Log.h"
#include "engine/core/Printable.h"
#include "game/core/TeamsFile.h"

namespace game {

namespace {
bool enabled = false;
std::map<std::string, std::string> values;

// A number as a person writes one: digits, a sign, a point, an exponent; no spaces, "nan" or "inf".
std::optional<float> Number(const std::string& text) {
    // strtof by itself would also take leading spaces, hexadecimal, "nan" and "inf", so the
    // characters are filtered first.
    if (text.empty() || text.find_first_not_of("0123456789+-.eE") != std::string::npos) return std::nullopt;
    // strtof sets errno on a range error but does not clear it on success, so an old error would
    // otherwise reject a good number.
    errno = 0;
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    // The end test catches text that passes the filter but is no single number: "1-2" stops at the
    // minus sign, and "-" converts nothing. "1e99" fails on errno.
    if (errno != 0 || !end || *end != '\0' || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<float> ParseFloat(const std::string& key, const std::string& text) {
    const std::optional<float> v = Number(text);
    if (!v)
        engine::Log::Warning("--autoplay ", key, "=", text, " is not a number; the bot chooses at random");
    return v;
}

bool OneOf(const std::string& value, std::initializer_list<const char*> words) {
    for (const char* w : words) {
        if (value == w) return true;
    }
    return false;
}

// Takes digits only, so a sign or a point is refused. The limit of nine digits keeps the number
// within even a 32-bit long; leading zeros count towards it, and "007" reads as 7.
bool WholeIn(const std::string& text, long lowest, long highest) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 9)
        return false;
    const long n = std::strtol(text.c_str(), nullptr, 10);
    return n >= lowest && n <= highest;
}

// Both bounds are included, and one number out of range refuses the whole text.
bool NumbersIn(const std::string& text, std::size_t count, float lowest, float highest) {
    const auto numbers = Autoplay::Numbers(text, count);
    if (!numbers) return false;
    for (const float v : *numbers) {
        if (v < lowest || v > highest) return false;
    }
    return true;
}

// Each key with the test its value must pass and what to say when it does not.
struct KeyRule {
    const char* key;
    std::function<bool(const std::string&)> accepts;
    const char* expected;
};

const std::vector<KeyRule>& Rules() {
    // Built on the first call and shared by later ones.
    static const std::vector<KeyRule> rules = {
        {"ads",
         [](const std::string& v) {
             return OneOf(v, {"complete", "skip"});
         },
         "complete or skip"},
        {"aim", [](const std::string& v) { return v == "random" || NumbersIn(v, 2, -100.0f, 100.0f); },
         "X:Y in metres (each -100 to 100) or random"},
        {"curve", [](const std::string& v) { return v == "random" || NumbersIn(v, 4, 0.0f, 1.0f); },
         "MX:MY:TX:TY as fractions of the screen (0 to 1) or random"},
        {"dive",
         [](const std::string& v) {
             return OneOf(v, {"0", "1", "2", "random"});
         },
         "0, 1, 2 or random"},
        {"finish", [](const std::string& v) { return OneOf(v, {"yes", "no"}); }, "yes or no"},
        {"formation", [](const std::string& v) { return WholeIn(v, 1, 8); }, "a formation from 1 to 8"},
        {"hold",
         [](const std::string& v) { return v == "random" || NumbersIn(v, 1, 0.0f, Autoplay::kLongestHold); },
         "seconds from 0 to 10, or random"},
        {"matches", [](const std::string& v) { return WholeIn(v, 1, 1000000); },
         "a whole number of matches from 1"},
        {"mode",
         [](const std::string& v) {
             return OneOf(v, {"quick", "career", "menu"});
         },
         "quick, career or menu"},
        // A bare "retry" stands for retry=1.
        {"retry",
         [](const std::string& v) {
             return OneOf(v, {"yes", "no", "1"});
         },
         "yes or no"},
        {"speed", [](const std::string& v) { return OneOf(v, {"1", "8"}); }, "1 or 8"},
        {"style", [](const std::string& v) { return WholeIn(v, 1, 5); }, "a playing style from 1 to 5"},
        {"subs", [](const std::string& v) { return WholeIn(v, 0, 16); },
         "a whole number of swaps from 0 to 16"},
        {"takers",
         [](const std::string& v) {
             const auto colon = v.find(':');
             // Splits at the first colon, so "10:9" passes while "1:2:3" fails, because "2:3" is
             // not all digits.
             return colon != std::string::npos && WholeIn(v.substr(0, colon), 0, 10) &&
                    WholeIn(v.substr(colon + 1), 0, 9);
         },
         "P:F, the penalty row 0 to 10 (10 the keeper) and the free-kick row 0 to 9"},
        {"team",
         [](const std::string& v) { return v == "random" || WholeIn(v, 0, TeamsFile::kTeamCount - 1); },
         "a team number from 0 to 36, or random"},
        {"tempo", [](const std::string& v) { return NumbersIn(v, 1, 0.0f, 1.0f); }, "a tempo from 0 to 1"},
        {"touchline", [](const std::string& v) { return v == "random" || WholeIn(v, 0, 90); },
         "a whole number of match minutes from 0 to 90, or random"},
        {"tutorial", [](const std::string& v) { return v == "miss1"; }, "miss1"},
        // The hub: look after the squad when cash allows (a bare "care" is care=1).
        {"care",
         [](const std::string& v) {
             return OneOf(v, {"yes", "no", "1"});
         },
         "yes or no"},
        // The hub: buy the upgrades the gems allow.
        {"upgrades",
         [](const std::string& v) {
             return OneOf(v, {"yes", "no", "1"});
         },
         "yes or no"},
        // mode=career: careers to play one after another, and the round to stop a career at.
        {"careers", [](const std::string& v) { return WholeIn(v, 1, 1000000); },
         "a whole number of careers from 1"},
        {"rounds", [](const std::string& v) { return WholeIn(v, 1, 12); }, "a round from 1 to 12"},
    };
    return rules;
}
}  // namespace

// The map is sorted by key, so with several mistakes the one reported is the first alphabetically,
// not the first typed.
std::string Autoplay::Check(const std::map<std::string, std::string>& settings) {
    for (const auto& [key, value] : settings) {
        const KeyRule* rule = nullptr;
        for (const KeyRule& r : Rules()) {
            if (key == r.key) rule = &r;
        }
        if (!rule) {
            std::string keys;
            for (const KeyRule& r : Rules()) keys += std::string(keys.empty() ? "" : ", ") + r.key;
            return "--autoplay: unknown key '" + engine::Printable(key) + "' (the keys are " + keys + ")";
        }
        // A key that gets here equals one from the table, so only the value goes through
        // Printable.
        if (!rule->accepts(value)) {
            return "--autoplay " + key + "=" + engine::Printable(value) + ": expected " + rule->expected;
        }
    }
    return "";
}

// Replaces the whole map; settings from an earlier call are not merged in.
void Autoplay::Configure(bool on, std::map<std::string, std::string> settings) {
    enabled = on;
    values = std::move(settings);
}

bool Autoplay::Enabled() {
    return enabled;
}
// True for a key that is present whatever its value, "no" and "random" included.
bool Autoplay::Has(const std::string& key) {
    return values.count(key) > 0;
}

std::string Autoplay::Get(const std::string& key, const std::string& fallback) {
    auto it = values.find(key);
    return it == values.end() ? fallback : it->second;
}

// An unreadable value also gives nullopt, but with a warning, unlike "random" or an absent key.
std::optional<float> Autoplay::GetFloat(const std::string& key) {
    const std::string text = Get(key, "random");
    if (text == "random") return std::nullopt;
    return ParseFloat(key, text);
}

std::optional<int> Autoplay::GetInt(const std::string& key) {
    const auto v = GetFloat(key);
    // Out of int's range is no value at all, not an overflow.
    if (!v || std::fabs(*v) > 1e9f) return std::nullopt;
    // The cast drops the fraction, so 2.9 gives 2. Having passed through a float, whole numbers
    // above 16777216 may be rounded.
    return static_cast<int>(*v);
}

// For "0.4:0.7" and a count of 2, the first pass reads up to the colon at index 3 and the second
// reads from index 4 to the end. A count of 0 gives an empty list whatever the text.
std::optional<std::vector<float>> Autoplay::Numbers(const std::string& text, std::size_t count) {
    std::vector<float> out;
    std::size_t start = 0;
    while (out.size() < count) {
        const std::size_t colon = text.find(':', start);
        const bool last = out.size() + 1 == count;
        // The last number must have no colon after it and the earlier ones must have one, so both
        // "0.4" and "1:2:3" fail for a count of 2.
        if (last != (colon == std::string::npos)) return std::nullopt;
        const auto v = Number(text.substr(start, last ? std::string::npos : colon - start));
        if (!v) return std::nullopt;
        out.push_back(*v);
        // After the last number colon is npos and this wraps to 0, which does no harm because the
        // loop ends there.
        start = colon + 1;
    }
    return out;
}

std::optional<std::pair<float, float>> Autoplay::GetPair(const std::string& key) {
    const std::string text = Get(key, "random");
    if (text == "random") return std::nullopt;
    const auto pair = Numbers(text, 2);
    if (!pair) {
        engine::Log::Warning("--autoplay ", key, "=", text, " should be X:Y; the bot chooses at random");
        return std::nullopt;
    }
    return std::make_pair((*pair)[0], (*pair)[1]);
}

// The reference is to the live map, so a later Configure changes what the holder sees.
const std::map<std::string, std::string>& Autoplay::All() {
    return values;
}

}  // namespace game
