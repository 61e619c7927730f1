#pragma once

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace game::test {

// The lines of one kind in an events log; each line is flushed as it is written, so a test can
// read the file while the game still runs.
inline std::vector<nlohmann::json> EventsOfKind(const std::string& path, const std::string& kind) {
    std::vector<nlohmann::json> out;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        nlohmann::json j = nlohmann::json::parse(line);
        if (j.value("event", "") == kind) out.push_back(j);
    }
    return out;
}

// The texts of the system messages shown so far.
inline std::vector<std::string> MessagesIn(const std::string& path) {
    std::vector<std::string> out;
    for (const auto& j : EventsOfKind(path, "message")) out.push_back(j.value("text", ""));
    return out;
}

}  // namespace game::test
