#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/career/GroupRanking.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class FlagGraphic;
class GsWorld;
class TeamsList;
class TourHub;
class UiTable;

// The world group tables, one group a page, ranked; after match-day 3 it builds the Last-16 list
// and marks the player's team out when it is not in it.
class Groups : public engine::Component {
public:
    static constexpr int kPages = 8;
    // Table columns: the flag, the name, then the eight numbers of a group-table row.
    static constexpr int kNameColumn = 1;
    static constexpr int kFirstNumberColumn = 2;

    GsWorld* groupsScriptable = nullptr;
    std::vector<engine::Ref<engine::GameObject>> groupsLetters;  // the pages, A to H
    std::vector<engine::Ref<UiTable>> tables;                    // one per page, rows 1 to 4
    std::vector<std::array<engine::Ref<FlagGraphic>, 4>> flags;  // per page, rows 1 to 4
    engine::Ref<engine::Text> pageTitle;
    engine::Ref<engine::GameObject> fixtures;
    engine::Ref<TeamsList> teamsList;
    int selectedPage = 0;
    GroupRanking ranking;  // the last ranking's steps (low1 to middle2)
    engine::Ref<TourHub> loadoutSc;

    void Awake() override;
    void OnEnable() override;

    void ChangePage();
    void CloseAllPages();
    void TranslationButtons(bool isRight);
    void OpenGroups(bool isMenu);
    void SetTeamsOnGroup(int groupNum);
    // `save` off when the caller's own save follows and must write the list with the day.
    void SetGroupsWinners(bool save = true);
    void CheckPlayerEliminated();
};

}  // namespace game
