#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/squad/LineupMatch.h"

namespace game {

class Formation;
class Tactics;

// The tactic scene's stand-in for a manager-mode match that has kicked off and is paused: the
// lists and the panel play their match rules against it (substitutions, the limit, pending
// changes), and it remembers what a match would have been told. It simulates nothing.
class KickedOffMatch : public LineupMatch {
public:
    struct Sub {
        std::string on, off;
        int count;
    };

    engine::Ref<TeamController> team;
    std::vector<engine::Ref<Formation>> lists;  // the player's lists, re-laid on a formation change
    engine::Ref<Tactics> tactics;
    bool started = true;
    bool tacticOpen = false;
    bool over = false;
    float tempo = 0.25f;
    int strengthUpdates = 0;
    int continues = 0;
    std::vector<Sub> subs;

    bool MatchStarted() const override { return started; }
    void SetMatchStarted(bool value) override { started = value; }
    void ShowSub(const TeamController& whichT, const std::string& entPl, const std::string& extPl, int count) override;
    void CalculateTeamPowersAndProbabilities() override { ++strengthUpdates; }
    float CurrentTempo() const override { return tempo; }
    void ChangeTempoValue(float val) override { tempo = val; }
    void LineUpChange(int liN) override;
    void PlayingStyleChange(int plN) override;
    void SetTacticOpen(bool open) override { tacticOpen = open; }
    // A match goes on at the next kick-off: the stand-in kicks off again at once.
    void ContinueMatch() override;
    bool MatchOver() const override { return over; }
};

}  // namespace game
