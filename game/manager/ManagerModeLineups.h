#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/squad/LineupMatch.h"

namespace game {

class ManagerModeCont;

// The match as the line-up lists and the tactic panel see it: each of their requests goes to the
// match controller, which already stands in for the play-mode director's seam.
class ManagerModeLineups : public LineupMatch {
public:
    engine::Ref<ManagerModeCont> managerModeCont;

    bool MatchStarted() const override;
    void SetMatchStarted(bool started) override;
    void ShowSub(const TeamController& whichT, const std::string& entPl, const std::string& extPl,
                 int count) override;
    void CalculateTeamPowersAndProbabilities() override;
    float CurrentTempo() const override;
    void ChangeTempoValue(float val) override;
    void LineUpChange(int liN) override;
    void PlayingStyleChange(int plN) override;
    void SetTacticOpen(bool open) override;
    void ContinueMatch() override;
    bool MatchOver() const override;
    void ShowManagerTuto2() override;
};

}  // namespace game
