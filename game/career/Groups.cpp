/*
 * Shows the group tables one page at a time and turns the final rankings into the Last-16 list.
 * Enabling the component or tapping an arrow sets selectedPage and ends in ChangePage, which hides
 * the pages, refills the selected table from GroupStage's ranking and shows that page.
 * SetGroupsWinners stores the list in the tournament record and may set the manager's eliminated
 * flag, which CheckPlayerEliminated reads later.
 */
#include "game/career/Groups.h"

#include <algorithm>
#include <string>

#include "engine/core/Events.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/career/GroupStage.h"
#include "game/career/KnockoutRounds.h"
#include "game/career/TeamBadge.h"
#include "game/career/TourHub.h"
#include "game/core/GameManager.h"
#include "game/core/GsWorld.h"
#include "game/core/TeamsList.h"
#include "game/ui/UiKit.h"
#include "game/ui/UiTable.h"
#include "game/ui/UiTabs.h"

namespace game {

namespace {
// The fallback list is static so the returned reference outlives the call; with it, a caller's
// check against size() rejects every index.
const GroupStage::Teams& TeamsOf(const engine::Ref<TeamsList>& list) {
    static const GroupStage::Teams none;
    return list ? list->teams : none;
}
}  // namespace

void Groups::Awake() {
    if (!groupsScriptable && GameManager::manager) groupsScriptable = GameManager::manager->gs;
    UiKit::Show(fixtures, false);
}

void Groups::OnEnable() {
    const GameManager* gm = GameManager::manager;
    const auto& teams = TeamsOf(teamsList);
    if (gm && gm->selectedCountry >= 0 && gm->selectedCountry < static_cast<int>(teams.size())) {
        // The clamp keeps the page within 0 to 7 whatever the team record holds: a groupNum of -1
        // opens page 0.
        selectedPage = std::clamp(teams[static_cast<size_t>(gm->selectedCountry)]->groupNum, 0, kPages - 1);
    }
    ChangePage();
}

void Groups::ChangePage() {
    CloseAllPages();
    SetTeamsOnGroup(selectedPage);
    if (selectedPage < static_cast<int>(groupsLetters.size()))
        UiKit::Show(groupsLetters[static_cast<size_t>(selectedPage)], true);
}

void Groups::CloseAllPages() {
    for (const auto& page : groupsLetters) UiKit::Show(page, false);
}

void Groups::TranslationButtons(bool isRight) {
    CloseAllPages();
    selectedPage = UiTabs::Wrap(selectedPage + (isRight ? 1 : -1), kPages);
    ChangePage();
}

void Groups::OpenGroups(bool isMenu) {
    UiKit::Show(fixtures, !isMenu);
}

// A bad group number or absent record leaves the page untouched, while a missing table still gets
// its title written. Group 2 is titled "Group C".
void Groups::SetTeamsOnGroup(int groupNum) {
    if (!groupsScriptable || groupNum < 0 || groupNum >= static_cast<int>(tables.size())) return;
    UiKit::Write(pageTitle, std::string("Group ") + static_cast<char>('A' + groupNum));
    UiTable* table = tables[static_cast<size_t>(groupNum)].Get();
    if (!table) return;
    const auto& teams = TeamsOf(teamsList);
    const int player = GameManager::manager ? GameManager::manager->selectedCountry : -1;
    const std::array<int, 4> ranked = GroupStage::RankGroup(*groupsScriptable, groupNum, teams, ranking);
    table->SetRowCount(4);
    int highlighted = -1;
    for (int r = 0; r < 4; ++r) {
        const int team = ranked[static_cast<size_t>(r)];
        // An empty play-off slot is ranked as -1 and gets no record, so its row is still drawn,
        // with zeros.
        const TeamsScriptable* record = team >= 0 && team < static_cast<int>(teams.size())
                                            ? teams[static_cast<size_t>(team)].get()
                                            : nullptr;
        // flags may hold fewer pages than tables; such a page passes an empty flag reference.
        engine::Ref<FlagGraphic> flag = groupNum < static_cast<int>(flags.size())
                                            ? flags[static_cast<size_t>(groupNum)][static_cast<size_t>(r)]
                                            : engine::Ref<FlagGraphic>();
        TeamBadge::Show(table->CellText(r, kNameColumn), flag, record);
        for (int c = 0; c < TeamsScriptable::kGroupScoreColumns; ++c) {
            const int value = record && c < static_cast<int>(record->groupScores.size())
                                  ? record->groupScores[static_cast<size_t>(c)]
                                  : 0;
            table->SetCell(r, kFirstNumberColumn + c, std::to_string(value));
        }
        // The record test matters when there is no manager: player is then -1 and would otherwise
        // match an empty slot's -1.
        if (record && team == player) highlighted = r;
    }
    table->SetHighlightedRow(highlighted);
}

// Expects the group results to be complete, as the list comes straight from the current rankings.
// With `save` off, both the list and the eliminated flag stay in memory for the caller's save to
// write.
void Groups::SetGroupsWinners(bool save) {
    GameManager* gm = GameManager::manager;
    if (!gm || !groupsScriptable) return;
    const auto list = GroupStage::Last16(*groupsScriptable, TeamsOf(teamsList));
    groupsScriptable->groupWinners.assign(list.begin(), list.end());
    engine::Events::Emit({{"event", "last16"}, {"teams", groupsScriptable->groupWinners}});
    if (save) gm->Save();
    if (KnockoutRounds::IndexOf(groupsScriptable->groupWinners, gm->selectedCountry) < 0) {
        gm->eliminated = true;
        engine::Events::Emit({{"event", "eliminated"}, {"round", gm->currentRound}});
        // The save above ran before the flag was set, so elimination needs a second one.
        if (save) gm->Save();
    }
}

void Groups::CheckPlayerEliminated() {
    const GameManager* gm = GameManager::manager;
    if (gm && gm->currentRound == GsWorld::kLast16Round && gm->eliminated && loadoutSc)
        loadoutSc->Eliminated();
}

}  // namespace game
