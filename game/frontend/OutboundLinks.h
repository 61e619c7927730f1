#pragma once

#include <string_view>

namespace game {

// The names of the outside pages in assets/settings/links.json; only those can be opened.
namespace OutboundLinks {

inline constexpr std::string_view kRateGame = "rateGame";
inline constexpr std::string_view kMakerWebsite = "makerWebsite";
inline constexpr std::string_view kMakerVideoChannel = "makerVideoChannel";
inline constexpr std::string_view kSiblingGooglePlay = "siblingGooglePlay";
inline constexpr std::string_view kSiblingAppStore = "siblingAppStore";
inline constexpr std::string_view kSiblingSteam = "siblingSteam";

// Opens the named page; a missing entry is logged and tells the player the page is unavailable.
bool Open(std::string_view linkName);
// Whether the links file names the page; a button for a page it does not name is not shown.
bool Available(std::string_view linkName);

}  // namespace OutboundLinks
}  // namespace game
