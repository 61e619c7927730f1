#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace testdata {

// The ways a data file goes bad on a player's device, each made from a good copy of the file.
// Every reader of data files is run over all of them: it may refuse the file, never crash or hang.
struct BadDataFile {
    const char* kind;
    // Puts the bad file at `path`; false when the kind does not apply to this good file.
    bool (*make)(const std::filesystem::path& path, const std::string& good);
};

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Every string, number, bool and null in a JSON text swapped for another type, the shape kept.
inline nlohmann::json WithWrongTypes(const nlohmann::json& value) {
    if (value.is_object()) {
        nlohmann::json out = nlohmann::json::object();
        for (const auto& [key, member] : value.items()) out[key] = WithWrongTypes(member);
        return out;
    }
    if (value.is_array()) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& element : value) out.push_back(WithWrongTypes(element));
        return out;
    }
    if (value.is_string()) return -7;
    if (value.is_number()) return "7";
    if (value.is_boolean()) return nlohmann::json::array({value});
    return nlohmann::json::object();
}

inline std::vector<BadDataFile> BadDataFiles() {
    namespace fs = std::filesystem;
    return {
        {"missing", [](const fs::path&, const std::string&) { return true; }},
        {"a folder",
         [](const fs::path& p, const std::string&) {
             fs::create_directories(p / "inside");
             return true;
         }},
        {"empty",
         [](const fs::path& p, const std::string&) {
             WriteText(p, "");
             return true;
         }},
        {"cut in half",
         [](const fs::path& p, const std::string& good) {
             WriteText(p, good.substr(0, good.size() / 2));
             return true;
         }},
        {"binary garbage",
         [](const fs::path& p, const std::string&) {
             static const char kBytes[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xFF\xFE\x00{[\"";
             WriteText(p, std::string(kBytes, sizeof kBytes - 1));
             return true;
         }},
        {"another kind of JSON",
         [](const fs::path& p, const std::string&) {
             WriteText(p, R"([null, true, 3.5, "x", {"a": []}])");
             return true;
         }},
        {"every value of the wrong type",
         [](const fs::path& p, const std::string& good) {
             const nlohmann::json parsed = nlohmann::json::parse(good, nullptr, false);
             if (parsed.is_discarded()) return false;
             WriteText(p, WithWrongTypes(parsed).dump());
             return true;
         }},
        {"a gigabyte",
         [](const fs::path& p, const std::string& good) {
             WriteText(p, good);
             fs::resize_file(p, 1ull << 30);  // sparse: nothing is written
             return true;
         }},
        {"a named pipe that nobody writes",
         [](const fs::path& p, const std::string&) { return ::mkfifo(p.c_str(), 0600) == 0; }},
    };
}

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace testdata
