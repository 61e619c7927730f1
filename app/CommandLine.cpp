/*
 * Turns the argument list into launch options or a single error message. ParseCommandLine looks
 * each flag up in two tables of lambdas, one for flags that stand alone and one for flags that
 * take a value, and the lambdas write straight into the result's options. The small parsers ahead
 * of it turn text into numbers, sizes and the autoplay map, refusing text they cannot read in
 * full. Parsing stops at the first bad argument with the earlier options already filled in, so a
 * caller must look at the error before using them.
 */
#include "app/CommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

#include "engine/core/Printable.h"
#include "game/core/Autoplay.h"

namespace app {

namespace {

bool ParseWhole(const std::string& text, unsigned long long& out) {
    // strtoull would skip leading spaces and take a sign; a seed is digits only.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    // strtoull reports overflow only through errno and leaves an old value there on success, so it
    // is cleared first. With a 64-bit result 18446744073709551615 passes, and one more sets ERANGE
    // and is refused.
    errno = 0;
    char* end = nullptr;
    out = std::strtoull(text.c_str(), &end, 10);
    return errno == 0 && end && *end == '\0';
}

bool ParseSeconds(const std::string& text, double& out) {
    // The character filter keeps out what strtod would otherwise accept: leading spaces, hex,
    // "inf" and "nan". Exponents stay allowed, so "1e3" is 1000.
    if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string::npos) return false;
    errno = 0;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // The end check catches text made of allowed characters that is not one number: "5-3" stops at
    // the '-' and fails. Zero and negative values fail too.
    return errno == 0 && end && *end == '\0' && std::isfinite(out) && out > 0;
}

// "1920x1080" into a size; both sides from 320 to 8192 points, which covers phones to large monitors.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    unsigned long long w = 0, h = 0;
    // Splitting at the first 'x' is enough: in "800x600x2" the second part is "600x2", which
    // ParseWhole refuses.
    if (!ParseWhole(text.substr(0, x), w) || !ParseWhole(text.substr(x + 1), h)) return false;
    // Checked while still unsigned long long, so a huge number cannot wrap in the casts to int.
    // The outputs are written only after this, and a refused size leaves them as they were.
    if (w < 320 || w > 8192 || h < 320 || h > 8192) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// "a=1,b=2" into a map; a key without '=' means "on". Every key and value is checked here, at
// start, rather than by a bot minutes into the run.
bool ParseAutoplay(const std::string& text, std::map<std::string, std::string>& out, std::string& error) {
    if (text.empty()) {
        error = "--autoplay needs KEY=VALUE,..., got an empty one";
        return false;
    }
    size_t start = 0;
    // The <= lets a trailing comma be noticed: for "a=1," start becomes 4, the text's size, and
    // the empty last entry is reported as having no key.
    while (start <= text.size()) {
        const size_t comma = text.find(',', start);
        const std::string item =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const size_t eq = item.find('=');
        // With no '=' eq is npos, and substr then takes the whole entry as the key.
        const std::string key = item.substr(0, eq);
        if (key.empty()) {
            error = "--autoplay: an entry has no key in '" + engine::Printable(text) + "'";
            return false;
        }
        // The map belongs to the caller and is not cleared, so a second --autoplay adds to the
        // first, and a key present in both is refused here.
        if (out.count(key)) {
            error = "--autoplay: '" + engine::Printable(key) + "' is given twice";
            return false;
        }
        // Only the first '=' splits: "a=b=c" gives the value "b=c", and "a=" gives an empty value
        // rather than "1".
        out[key] = eq == std::string::npos ? "1" : item.substr(eq + 1);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // Check sees the finished map, after the last entry is in; an empty answer means it is
    // accepted.
    error = game::Autoplay::Check(out);
    return error.empty();
}

// A flag's value that names something (a folder, a file, a scene) cannot be empty.
std::string NotEmpty(const std::string& flag, const std::string& value, std::string& into) {
    if (value.empty()) return flag + " needs a value, got an empty one";
    into = value;
    return "";
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine result;
    // The lambdas below hold this reference, so the tables must not outlive the call.
    LaunchOptions& o = result.options;

    using ValueHandler = std::function<std::string(const std::string&)>;  // returns an error or ""
    // Adding a flag takes an entry in one of the two tables; the loop below needs no change unless
    // the flag's value is optional, as with --print-save.
    const std::map<std::string, std::function<void()>> switches = {
        {"--headless", [&] { o.headless = true; }},
        {"--offline", [&] { o.offline = true; }},
        {"--help", [&] { o.help = true; }},
        {"-h", [&] { o.help = true; }},
    };
    const std::map<std::string, ValueHandler> valued = {
        {"--seed",
         [&](const std::string& v) -> std::string {
             unsigned long long n = 0;
             if (!ParseWhole(v, n))
                 return "--seed expects a whole number, got '" + engine::Printable(v) + "'";
             o.seed = n;
             return "";
         }},
        {"--data-dir", [&](const std::string& v) { return NotEmpty("--data-dir", v, o.dataDir); }},
        {"--events", [&](const std::string& v) { return NotEmpty("--events", v, o.eventsFile); }},
        {"--autoplay",
         [&](const std::string& v) -> std::string {
             std::string error;
             if (!ParseAutoplay(v, o.autoplay, error)) return error;
             // Set only once the whole value has passed, because the map may already hold entries
             // when ParseAutoplay fails.
             o.autoplayEnabled = true;
             return "";
         }},
        {"--max-seconds",
         [&](const std::string& v) -> std::string {
             double s = 0;
             if (!ParseSeconds(v, s))
                 return "--max-seconds expects a positive number of seconds, got '" + engine::Printable(v) +
                        "'";
             o.maxSeconds = s;
             return "";
         }},
        {"--screenshot", [&](const std::string& v) { return NotEmpty("--screenshot", v, o.screenshotFile); }},
        {"--screenshot-frame",
         [&](const std::string& v) -> std::string {
             // The upper bound keeps the number well inside int for the cast below.
             unsigned long long n = 0;
             if (!ParseWhole(v, n) || n == 0 || n > 1000000) {
                 return "--screenshot-frame expects a frame number from 1, got '" + engine::Printable(v) +
                        "'";
             }
             o.screenshotFrame = static_cast<int>(n);
             return "";
         }},
        {"--screenshot-in",
         [&](const std::string& v) { return NotEmpty("--screenshot-in", v, o.screenshotScene); }},
        {"--scene", [&](const std::string& v) { return NotEmpty("--scene", v, o.scene); }},
        {"--teams",
         [&](const std::string& v) -> std::string {
             const size_t colon = v.find(':');
             unsigned long long a = 0, b = 0;
             const bool parsed = colon != std::string::npos && ParseWhole(v.substr(0, colon), a) &&
                                 ParseWhole(v.substr(colon + 1), b);
             // parsed is tested first, since a and b mean nothing without it. "5:12" gives a = 5
             // and b = 12; "5:5" is refused because a team cannot meet itself.
             if (!parsed || a > 36 || b > 36 || a == b)
                 return "--teams expects A:B, two different team numbers from 0 to 36 (e.g. 5:12), got '" +
                        engine::Printable(v) + "'";
             o.teams = std::pair{static_cast<int>(a), static_cast<int>(b)};
             return "";
         }},
        {"--window",
         [&](const std::string& v) -> std::string {
             if (!ParseWindowSize(v, o.windowWidth, o.windowHeight))
                 return "--window expects WIDTHxHEIGHT, each 320 to 8192 (e.g. 1920x1080), got '" + v + "'";
             return "";
         }},
    };

    for (size_t i = 0; i < args.size(); ++i) {
        // --print-save takes an optional file: the next argument unless it is another flag.
        if (args[i] == "--print-save" || args[i].rfind("--print-save=", 0) == 0) {
            o.printSave = true;
            // "--print-save" is 12 characters long, so anything longer has its '=' at index 12 and
            // the file name from index 13.
            if (args[i].size() > 12) {
                o.printSaveFile = args[i].substr(13);
                if (o.printSaveFile.empty()) {
                    result.error = "--print-save= needs a file, got an empty one";
                    return result;
                }
            } else if (i + 1 < args.size() && args[i + 1].rfind("-", 0) != 0) {
                // The increment uses up the file name so that the loop does not read it as an
                // option. A name that starts with '-' has to be given with '='.
                o.printSaveFile = args[++i];
            }
            continue;
        }
        std::string flag = args[i];
        std::string value;
        bool hasValue = false;
        // Only arguments starting with "--" are split, and at the first '=':
        // "--autoplay=mode=quick" gives the value "mode=quick". "-h=1" stays whole and ends as an
        // unknown option.
        if (const size_t eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = flag.substr(eq + 1);
            flag = flag.substr(0, eq);
            hasValue = true;
        }
        if (auto s = switches.find(flag); s != switches.end()) {
            if (hasValue) {
                result.error = flag + " takes no value";
                return result;
            }
            s->second();
            continue;
        }
        auto v = valued.find(flag);
        if (v == valued.end()) {
            result.error = "unknown option '" + engine::Printable(args[i]) + "'";
            return result;
        }
        // hasValue, not an empty value, decides here: "--seed=" goes to its handler with an empty
        // text and does not swallow the next argument.
        if (!hasValue) {
            if (i + 1 >= args.size()) {
                result.error = flag + " needs a value";
                return result;
            }
            // The next argument is taken whatever it looks like, so in "--seed --headless" the
            // second is the seed's value and fails as a number.
            value = args[++i];
        }
        if (std::string error = v->second(value); !error.empty()) {
            result.error = error;
            return result;
        }
    }
    // Tested after the loop because --teams may come before --scene.
    if (o.teams && o.scene != "PlayMode") result.error = "--teams needs --scene PlayMode";
    return result;
}

// The defaults quoted in this text, frame 90 and 1280x720, repeat the initial values in
// LaunchOptions; change them together.
std::string Usage() {
    return R"(Usage: stoppage-time [options]

  --headless              run without a window or sound device, as fast as the CPU allows
                          (virtual clock: exactly 1/60 s a frame)
  --seed N                seed the game's random draws, so a run can be replayed
  --data-dir DIR          keep the save file in DIR instead of the app's data folder
  --events FILE           write gameplay events to FILE, one JSON object per line
  --autoplay K=V,...      let a bot play through the touch input (see docs/autoplay.md)
  --max-seconds S         stop after S seconds (virtual seconds when headless), exit 0
  --offline               act as if there were no network
  --screenshot FILE       save a PNG of the frame once the scene has settled, then exit
  --screenshot-frame N    take that screenshot at frame N (default 90)
  --screenshot-in NAME    count those frames from the first frame of scene NAME (e.g. PlayMode)
  --scene NAME            start in scene NAME (for developers)
  --teams A:B             with --scene PlayMode: a career group match, team A (home) against
                          team B at the save's current round; the save's team must be A or B
  --window WxH            open the window at W by H points (default 1280x720; headless: the
                          screen size the interface is laid out for)
  --print-save [FILE]     print the save record (of FILE, or of the data folder) as JSON and exit
  --help                  show this text
)";
}

}  // namespace app
