#pragma once

#include <array>
#include <vector>

#include "game/manager/MatchStatistics.h"

namespace game {

// Event codes of the minute's event list.
enum MatchEventCode : int {
    kNothing = 0,
    kTeam1Attack = 1,
    kTeam2Attack = 2,
    kTeam1Foul = 3,
    kTeam2Foul = 4
};

// The numbers of one manager-mode match: clock, score, counters, weights and lists. Plain data the
// rules change and the match component shows.
struct MatchState {
    float positionPossibility = 0.0f;
    float tempoValue = 0.0f;
    float timeCount = 0.0f;
    float lastTimeCount = 1.0f;
    int team1HasBallMinutes = 0;
    int team1Power = 0, team2Power = 0;
    int team1Score = 0, team2Score = 0;
    int t1FreekickCount = 0, t2FreekickCount = 0;
    int ballTalkCounter = 0;
    int t1PenaltyCount = 0, t2PenaltyCount = 0;
    int t1RedCount = 0, t2RedCount = 0;
    int t1InjuryCount = 0, t2InjuryCount = 0;
    bool matchPlaying = false;
    bool isMatchInPosition = false;
    bool isPlayerUsing = false;
    bool isTeam1HasRed = false, isTeam2HasRed = false;
    bool last15minuteAdds = false;
    bool halfTimeBreak = false;
    bool isAttackTime = false;
    bool foulTime = false;
    bool team1HasBall = false;
    bool isPlayerUseFreekick = false;
    bool firstRatings = false;
    bool isAnotherMinute = false;
    bool isPlayerT1 = false;
    bool matchFinished = false;
    bool ninetyMinOver = false;
    int tempFoulNum = 0;
    int tempIntForRandomPickRatings = 0;
    int currentTempProbability = 0;
    float tempFloatForLineupCompare = 0.0f;
    float tempFloatForAttackValue = 0.0f;
    float tempFloatForTeamAttack = 0.0f;
    std::array<int, 3> team1DefMidForValues{};
    std::array<int, 3> team2DefMidForValues{};
    float team1AttackProbability = 0.0f, team2AttackProbability = 0.0f;
    float team1FoulProbability = 0.0f, team2FoulProbability = 0.0f;
    float team1GoalProbability = 0.0f, team2GoalProbability = 0.0f;
    float tempCardProbability = 0.0f, tempInjuryProbability = 0.0f;
    float tempFreekickProbability = 0.0f, tempPenaltyProbability = 0.0f;
    float team1GainedAttack = 0.0f, team1GainedFoul = 0.0f;
    float team2GainedAttack = 0.0f, team2GainedFoul = 0.0f;
    std::vector<int> mainProbabilies;
    std::vector<int> otherProbabilies;
    std::vector<int> foulPossibilitiesList;
    std::vector<int> pickFootballerList;
    std::vector<int> oppoChangeTimes;
    MatchStatistics statistics;

    // The side's score, goal chance, gained modifiers: team 1 when isTeam1.
    int& Score(bool isTeam1) { return isTeam1 ? team1Score : team2Score; }
    float& GoalProbability(bool isTeam1) { return isTeam1 ? team1GoalProbability : team2GoalProbability; }
    float& GainedAttack(bool isTeam1) { return isTeam1 ? team1GainedAttack : team2GainedAttack; }
    float& GainedFoul(bool isTeam1) { return isTeam1 ? team1GainedFoul : team2GainedFoul; }
    // The side's own event code in the list: its attack or its foul.
    static int AttackCode(bool isTeam1) { return isTeam1 ? kTeam1Attack : kTeam2Attack; }
    static int FoulCode(bool isTeam1) { return isTeam1 ? kTeam1Foul : kTeam2Foul; }

    // Removes the first entry of a code; nothing when none is left.
    bool RemoveEntry(int code);
    // Appends n entries of a code.
    void AddEntries(int code, int n);
    // Entries of codes 0 to 4 in the event list.
    std::array<int, 5> Counts() const;
};

}  // namespace game
