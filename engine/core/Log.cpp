/*
 * Filters log lines by level and writes them to stderr, with a starting level taken from the
 * environment.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/Time.h"

namespace engine {

namespace {

Log::Level InitialLevel() {
    // Only the exact words "debug" and "warning" count; anything else, or no value, gives Info.
    const char* env = std::getenv("ST_LOG");
    if (env && std::strcmp(env, "debug") == 0) return Log::Level::Debug;
    if (env && std::strcmp(env, "warning") == 0) return Log::Level::Warning;
    return Log::Level::Info;
}

Log::Level minimumLevel = InitialLevel();
bool quiet = false;

const char* LevelName(Log::Level level) {
    switch (level) {
        case Log::Level::Debug:
            return "debug";
        case Log::Level::Info:
            return "info";
        case Log::Level::Warning:
            return "warning";
        case Log::Level::Error:
            return "error";
    }
    return "?";
}

}  // namespace

void Log::Write(Level level, std::string_view message) {
    if (quiet || level < minimumLevel) return;
    // The length is passed explicitly because a string_view need not end in a null character.
    std::fprintf(stderr, "[%8.3f %s] %.*s\n", Time::realtimeSinceStartup(), LevelName(level),
                 static_cast<int>(message.size()), message.data());
}

void Log::SetMinimumLevel(Level level) {
    minimumLevel = level;
}
Log::Level Log::MinimumLevel() {
    // Reporting Error while quiet spares the callers from formatting lower levels; Write drops the
    // errors themselves.
    return quiet ? Level::Error : minimumLevel;
}
void Log::SetQuiet(bool q) {
    quiet = q;
}

}  // namespace engine
