#pragma once

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace game::test {

// The lines of one kind in an events log, in order.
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

}  // namespace game::test
