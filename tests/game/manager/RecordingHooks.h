#pragma once

#include <string>
#include <vector>

#include "game/manager/MatchHooks.h"
#include "game/manager/MatchShows.h"
#include "game/manager/MatchSimulation.h"
#include "game/manager/ShowHooks.h"

namespace game::test {

// Listens to a simulated match and plays its timed parts at once: the attack display decides and
// resolves in the same call, shows end when EndShows() is called, set pieces wait in a list.
struct RecordingHooks : MatchHooks, ShowHooks {
    MatchSimulation* match = nullptr;
    MatchShows* shows = nullptr;
    std::vector<std::string> lines;
    std::vector<bool> setPieces;  // true a free kick
    int halfTimes = 0, finishes = 0, reds = 0, yellows = 0, injuries = 0, goals = 0;
    int showsStarted = 0;
    float halfTimeAt = -1.0f;

    void NewTalk(const std::string& m) override { lines.push_back(m); }
    void StartAttackShow(bool isTeam1, int, bool isGoal) override {
        match->IsMatchPlaying(false);
        match->AttackOutcome(isTeam1, isGoal);
        if (!isGoal || !shows) {  // a goal's show resumes the match, when there is one
            match->IsMatchPlaying(true);
            match->state.isMatchInPosition = false;
        }
    }
    void ShowGoal(bool isTeam1, int shooterN) override {
        ++goals;
        if (shows) shows->ShowGoal(isTeam1, shooterN);
    }
    void ShowYellowCard(bool isTeam1, int shooterN) override {
        ++yellows;
        if (shows) shows->ShowYellowCard(isTeam1, shooterN);
    }
    void ShowRedCard(bool isTeam1, int shooterN) override {
        ++reds;
        if (shows) shows->ShowRedCard(isTeam1, shooterN);
    }
    void ShowInjury(bool isTeam1, int shooterN) override {
        ++injuries;
        if (shows) shows->ShowInjury(isTeam1, shooterN);
    }
    void SetPieceAwarded(bool isFreekick) override { setPieces.push_back(isFreekick); }
    void SetMainProsLater() override { match->SetMainProsLate(); }
    void HalfTime() override {
        ++halfTimes;
        halfTimeAt = match->state.timeCount;
    }
    void FinishMatch() override {
        ++finishes;
        match->state.matchFinished = true;
    }
    void StartEventShow() override { ++showsStarted; }
    void OpenTactics() override {}
    void CalculateTeamPowersAndProbabilities() override { match->CalculateTeamPowersAndProbabilities(); }
};

}  // namespace game::test
