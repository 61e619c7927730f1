#pragma once

#include <sstream>
#include <string>
#include <string_view>

namespace engine {

// One log for the whole program. Lines go to stderr, prefixed with the level and the
// virtual time, so a headless run's log lines up with its events file.
class Log {
public:
    enum class Level { Debug, Info, Warning, Error };

    static void Write(Level level, std::string_view message);

    template <class... Args>
    static void Debug(const Args&... args) {
        Format(Level::Debug, args...);
    }
    template <class... Args>
    static void Info(const Args&... args) {
        Format(Level::Info, args...);
    }
    template <class... Args>
    static void Warning(const Args&... args) {
        Format(Level::Warning, args...);
    }
    template <class... Args>
    static void Error(const Args&... args) {
        Format(Level::Error, args...);
    }

    // Lines below this level are dropped (Info by default; ST_LOG=debug lowers it).
    static void SetMinimumLevel(Level level);
    static Level MinimumLevel();
    // Tests silence the log to keep their output readable.
    static void SetQuiet(bool quiet);

private:
    template <class... Args>
    static void Format(Level level, const Args&... args) {
        if (level < MinimumLevel()) return;
        std::ostringstream out;
        (out << ... << args);
        Write(level, out.str());
    }
};

}  // namespace engine
