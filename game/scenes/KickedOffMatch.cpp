#include "game/scenes/KickedOffMatch.h"

#include "game/core/TeamController.h"
#include "game/squad/Formation.h"
#include "game/squad/Tactics.h"

namespace game {

void KickedOffMatch::ShowSub(const TeamController&, const std::string& entPl, const std::string& extPl, int count) {
    subs.push_back({entPl, extPl, count});
}

void KickedOffMatch::LineUpChange(int liN) {
    if (!team) return;
    team->formationSortNum = liN;
    if (tactics) tactics->LineupButtonSorting(*team);
    for (auto& list : lists) {
        if (list) list->SetStartFormation(*team);
    }
    CalculateTeamPowersAndProbabilities();
}

void KickedOffMatch::PlayingStyleChange(int plN) {
    if (team) team->playingStyle = plN;
    CalculateTeamPowersAndProbabilities();
}

void KickedOffMatch::ContinueMatch() {
    ++continues;
    started = true;
}

}  // namespace game
