#pragma once

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

using EventJson = nlohmann::ordered_json;

// The events log: one JSON object per line for each gameplay event, for bots, tests and replays.
// Every line carries "t", the virtual seconds since start. Writing is off unless a file is open.
class EventsLog {
public:
    EventsLog() = default;
    EventsLog(const EventsLog&) = delete;
    EventsLog& operator=(const EventsLog&) = delete;
    ~EventsLog();

    // Returns false, with a reason, when the file cannot be created.
    bool Open(const std::string& path, std::string* error = nullptr);
    // Writes to a stream the log does not own (standard output, where the browser build's page
    // reads the console), each line after `linePrefix` so it stands out from the rest.
    void OpenStream(std::FILE* stream, std::string linePrefix);
    void Close();
    bool IsOpen() const { return file != nullptr; }
    void Write(EventJson event);

private:
    std::FILE* file = nullptr;
    bool owned = true;
    std::string prefix;
    bool failed = false;
};

// Static front: Events::Emit({{"event", "shot"}, ...}).
class Events {
public:
    static void Emit(EventJson event);
    static bool Enabled();
};

}  // namespace engine
