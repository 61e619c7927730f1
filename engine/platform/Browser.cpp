/*
 * Keeps a table of named web addresses and opens a page only if its address is in that table. The
 * table is shared by all callers and filled from the default file on first use, or earlier by a
 * direct LoadLinks. OpenLink turns a name into an address and passes it to OpenURL, which makes
 * the check and then hands over to SDL, or just logs the address in a headless run.
 */
#include "engine/platform/Browser.h"

#include "engine/core/AssetPath.h"
#include "engine/core/DataFile.h"

#include <SDL.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/Events.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"

namespace engine {

namespace {

struct LinkTable {
    std::map<std::string, std::string> links;
    bool loaded = false;
};

LinkTable& Table() {
    static LinkTable table;
    return table;
}

// The settings are read the first time a link is needed.
void EnsureLoaded() {
    // LoadLinks sets this flag even when it fails, so a bad file is read and warned about once,
    // not at every lookup.
    if (Table().loaded) return;
    std::string error;
    if (!Browser::LoadLinks(Browser::DefaultLinksPath(), &error)) Log::Warning("links: ", error);
}

bool IsWebAddress(const std::string& url) {
    return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}

}  // namespace

std::string Browser::DefaultLinksPath() {
    return AssetPath::Resolve("settings/links.json");
}

bool Browser::LoadLinks(const std::string& path, std::string* error) {
    LinkTable& table = Table();
    table.links.clear();
    table.loaded = true;
    std::string text;
    std::string why;
    if (!DataFile::Read(path, text, why)) {
        if (error) *error = "cannot read '" + path + "': " + why;
        return false;
    }
    // With exceptions off, bad JSON comes back as a discarded value, which has to be tested before
    // the document is used.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("links") || !doc["links"].is_object()) {
        if (error)
            *error = "'" + path + "' is not a links file (expected {\"links\": {\"name\": \"https://...\"}})";
        return false;
    }
    // Gathered in a local map and moved over only at the end, so one bad entry leaves the table
    // empty, not half filled.
    std::map<std::string, std::string> links;
    for (const auto& [name, value] : doc["links"].items()) {
        if (!value.is_string() || !IsWebAddress(value.get<std::string>())) {
            if (error) *error = "'" + path + "': link '" + name + "' is not an http or https address";
            return false;
        }
        links[name] = value.get<std::string>();
    }
    table.links = std::move(links);
    return true;
}

std::optional<std::string> Browser::Link(std::string_view name) {
    EnsureLoaded();
    const auto& links = Table().links;
    const auto it = links.find(std::string(name));
    if (it == links.end()) return std::nullopt;
    return it->second;
}

// The reference is to the live table, so a later LoadLinks changes what the caller sees; Link
// returns a copy.
const std::map<std::string, std::string>& Browser::Links() {
    EnsureLoaded();
    return Table().links;
}

bool Browser::OpenURL(std::string_view url) {
    EnsureLoaded();
    bool known = false;
    for (const auto& [name, address] : Table().links) known = known || address == url;
    if (!known) {
        Log::Warning("refused to open '", url, "': not one of the game's links");
        return false;
    }
    // A string_view need not end in a null character, which SDL_OpenURL needs, hence the copy.
    const std::string address(url);
    if (Application::isHeadless()) {
        Log::Info("open url ", address, " (headless: not opened)");
        Events::Emit({{"event", "open_url"}, {"url", address}});
        return true;
    }
    Log::Info("open url ", address);
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Error("cannot open '", address, "': ", SDL_GetError());
        return false;
    }
    return true;
}

bool Browser::OpenLink(std::string_view name) {
    const std::optional<std::string> url = Link(name);
    if (!url) {
        Log::Warning("no link named '", name, "'");
        return false;
    }
    return OpenURL(*url);
}

}  // namespace engine
