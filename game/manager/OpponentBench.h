#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace game {

// The computer's bench as its manager sees it: who is left by position, who has been taken off,
// and the five-substitution budget. Plain rules; OpponentAI adds the timing.
class OpponentBench {
public:
    static constexpr int kMaxSubs = 5;
    static constexpr int kFirstBenchSlot = 10;

    int subsCount = 0;
    int tempEnteringPlayer = 0;
    std::vector<int> subDPlayers;  // bench slots of defenders still available
    std::vector<int> subOPlayers;  // midfielders
    std::vector<int> subFPlayers;  // forwards
    std::vector<int> allSubPlayers;
    std::vector<int> changedPlayers;  // slots whose footballer was taken off
    std::vector<int> notChangedPlayers;

    // Files bench slot shootNm under its footballer's position (0, 1, anything else a forward).
    void InitSubPlayers(int posNum, int shootNm);
    // The candidates of a random change: slots 0 to 10 less those already changed. Slot 10 is the
    // first bench slot: choosing it swaps two bench footballers and still uses a substitution.
    const std::vector<int>& RandomCandidates();
    // The substitute for a footballer of position posNum going off, as a draw from 0 to n - 1 picks
    // it: one of his position if any is left, else anyone left on the bench. Nothing when the
    // bench is used up.
    std::optional<int> PickSubstitute(int posNum, const std::function<int(int)>& draw);
    bool BudgetLeft() const { return subsCount < kMaxSubs; }
    // The substitution on p1 by bench slot tempEnteringPlayer was made.
    void Made(int p1);

private:
    std::vector<int>& ListFor(int posNum);
};

}  // namespace game
