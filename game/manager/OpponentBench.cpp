#include "game/manager/OpponentBench.h"

#include <algorithm>

namespace game {

namespace {
void Remove(std::vector<int>& list, int slot) {
    auto at = std::find(list.begin(), list.end(), slot);
    if (at != list.end()) list.erase(at);
}
}  // namespace

std::vector<int>& OpponentBench::ListFor(int posNum) {
    if (posNum == 0) return subDPlayers;
    if (posNum == 1) return subOPlayers;
    return subFPlayers;
}

void OpponentBench::InitSubPlayers(int posNum, int shootNm) {
    allSubPlayers.push_back(shootNm);
    ListFor(posNum).push_back(shootNm);
}

const std::vector<int>& OpponentBench::RandomCandidates() {
    notChangedPlayers.clear();
    for (int slot = 0; slot <= kFirstBenchSlot; ++slot) {
        if (std::find(changedPlayers.begin(), changedPlayers.end(), slot) == changedPlayers.end()) {
            notChangedPlayers.push_back(slot);
        }
    }
    return notChangedPlayers;
}

std::optional<int> OpponentBench::PickSubstitute(int posNum, const std::function<int(int)>& draw) {
    std::vector<int>& sameLine = ListFor(posNum);
    const std::vector<int>& from = sameLine.empty() ? allSubPlayers : sameLine;
    if (from.empty()) return std::nullopt;
    const int index = std::clamp(draw(static_cast<int>(from.size())), 0, static_cast<int>(from.size()) - 1);
    tempEnteringPlayer = from[static_cast<size_t>(index)];
    // Taken off every list: a bench footballer who came on never comes on again, and the one he
    // replaced, who now sits in his bench slot, never comes back either.
    Remove(subDPlayers, tempEnteringPlayer);
    Remove(subOPlayers, tempEnteringPlayer);
    Remove(subFPlayers, tempEnteringPlayer);
    return tempEnteringPlayer;
}

void OpponentBench::Made(int p1) {
    Remove(allSubPlayers, tempEnteringPlayer);
    ++subsCount;
    changedPlayers.push_back(p1);
}

}  // namespace game
