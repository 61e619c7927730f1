#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "game/core/SquadData.h"

namespace game {

class ShooterController;

// A squad on the pitch or in the hub: the line-up of footballer templates and, once spawned,
// the live footballers in the same order.
class TeamController : public engine::Component, public SquadData {
public:
    TeamController() : tShooter(kStarters) {}

    engine::Ref<engine::GameObject> tempShooter;
    std::vector<engine::Ref<engine::GameObject>> tShooter;     // kept for the squad layout; unused in play
    std::vector<engine::Ref<ShooterController>> shootersList;  // same order as shooters
    std::vector<engine::Ref<ShooterController>> keepersList;   // 0 in goal, 1 the reserve
    engine::Ref<ShooterController> tempSc;
    bool newShooterFinded = false;  // sic (found): scratch flag of the replacement search
    int newShooterFindCounter = 0;
    std::vector<FootballerTemplate> tempShooters;

    static constexpr int kKeeperTakerNum = 10;

    // The squad template of a team: a root object carrying a TeamController with this data.
    static engine::Template PrefabFor(std::string name, std::shared_ptr<const SquadData> squad);

    // Applies the player's saved line-up. Shirt numbers not in the squad leave their position as it
    // is, unless that would leave a footballer in it twice; the keeper numbers are accepted but
    // the keepers keep the template's order.
    void GetSavedInfosFromGM(int forNum, int plyNum, int keeper1ShirtN, int keeper2ShirtN,
                             const std::vector<int>& shootersShirtN);
    // Spawns the live footballers under the squad; only the keeper in goal takes the team's
    // tiredness (the game manager's) when addTired is set.
    void CreateShooterList(bool addTired);
    void CreateShooterList(bool addTired, float teamTired);
    // Orders shooters for a shoot-out: the ten best of starters plus the best substitute, best
    // first, then the keeper in goal as the eleventh taker.
    void SortPenaltyUsers(bool isManagerMode);
    // Swaps two line-up entries; isMatchAwake swaps the taker order only, not the live footballers.
    void SwitchShooters(int prev, int select, bool isMatchAwake);
    void SwitchKeepers();
    // A minute on the pitch for the keeper in goal and the ten starters.
    void AddMinuteToShooters();
    // A set-piece taker who was sent off or injured (shooter number shooterN) hands over to the
    // highest starter slot still able to play; a taker with nobody left stays as he was.
    void ReplaceLostTakers(int shooterN);

private:
    // After a saved line-up: nobody twice, nobody missing (fromSave marks the positions it set).
    void KeepEveryoneOnce(const std::vector<bool>& fromSave);
    static void SortDescending(TeamController& team, int first, int last);
    // The highest slot from 9 down to 0 whose footballer can still play, or -1.
    int FindFitStarter();
};

}  // namespace game
