/*
 * Keeps a team's templates in line-up order, and beside them the footballers spawned from them:
 * shooters with shootersList, the two keepers with keepersList. GetSavedInfosFromGM reorders only
 * the templates, so it has to run before CreateShooterList spawns from them. SwitchShooters then
 * moves both lists, unless isMatchAwake is set, when only the templates move. Minutes and the
 * search for new takers work on the spawned footballers by slot.
 */
#include "game/core/TeamController.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/core/ShooterController.h"

namespace game {

namespace {
template <class List>
void SwapIfPresent(List& list, int a, int b) {
    const int size = static_cast<int>(list.size());
    // A slot outside the list leaves it as it is, so a list that is still empty or shorter can be
    // passed without a check.
    if (a < 0 || b < 0 || a >= size || b >= size) return;
    std::swap(list[static_cast<size_t>(a)], list[static_cast<size_t>(b)]);
}
}  // namespace

engine::Template TeamController::PrefabFor(std::string name, std::shared_ptr<const SquadData> squad) {
    return engine::Template{std::move(name), [squad](engine::GameObject& object) {
                                auto* team = object.AddComponent<TeamController>();
                                // Each spawned team gets its own copy of the squad, and the cast
                                // limits the assignment to the SquadData part of the component.
                                // The captured pointer keeps the squad alive as long as the
                                // template can spawn.
                                if (squad) static_cast<SquadData&>(*team) = *squad;
                            }};
}

void TeamController::GetSavedInfosFromGM(int forNum, int plyNum, int /*keeper1ShirtN*/, int /*keeper2ShirtN*/,
                                         const std::vector<int>& shootersShirtN) {
    formationSortNum = forNum;
    playingStyle = plyNum;
    // The search below needs the old order, because shooters is overwritten while it runs.
    tempShooters = shooters;
    // A save from a bigger squad must not write past this one.
    const size_t positions = std::min(shootersShirtN.size(), shooters.size());
    std::vector<bool> fromSave(shooters.size(), false);
    for (size_t p = 0; p < positions; ++p) {
        for (const FootballerTemplate& t : tempShooters) {
            // The search goes on after a match, so if two templates share a number the later one
            // wins. A number nobody wears leaves the position unchanged and not marked as saved.
            if (t && t->num == shootersShirtN[p]) {
                shooters[p] = t;
                fromSave[p] = true;
            }
        }
    }
    KeepEveryoneOnce(fromSave);
}

void TeamController::KeepEveryoneOnce(const std::vector<bool>& fromSave) {
    // A save that does not match the squad (a changed team file, a foreign save) can place a
    // footballer while the position he left still holds him, or name one twice. The positions the
    // save placed win; every other copy gives its place back to a footballer the line-up lost.
    std::vector<bool> duplicate(shooters.size(), false);
    std::vector<FootballerTemplate> seen;
    // Saved positions are visited first, so their copies count as the originals. With A, B, C
    // numbered 1, 2, 3 and saved numbers 2, 2, 9, the line-up arrives as B, B, C; the second B is
    // the duplicate, A is lost, and the result is B, A, C.
    for (bool savedFirst : {true, false}) {
        for (size_t p = 0; p < shooters.size(); ++p) {
            if (fromSave[p] != savedFirst || !shooters[p]) continue;
            if (std::find(seen.begin(), seen.end(), shooters[p]) != seen.end()) {
                duplicate[p] = true;
            } else {
                seen.push_back(shooters[p]);
            }
        }
    }
    std::vector<FootballerTemplate> lost;
    for (const FootballerTemplate& t : tempShooters) {
        if (t && std::find(seen.begin(), seen.end(), t) == seen.end() &&
            std::find(lost.begin(), lost.end(), t) == lost.end()) {
            lost.push_back(t);
        }
    }
    size_t next = 0;
    // Duplicates left over when nobody lost remains keep their place.
    for (size_t p = 0; p < shooters.size() && next < lost.size(); ++p) {
        if (duplicate[p]) shooters[p] = lost[next++];
    }
}

void TeamController::CreateShooterList(bool addTired) {
    CreateShooterList(addTired, GameManager::manager ? GameManager::manager->tired : 0.0f);
}

void TeamController::CreateShooterList(bool addTired, float teamTired) {
    shootersList.clear();
    keepersList.clear();
    const FootballerTemplate* goalies[] = {&keeper, &keeper2};
    for (const FootballerTemplate* goalie : goalies) {
        ShooterController* spawned = goalie->Spawn(&transform());
        if (!spawned) continue;
        tempShooter = &spawned->gameObject();
        // Must be set before DeactivateAllOthers, which destroys wallMan for everyone but a
        // keeper.
        spawned->isKeeper = true;
        spawned->DeactivateAllOthers();
        keepersList.emplace_back(spawned);
        // Compares addresses, so the tiredness goes to the keeper in goal and not to the reserve,
        // whatever the templates hold.
        if (addTired && goalie == &keeper) spawned->AddTiredness(teamTired);
    }
    for (const FootballerTemplate& shooter : shooters) {
        ShooterController* spawned = shooter.Spawn(&transform());
        if (!spawned) continue;
        tempShooter = &spawned->gameObject();
        shootersList.emplace_back(spawned);
        spawned->DeactivateAllOthers();
    }
}

// Both ends are included, and each slot from first to last must hold a template. Powers 5, 9, 7
// become 9, 5, 7 in the second turn of the outer loop and 9, 7, 5 in the third.
void TeamController::SortDescending(TeamController& team, int first, int last) {
    // Every pair in both orders, strict comparison: equal skills never swap with each other.
    for (int i = first; i <= last; ++i) {
        for (int k = first; k <= last; ++k) {
            if (team.shooters[static_cast<size_t>(i)]->penaltyPower >
                team.shooters[static_cast<size_t>(k)]->penaltyPower) {
                team.SwitchShooters(i, k, true);
            }
        }
    }
}

void TeamController::SortPenaltyUsers(bool /*isManagerMode*/) {
    if (static_cast<int>(shooters.size()) < kOutfieldSize) return;
    SortDescending(*this, kStarters, kOutfieldSize - 1);
    // Slot 10 now holds the best of the bench, and this range includes it, so he can push out a
    // starter. The weakest of these eleven ends up in slot 10, which the keeper then takes over.
    SortDescending(*this, 0, kStarters);
    shooters[kStarters] = keeper;
}

void TeamController::SwitchShooters(int prev, int select, bool isMatchAwake) {
    SwapIfPresent(shooters, prev, select);
    if (!isMatchAwake) SwapIfPresent(shootersList, prev, select);
}

void TeamController::SwitchKeepers() {
    std::swap(keeper, keeper2);
    SwapIfPresent(keepersList, 0, 1);
}

void TeamController::AddMinuteToShooters() {
    if (!keepersList.empty() && keepersList[0]) keepersList[0]->AnotherMinute();
    // Slots from 10 up are the bench and get no minute.
    for (size_t slot = 0; slot < shootersList.size() && slot < static_cast<size_t>(kStarters); ++slot) {
        if (shootersList[slot]) shootersList[slot]->AnotherMinute();
    }
}

int TeamController::FindFitStarter() {
    newShooterFinded = false;
    // The counter is a member, so the slot found can also be read there afterwards; it is -1 after
    // a search without result.
    for (newShooterFindCounter = kStarters - 1; newShooterFindCounter >= 0; --newShooterFindCounter) {
        if (static_cast<size_t>(newShooterFindCounter) >= shootersList.size()) continue;
        tempSc = shootersList[static_cast<size_t>(newShooterFindCounter)];
        if (tempSc && !tempSc->isInjury && !tempSc->isRedCard) {
            newShooterFinded = true;
            return newShooterFindCounter;
        }
    }
    return -1;
}

// The injury or red card must already be set on the footballer in shooterN, or the search could
// choose him again. If slot 9 held both roles and slot 8 is injured too, both go to a fit slot 7.
// With nobody fit the old numbers stay.
void TeamController::ReplaceLostTakers(int shooterN) {
    if (shooterN == freekickUserNum) {
        if (const int slot = FindFitStarter(); slot >= 0) freekickUserNum = slot;
    }
    if (shooterN == penaltyUserNum) {
        if (const int slot = FindFitStarter(); slot >= 0) penaltyUserNum = slot;
    }
}

}  // namespace game
