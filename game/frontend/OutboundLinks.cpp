/*
 * Passes link names to the browser layer and turns its answer into a plain bool; a failed open is
 * logged even when no GameManager exists to show the player a message.
 */
#include "game/frontend/OutboundLinks.h"

#include "engine/core/Log.h"
#include "engine/platform/Browser.h"
#include "game/core/GameManager.h"

namespace game::OutboundLinks {

bool Open(std::string_view linkName) {
    if (engine::Browser::OpenLink(linkName)) return true;
    engine::Log::Warning("links: could not open '", linkName, "'");
    if (GameManager::manager) GameManager::manager->ShowSystemMessege("That page cannot be opened right now");
    return false;
}

bool Available(std::string_view linkName) {
    return engine::Browser::Link(linkName).has_value();
}

}  // namespace game::OutboundLinks
