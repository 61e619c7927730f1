/*
 * Turns a page's query string into arguments in the form ParseCommandLine reads. FromQuery cuts
 * the query at '&', splits each piece at '=', decodes both halves and checks the key against two
 * short lists. Whatever matches neither list goes to refused, apart from events=console, which
 * sets a flag instead.
 */
#include "app/PageArguments.h"

#include <array>

namespace app {

namespace {

// Names are passed on as they are with "--" in front, so each must also be a flag in
// ParseCommandLine. A name added here can be set by any link.
constexpr std::array<std::string_view, 5> kValued = {"seed", "autoplay", "scene", "teams", "max-seconds"};
constexpr std::array<std::string_view, 1> kSwitches = {"offline"};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Form encoding: '+' is a space, %XX a byte; a '%' not followed by two hex digits stays as it is.
std::string Decode(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
                   HexDigit(text[i + 2]) >= 0) {
            // "%2C" gives 2 * 16 + 12 = 44, a comma. The two digits are then skipped.
            out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

template <size_t N>
bool Among(const std::array<std::string_view, N>& keys, const std::string& key) {
    for (std::string_view k : keys) {
        if (k == key) return true;
    }
    return false;
}

}  // namespace

PageArguments PageArguments::FromQuery(std::string_view query) {
    PageArguments page;
    if (!query.empty() && query.front() == '?') query.remove_prefix(1);
    while (!query.empty()) {
        const size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
        if (pair.empty()) continue;
        // The first '=' ends the key: autoplay's value has '=' of its own.
        const size_t eq = pair.find('=');
        // Decoding comes after the splitting, so an encoded '&' or '=' stays part of its key or
        // value.
        const std::string key = Decode(pair.substr(0, eq));
        const bool hasValue = eq != std::string_view::npos;
        const std::string value = hasValue ? Decode(pair.substr(eq + 1)) : std::string();
        if (key == "events" && value == "console") {
            page.eventsToConsole = true;
        } else if (!hasValue && Among(kSwitches, key)) {
            page.args.push_back("--" + key);
        } else if (hasValue && Among(kValued, key)) {
            // Flag and value go as two arguments, and the parser takes the second as the value
            // even if it begins with '-'.
            page.args.push_back("--" + key);
            page.args.push_back(value);
        } else {
            // Also reached by a known key in the wrong form, such as "offline=1" or a bare "seed".
            page.refused.push_back(key);
        }
    }
    return page;
}

}  // namespace app
