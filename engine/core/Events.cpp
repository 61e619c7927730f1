/*
 * Passes an event from the static front to the current engine's log, which reshapes it, writes it
 * and flushes. Both ways of opening go through Close first, so at most one target is in use. With
 * no engine or no target, events are dropped silently.
 */
#include "engine/core/Events.h"

#include <cerrno>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

EventsLog::~EventsLog() {
    Close();
}

bool EventsLog::Open(const std::string& path, std::string* error) {
    // Also restores ownership and empties the prefix, so a file opened after a borrowed stream is
    // later closed and gets plain lines.
    Close();
    file = std::fopen(path.c_str(), "w");
    if (!file) {
        if (error) *error = "cannot write events file '" + path + "': " + std::strerror(errno);
        return false;
    }
    failed = false;
    return true;
}

void EventsLog::OpenStream(std::FILE* stream, std::string linePrefix) {
    Close();
    file = stream;
    owned = false;
    prefix = std::move(linePrefix);
    failed = false;
}

void EventsLog::Close() {
    if (file && owned) std::fclose(file);
    file = nullptr;
    owned = true;
    prefix.clear();
}

void EventsLog::Write(EventJson event) {
    if (!file) return;
    // Keys keep insertion order, so the copy puts the name first: {"hp":3,"event":"hit"} becomes
    // {"event":"hit","hp":3,"t":...}. A "t" given by the caller is kept.
    EventJson line;
    line["event"] = event.contains("event") ? event["event"] : EventJson("unknown");
    for (auto& [key, value] : event.items()) {
        if (key != "event") line[key] = value;
    }
    if (!line.contains("t")) line["t"] = Time::realtimeSinceStartup();
    // Texts can quote designer files; a byte that is not UTF-8 is replaced rather than thrown over.
    const std::string text = prefix + line.dump(-1, ' ', false, EventJson::error_handler_t::replace) + "\n";
    // A full disk must not stop the game: warn once and keep playing.
    if ((std::fwrite(text.data(), 1, text.size(), file) != text.size() || std::fflush(file) != 0) &&
        !failed) {
        failed = true;
        Log::Warning("events log: write failed (", std::strerror(errno), "); later events may be lost");
    }
}

void Events::Emit(EventJson event) {
    if (Engine* engine = Engine::CurrentOrNull()) engine->GetEvents().Write(std::move(event));
}

bool Events::Enabled() {
    Engine* engine = Engine::CurrentOrNull();
    return engine && engine->GetEvents().IsOpen();
}

}  // namespace engine
