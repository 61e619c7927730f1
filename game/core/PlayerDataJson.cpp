/*
 * Turns a save record into one JSON object whose keys are spelled exactly like the members. The
 * two dates go through DateJson, which makes each a small object of its own; the other values are
 * converted by the JSON library according to the member's type.
 */
#include "game/core/PlayerDataJson.h"

#include "game/core/PlayerData.h"

namespace game {

namespace {

nlohmann::ordered_json DateJson(const engine::NrbfDateTime& date) {
    // Indexed by the number of the date's kind; 2 and 3 both read as local.
    static const char* kinds[] = {"unspecified", "utc", "local", "local"};
    // The mask keeps the index inside the four entries: a kind of 5 would read entry 1 instead of
    // running past the end. Each inner pair starts with a string, which makes the library build an
    // object and not an array.
    return {{"ticks", date.Ticks()}, {"kind", kinds[static_cast<int>(date.GetKind()) & 3]}};
}

}  // namespace

nlohmann::ordered_json PlayerDataToJson(const PlayerData& d) {
    // ordered_json keeps keys in the order they are first assigned, where plain json sorts them by
    // name, so moving a line below moves its key in the output. A new member shows up only once it
    // has a line here.
    nlohmann::ordered_json j;
    j["currentRound"] = d.currentRound;
    j["selectedCountry"] = d.selectedCountry;
    j["exp"] = d.exp;
    j["cash"] = d.cash;
    j["gem"] = d.gem;
    j["level"] = d.level;
    j["motUpLvl"] = d.motUpLvl;
    j["motCostLvl"] = d.motCostLvl;
    j["motDownLvl"] = d.motDownLvl;
    j["tirUpLvl"] = d.tirUpLvl;
    j["tirCostLvl"] = d.tirCostLvl;
    j["tirDownLvl"] = d.tirDownLvl;
    j["roundOneWhichMatch"] = d.roundOneWhichMatch;
    j["roundTwoWhichMatch"] = d.roundTwoWhichMatch;
    j["finalMatchNum"] = d.finalMatchNum;
    j["motivation"] = d.motivation;
    j["tired"] = d.tired;
    j["continueTour"] = d.continueTour;
    j["hak1"] = d.hak1;
    j["hak2"] = d.hak2;
    j["championed"] = d.championed;
    j["isRated"] = d.isRated;
    j["roundOnePassed"] = d.roundOnePassed;
    j["roundTwoPassed"] = d.roundTwoPassed;
    j["tutoDone"] = d.tutoDone;
    j["managerTutoDone"] = d.managerTutoDone;
    j["loadoutTutoDone"] = d.loadoutTutoDone;
    j["saveDate1"] = DateJson(d.saveDate1);
    j["saveDate2"] = DateJson(d.saveDate2);
    j["buyedFlags"] = d.buyedFlags;
    j["roundOneWinner"] = d.roundOneWinner;
    j["roundTwoWinner"] = d.roundTwoWinner;
    j["playoffWinners"] = d.playoffWinners;
    j["groupTeamsSort"] = d.groupTeamsSort;
    j["groupWinners"] = d.groupWinners;
    j["finalTeams"] = d.finalTeams;
    j["champions"] = d.champions;
    j["groupScores"] = d.groupScores;
    j["grp"] = d.grp;
    j["tempoValue"] = d.tempoValue;
    j["formationSortNum"] = d.formationSortNum;
    j["playingStyleNum"] = d.playingStyleNum;
    j["shirtNumFormationSort"] = d.shirtNumFormationSort;
    j["keeper1ShirtNum"] = d.keeper1ShirtNum;
    j["keeper2ShirtNum"] = d.keeper2ShirtNum;
    j["playedMatchNum"] = d.playedMatchNum;
    return j;
}

}  // namespace game
