#pragma once

namespace game {

// The counts of one manager-mode match, per side, as the statistics panel shows them.
struct MatchStatistics {
    int t1Score = 0, t2Score = 0;
    int team1Att = 0, team2Att = 0;
    int team1OnTarget = 0, team2OnTarget = 0;
    int team1Corners = 0, team2Corners = 0;
    int team1Offsides = 0, team2Offsides = 0;
    int team1Fouls = 0, team2Fouls = 0;
    int team1YellowCards = 0, team2YellowCards = 0;
    int team1RedCards = 0, team2RedCards = 0;
    float team1BallPossession = 0.0f, team2BallPossession = 100.0f;

    // Possession from team 1's possession minutes over the whole minutes played.
    void UpdatePossession(int team1HasBallMinutes, float timeCount);
};

}  // namespace game
