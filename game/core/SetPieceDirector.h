#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace game {

// Where the pitch modes and the manager-mode match meet the play scene's director. A mode is
// started through it and hands its result back to it, so no mode includes another; the director
// (PlayManager) is the only implementation.
class SetPieceDirector : public engine::Component {
public:
    // The play scene's director while it lives.
    static SetPieceDirector* director;

    SetPieceDirector();
    ~SetPieceDirector() override;

    virtual void StartSinglePenaltyMode(bool isPlayerUsing, int timeMin, int t1Scor, int t2Scor,
                                        const std::string& t1Name, const std::string& t2Name,
                                        const engine::Vector4& t1c, const engine::Vector4& t2c) = 0;
    virtual void StartFreekickMode(bool isPlayer, int timeMin, int t1Scor, int t2Scor, const std::string& t1Name,
                                   const std::string& t2Name, const engine::Vector4& t1c,
                                   const engine::Vector4& t2c) = 0;
    virtual void BackFromSinglePenaltyMode(bool isGoal) = 0;
    virtual void BackFromFreekickMode(bool isGoal) = 0;
    // A goal of the set piece on the match's scoreboard.
    virtual void ChangeScoreboardItsGoal(bool isT1) = 0;
    // The stands' animated fans, shown for the pitch modes' close cameras.
    virtual void OpenAnimatedTribuns(bool isActive) = 0;
    // The end-of-match panel with the game manager's result (the managed match's finish button).
    virtual void ShowMatchEnd() = 0;
    // The free-kick spot the scenario drew, or -1 to let the free-kick mode draw one.
    virtual int DrawnFreekickSpot() const = 0;
};

}  // namespace game
