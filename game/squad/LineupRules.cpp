/*
 * Works out each line-up rule from its arguments alone, with no state kept between calls;
 * PlayPosition is the one that writes, to the footballer it is given.
 */
#include "game/squad/LineupRules.h"

#include "game/core/Footballer.h"
#include "game/squad/FormationTable.h"

namespace game {

std::string LineupRules::Letter(int posNum, int mainPos) {
    const int shown = posNum == FormationTable::kOwnPosition ? mainPos : posNum;
    switch (shown) {
        case 0: return "D";
        case 1: return "M";
        case 2: return "F";
        default: return "";
    }
}

// posPowers is indexed by position and is left as it is, so playing kOwnPosition later gives the
// footballer the strength of his main position again.
void LineupRules::PlayPosition(Footballer& footballer, int posNum) {
    const int played = posNum == FormationTable::kOwnPosition ? footballer.mainPos : posNum;
    if (played < 0 || played >= static_cast<int>(footballer.posPowers.size())) return;
    footballer.overall = footballer.posPowers[static_cast<size_t>(played)];
}

bool LineupRules::OutfieldLimitReached(int pendingExits, int subsCount, bool keeperChangePending) {
    const int count = pendingExits + subsCount;
    // With 1 pending and 3 made the count is 4: allowed on its own, refused while a keeper change
    // waits for the fifth place.
    return count >= kSubLimit || (keeperChangePending && count >= kSubLimit - 1);
}

bool LineupRules::KeeperLimitReached(int pendingExits, int subsCount) {
    return pendingExits + subsCount >= kSubLimit;
}

bool LineupRules::RedCardBlocks(bool firstRed, int firstSlot, bool secondRed, int secondSlot) {
    // Tested both ways round, since either of the two may be the one sent off.
    return (firstRed && FormationTable::IsBench(secondSlot)) || (secondRed && FormationTable::IsBench(firstSlot));
}

engine::Vector4 LineupRules::TempoColor(float tempo) {
    if (tempo < 0.5f) return {2.0f * tempo, 1.0f, 0.0f, 1.0f};
    return {1.0f, 1.0f - tempo, 0.0f, 1.0f};
}

}  // namespace game
