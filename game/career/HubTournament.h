#pragma once

namespace game {

// What the hub asks of the tournament's screens (the group tables and fixtures, the play-off
// screen, the bracket). Those screens implement it; the hub finds it in its scene. Without one the
// hub shows its own round card and plays the match it knows of.
class HubTournament {
public:
    virtual ~HubTournament() = default;

    // The tour page on the round's screen; `menu` only views it (no OK button, no fixtures).
    virtual void WhichTour(bool menu) = 0;
    // A group match just played, into the group table.
    virtual void SetGroupMatchScores(int team1, int team2, int team1Goals, int team2Goals) = 0;
    virtual void GroupScoresLoad() = 0;
    // After a group match-day: the group page refreshed, the tables kept; on match-day 3 also the
    // Last-16 list.
    virtual void AfterGroupMatchDay(bool lastMatchDay) = 0;
    // After a knock-out round: the bracket shows its next matches.
    virtual void ShowBracket() = 0;
    // The bracket's teams from the tournament record.
    virtual void SetTeams() = 0;
};

}  // namespace game
