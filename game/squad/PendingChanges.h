#pragma once

#include <vector>

namespace game {

// The substitutions the tactic panel holds while it is open after kick-off: who comes on and who
// goes off (shirt numbers, paired by position), and where each of them stands now. A swap that
// undoes or extends an earlier one folds into it, so the pairs are always what closing will make.
class PendingChanges {
public:
    std::vector<int> enteringPlayersNum;       // shirt numbers coming on
    std::vector<int> exitingPlayersNum;        // shirt numbers going off, paired with the above
    std::vector<int> enteringPlayersIndexNum;  // per pair: the bench slot the one going off stands in
    std::vector<int> exitingPlayersIndexNum;   // per pair: the starter slot the one coming on stands in
    int tempEnterNum = 0;
    int tempExitNum = 0;
    bool deletedSameChanges = false;
    bool keepersChanged = false;
    bool keeperChangedSings = false;  // sic (signs): the keeper buttons show the change mark

    // A swap of tactic buttons b1 and b2 just made on the squad; shirtBySlot holds the outfield
    // shirt numbers in line-up order after it.
    void Record(int b1, int b2, bool areKeepers, const std::vector<int>& shirtBySlot);
    // The tactic buttons that carry the change mark.
    std::vector<int> MarkedButtons() const;
    bool IsMarked(int button) const;
    int PendingExits() const { return static_cast<int>(exitingPlayersNum.size()); }
    bool Empty() const { return exitingPlayersNum.empty() && !keepersChanged; }
    void Clear();

private:
    void CancelOut();
    void RebuildSlots(const std::vector<int>& shirtBySlot);
};

}  // namespace game
