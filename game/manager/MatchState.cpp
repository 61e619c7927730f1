/*
 * Treats the event list as a bag of repeated codes: copies leave one at a time, join at the back
 * in bulk, and are tallied per code.
 */
#include "game/manager/MatchState.h"

#include <algorithm>

namespace game {

bool MatchState::RemoveEntry(int code) {
    const auto it = std::find(mainProbabilies.begin(), mainProbabilies.end(), code);
    if (it == mainProbabilies.end()) return false;
    mainProbabilies.erase(it);
    return true;
}

void MatchState::AddEntries(int code, int n) {
    if (n > 0) mainProbabilies.insert(mainProbabilies.end(), static_cast<size_t>(n), code);
}

std::array<int, 5> MatchState::Counts() const {
    std::array<int, 5> counts{};
    for (int code : mainProbabilies) {
        // Codes outside 0 to 4 would index past the array, so they are skipped.
        if (code >= 0 && code < 5) ++counts[static_cast<size_t>(code)];
    }
    return counts;
}

}  // namespace game
