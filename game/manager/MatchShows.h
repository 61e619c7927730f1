#pragma once

#include <deque>
#include <string>
#include <vector>

namespace engine {
class RandomGenerator;
}

namespace game {

class MatchSimulation;
class ShowHooks;

// The match controller's events: goals, cards, injuries and substitutions, one show on screen at a
// time. Events that arrive during a show wait and are replayed in turn; a booked footballer's second
// yellow sends him off. Plain code over the simulation; the controller adds the timing.
class MatchShows {
public:
    // Where a goal came from, for the events log.
    enum class From { Attack, Freekick, Penalty };

    MatchShows(MatchSimulation& match, ShowHooks& hooks, engine::RandomGenerator& rng);

    bool isScoreboardShowing = false;
    bool tempBoolForLateOpeningTactics = false;
    bool lateOpponentAIChange = false;
    bool tacticPanelActive = false;                       // substitutions made on the panel show nothing
    std::vector<int> team1YellowCards, team2YellowCards;  // shirt numbers booked

    void ShowGoal(bool isTeam1, int shooterN, From from = From::Attack);
    void ShowYellowCard(bool isTeam1, int shooterN);
    void ShowRedCard(bool isTeam1, int shooterN);
    void ShowInjury(bool isTeam1, int shooterN);
    void ShowGoalFromPlay(bool isFreekick);
    void MissFreekickTalk();
    void MissPenaltyTalk();
    void ShowSub(bool isTeam1, const std::string& entPl, const std::string& extPl);

    // The end of the current event or substitution show.
    void EndEventShow();
    void EndSubShow();
    // Replays the waiting events while no show is on screen (once a frame).
    void ServeWaiting();
    size_t Waiting() const { return waiting.size(); }

private:
    struct Pending {
        int kind;  // 0 goal, 1 yellow, 2 red, 3 injury
        bool isTeam1;
        int shooterN;
        From from;
    };
    // The footballer who can still be carded or hurt, else null (the event ends).
    bool Playable(bool isTeam1, int shooterN);
    bool Wait(int kind, bool isTeam1, int shooterN, From from = From::Attack);
    void ShowGoalE(bool t1M, bool isGoal, bool isRed, int shtN, bool isInjury);
    std::string NameOf(bool isTeam1, int shooterN);
    void EmitCard(const char* card, bool isTeam1, int shooterN);
    void Talk(const std::string& line);

    MatchSimulation& match;
    ShowHooks& hooks;
    engine::RandomGenerator& rng;
    std::deque<Pending> waiting;
    int showShooter = 0;
    From goalFrom = From::Attack;
};

}  // namespace game
