#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "game/career/TourHub.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class FixturesAmerica;
class FlagGraphic;
class GsAmerica;
class Last8America;
class MatchDayPanel;
class TeamsList;
class UiTable;

// The America cup's home, the scene "AmericaCup": the team choice, the two group tables with the
// stage's fixtures, the bracket, and what happens after each match. The cup runs beside the world
// career and keeps its own file; a won final counts as a title like a world one.
class AmericaCupSc : public TourHub {
public:
    // Table columns: the flag, the name, then the eight numbers of a group-table row.
    static constexpr int kNameColumn = 1;
    static constexpr int kFirstNumberColumn = 2;

    GsAmerica* gs = nullptr;
    engine::Ref<TeamsList> teamsList;  // the cup's own ten teams
    std::vector<int> entrants;         // the world team number of each cup team
    engine::Ref<engine::Text> roundNameT;
    engine::Ref<engine::GameObject> teamSelect;
    std::vector<engine::Ref<engine::GameObject>> selectedFlagImgs;  // highlight per cup team
    engine::Ref<engine::Text> selectedName;
    engine::Ref<engine::GameObject> groupsPage;
    std::array<engine::Ref<UiTable>, 2> tables;
    std::array<std::array<engine::Ref<FlagGraphic>, 5>, 2> tableFlags;
    engine::Ref<FixturesAmerica> fixtures;
    engine::Ref<engine::GameObject> bracketPage;
    engine::Ref<Last8America> bracket;
    engine::Ref<MatchDayPanel> matchDay;
    engine::Ref<engine::GameObject> eliminatedO;
    engine::Ref<engine::GameObject> championO;
    int selectFlagNum = 0;  // the cup team shown on the team choice

    void Awake() override;
    void Start() override;

    int PlayerCupTeam() const;
    int WorldTeam(int cupTeam) const;

    void SelectTeam(int cupTeam);
    void StartCup();
    // The page of the cup's round: the team choice, the groups, or the bracket.
    void ShowPage();
    void FillTables();

    void MatchDay(int team1Num, int team2Num) override;
    void SkipToMainMenu() override;
    void NextOpponentFinder(const std::vector<std::int32_t>& dizi) override;
    void Eliminated() override;
    // A stage or a won knock-out round is over: the tables kept, the cup one round on, saved.
    void AfterMatchButton();

private:
    // The player's match has just been played: its result into the cup.
    void AfterMatch();
    void Champion();
    void ReportTables() const;
};

}  // namespace game
