/*
 * Holds at most one pair of teams for a career match until Apply copies it into the GameManager.
 * Applying does not use the pair up: it stays pending until Clear, and a new Set replaces it.
 */
#include "game/core/CareerMatchLaunch.h"

#include "game/core/GameManager.h"

namespace game {

namespace {
std::optional<std::pair<int, int>> launch;
}  // namespace

void CareerMatchLaunch::Set(int team1, int team2) {
    launch = std::pair{team1, team2};
}

void CareerMatchLaunch::Clear() {
    launch.reset();
}

bool CareerMatchLaunch::Pending() {
    return launch.has_value();
}

std::optional<std::pair<int, int>> CareerMatchLaunch::Teams() {
    return launch;
}

std::string CareerMatchLaunch::Apply(GameManager& gm) {
    if (!launch) return "";
    const auto [team1, team2] = *launch;
    // Tested before anything is written, so a refused pair leaves the GameManager unchanged.
    if (gm.selectedCountry != team1 && gm.selectedCountry != team2) {
        return "--teams " + std::to_string(team1) + ":" + std::to_string(team2) + ": the save's team is " +
               std::to_string(gm.selectedCountry) + ", which plays in neither; give it as A or B";
    }
    gm.playingTeam1 = team1;
    gm.playingTeam2 = team2;
    gm.isItQuickMatch = false;
    gm.isEliminationGame = false;
    return "";
}

}  // namespace game
