#pragma once

#include <string>

#include "game/manager/MatchState.h"

namespace engine {
class RandomGenerator;
}

namespace game {

class MatchHooks;
class MatchSide;

// The rules of a simulated 90 minutes: the clock and its minute step, the event draw, the
// possession minute, the phases, the attack decision and outcome, the foul with its cards,
// injuries and set pieces, and the numbers they feed. Plain code on a seeded generator and two
// sides; the match component adds the timing and the screen through MatchHooks.
class MatchSimulation {
public:
    static constexpr float kHalfTime = 45.0f;
    static constexpr float kLastQuarter = 75.0f;
    static constexpr float kFullTime = 90.0f;
    static constexpr float kLateFreekickMinute = 80.0f;
    static constexpr int kMaxReds = 3, kMaxInjuries = 3, kMaxFreekicks = 3, kMaxPenalties = 2;

    MatchSimulation(MatchSide& side1, MatchSide& side2, MatchHooks& hooks, engine::RandomGenerator& rng);

    MatchState state;
    int currentRound = 0;  // the career round; rounds up to 5 get the early-round help
    int matchResult = 0;   // 1 the player won, 2 lost, 0 draw; written at full time

    MatchSide& Side(bool isTeam1) { return isTeam1 ? side1 : side2; }
    bool IsPlayerSide(bool isTeam1) const { return isTeam1 == state.isPlayerT1; }
    int Minute() const;

    // Kick-off numbers: motivation and tiredness (the game manager's, 0 to 100) for the player's side.
    void InitMatchProbabilities(bool isPT1, float motivation, float tired);
    void CalculateTeamPowersAndProbabilities();
    void SetMainProsLate();
    void IsMatchPlaying(bool isPlay);
    // One frame of the clock on scaled time; nothing moves while a show is on screen.
    void Tick(float scaledDelta, bool scoreboardShowing);
    void MinuteStep();
    void MatchInPosition();
    void TeamAttack(bool isTeam1);
    // Step 3 of the attack display: the goal (handed to ShowGoal) or the miss with its line.
    void AttackOutcome(bool isTeam1, bool isGoal);
    void TeamFoul(bool isTeam1);
    void SetFoulPossibilities(int n0, int n1, int n2, int n3);
    // The numbers of a card shown to team 1 (isTe1) or team 2.
    void ShowYellowCard(bool isTe1);
    void ShowRedCard(bool isTe1);
    void ChangeRatings(bool isT1s, int shooterN, float ratingAddValue);
    void HalfTimeAddTired(float addV);
    // A touchline instruction's effect on the list and the goal chances.
    void ManagerModeButtonClicked(int butN);
    void AddScore(bool isT1);

    // The events log's picture of the list: why is "rebuild", "foul" or "button".
    void EmitList(const char* why) const;

private:
    void PossessionMinute();
    void FirstRatings();
    void HalfTimeStep();
    void LastFifteen();
    void EndOfMatch();
    void GoalOutcome(bool isTeam1);
    void MissOutcome(bool isTeam1);
    void Talk(const std::string& line);
    const std::string& FlagName(bool isTeam1);
    bool Fit(bool isTeam1, int shooterN);

    MatchSide& side1;
    MatchSide& side2;
    MatchHooks& hooks;
    engine::RandomGenerator& rng;
};

}  // namespace game
