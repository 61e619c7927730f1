#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Opens pages in the system browser or store. Only the addresses named in the game's own
// settings (assets/settings/links.json) are opened; anything else is refused and logged.
// Headless runs write {"event":"open_url","url":...} to the events log instead of opening.
class Browser {
public:
    // Replaces the known links with the file's; false with a reason (and no links) when it is
    // missing or malformed. Only http and https addresses are accepted.
    static bool LoadLinks(const std::string& path, std::string* error = nullptr);
    // assets/settings/links.json under ST_ASSET_DIR (or the asset folder the build knows).
    static std::string DefaultLinksPath();

    static std::optional<std::string> Link(std::string_view name);
    static const std::map<std::string, std::string>& Links();

    // True when the address was opened (or logged, headless).
    static bool OpenURL(std::string_view url);
    static bool OpenLink(std::string_view name);
};

}  // namespace engine
