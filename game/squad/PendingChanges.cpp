/*
 * Folds each swap made on the tactic board into a list of net substitutions. Record updates the
 * two shirt lists, CancelOut drops a shirt found in both, and RebuildSlots looks up where the
 * remaining shirts stand now, which MarkedButtons turns into buttons. The shirt lists grow and
 * shrink together, so an index valid in one is valid in the other. A keeper change is kept apart,
 * as a flag.
 */
#include "game/squad/PendingChanges.h"

#include <algorithm>

#include "game/squad/FormationTable.h"

namespace game {

void PendingChanges::Record(int b1, int b2, bool areKeepers, const std::vector<int>& shirtBySlot) {
    deletedSameChanges = false;
    if (areKeepers) {
        // Toggled, not set: a second keeper swap undoes the first and leaves nothing pending.
        keepersChanged = !keepersChanged;
        keeperChangedSings = keepersChanged;
    } else if ((b1 > FormationTable::kReserveKeeperButton) != (b2 > FormationTable::kReserveKeeperButton)) {
        // Bench buttons have the higher numbers, so the smaller of the two is the starter's. A
        // swap within the starters or within the bench skips this branch: it is no substitution
        // and only moves slots, which RebuildSlots picks up.
        const int starterButton = std::min(b1, b2), benchButton = std::max(b1, b2);
        const int starterSlot = FormationTable::SlotOfButton(starterButton);
        const int benchSlot = FormationTable::SlotOfButton(benchButton);
        const int slots = static_cast<int>(shirtBySlot.size());
        if (starterSlot < 0 || benchSlot < 0 || starterSlot >= slots || benchSlot >= slots) return;
        // shirtBySlot is as it stands after the swap, so the starter slot already holds the one
        // coming on.
        tempEnterNum = shirtBySlot[static_cast<size_t>(starterSlot)];
        tempExitNum = shirtBySlot[static_cast<size_t>(benchSlot)];
        // The one coming on was himself pending to go off: the earlier pair now takes this one off.
        auto earlier = std::find(exitingPlayersNum.begin(), exitingPlayersNum.end(), tempEnterNum);
        // With 14 on for 5 pending, bringing 5 back for 7 leaves 14 on for 7. Bringing 5 back for
        // 14 puts 14 in both lists, and CancelOut then removes it from each.
        if (earlier != exitingPlayersNum.end()) {
            *earlier = tempExitNum;
            deletedSameChanges = true;
        } else {
            exitingPlayersNum.push_back(tempExitNum);
            enteringPlayersNum.push_back(tempEnterNum);
        }
    }
    CancelOut();
    RebuildSlots(shirtBySlot);
}

void PendingChanges::CancelOut() {
    for (size_t i = 0; i < exitingPlayersNum.size();) {
        auto same = std::find(enteringPlayersNum.begin(), enteringPlayersNum.end(), exitingPlayersNum[i]);
        if (same == enteringPlayersNum.end()) {
            ++i;
            continue;
        }
        // i stays where it is, because the erase moves the next shirt into this place.
        exitingPlayersNum.erase(exitingPlayersNum.begin() + static_cast<std::ptrdiff_t>(i));
        enteringPlayersNum.erase(same);
    }
}

void PendingChanges::RebuildSlots(const std::vector<int>& shirtBySlot) {
    enteringPlayersIndexNum.clear();
    exitingPlayersIndexNum.clear();
    for (size_t i = 0; i < exitingPlayersNum.size(); ++i) {
        for (size_t s = 0; s < shirtBySlot.size(); ++s) {
            if (shirtBySlot[s] == exitingPlayersNum[i]) enteringPlayersIndexNum.push_back(static_cast<int>(s));
            if (shirtBySlot[s] == enteringPlayersNum[i]) exitingPlayersIndexNum.push_back(static_cast<int>(s));
        }
    }
}

std::vector<int> PendingChanges::MarkedButtons() const {
    std::vector<int> marked;
    const size_t pairs = std::min(enteringPlayersIndexNum.size(), exitingPlayersIndexNum.size());
    for (size_t i = 0; i < pairs; ++i) {
        // Bench slot 12 is button 14 and starter slot 4 is button 5, the same steps as
        // FormationTable::ButtonOfSlot.
        marked.push_back(enteringPlayersIndexNum[i] + 2);
        marked.push_back(exitingPlayersIndexNum[i] + 1);
    }
    if (keeperChangedSings) {
        marked.push_back(0);
        marked.push_back(FormationTable::kReserveKeeperButton);
    }
    return marked;
}

bool PendingChanges::IsMarked(int button) const {
    const std::vector<int> marked = MarkedButtons();
    return std::find(marked.begin(), marked.end(), button) != marked.end();
}

void PendingChanges::Clear() {
    enteringPlayersNum.clear();
    exitingPlayersNum.clear();
    enteringPlayersIndexNum.clear();
    exitingPlayersIndexNum.clear();
    keepersChanged = false;
    keeperChangedSings = false;
}

}  // namespace game
