/*
 * Assembles the cup's interface as a tree of panels and leaves one component, AmericaCupSc,
 * holding what it needs to run it. Build makes the hidden screen and that component first, then
 * passes the component through the page builders, which add a hidden page each and store the page,
 * its widgets and its sub-component in it. Taps travel the other way: button callbacks call
 * methods on the cup, the fixtures or the bracket. The order matters, because the team page reads
 * the group draw through the cup while it is being built. The end notices go on a separate canvas
 * and close themselves.
 */
#include "game/scenes/AmericaCupLayout.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/career/AmericaCupSc.h"
#include "game/career/FixturesAmerica.h"
#include "game/career/Last8America.h"
#include "game/career/MatchDayPanel.h"
#include "game/core/GsAmerica.h"
#include "game/core/TeamsList.h"
#include "game/core/TeamsScriptable.h"
#include "game/scenes/TourLayout.h"
#include "game/ui/FlagGraphic.h"
#include "game/ui/UiKit.h"
#include "game/ui/UiList.h"
#include "game/ui/UiTable.h"

namespace game {

using engine::TextAnchor;
using engine::Transform;
using engine::Vector2;

namespace {

// Lays out two rows, one per group, with a tappable card for each team the draw in cup.gs names.
// Cards are keyed by team number, not by position, so the draw must hold its final teams by the
// time this runs; a later change to it would not move the cards.
void BuildTeamSelect(AmericaCupSc& cup, Transform& t, TeamsList& teams, bool tablet) {
    engine::Image* page = UiKit::Panel(t, "CupTeamSelect", {0, 0.1f}, {1, 0.87f}, {0, 0, 0, 0});
    page->gameObject().SetActive(false);
    // The panel is a fully transparent container, so it must not catch taps over its empty area.
    page->SetRaycastTarget(false);
    Transform& p = page->transform();
    const Vector2 cell = tablet ? Vector2(190, 120) : Vector2(220, 120);
    // Sized for the whole field up front, because the loop below writes by team number and the
    // draw can name the teams in any order.
    cup.selectedFlagImgs.resize(GsAmerica::kTeams);
    for (int g = 0; g < 2; ++g) {
        const float y = g == 0 ? 0.72f : 0.38f;
        UiKit::Label(p, std::string("CupGroupName") + static_cast<char>('A' + g),
                     std::string("GROUP ") + static_cast<char>('A' + g), 22, UiKit::kGold,
                     TextAnchor::MiddleCenter, {0, y + 0.13f}, {1, y + 0.2f});
        for (int i = 0; i < GsAmerica::kGroupSize; ++i) {
            // Without a GsAmerica each card falls back to team 0, and the ten cards would
            // overwrite a single highlight slot; Build sets cup.gs beforehand to avoid this.
            const int team = cup.gs ? cup.gs->grp[static_cast<size_t>(g)][static_cast<size_t>(i)] : 0;
            // Centres the row on 0.5, with the third card in the middle. On a phone i = 0 gives
            // 0.5 - 2 * 0.16 = 0.18 and i = 4 gives 0.82; a tablet's wider step runs from 0.12 to
            // 0.88.
            const float x = 0.5f + (static_cast<float>(i) - 2.0f) * (tablet ? 0.19f : 0.16f);
            const std::string n = std::to_string(team);
            // Both anchors are the same point, so the offsets alone set the size. They reach 4
            // units past the card on each side: a 220 by 120 card gets a 228 by 128 highlight,
            // which shows as a gold rim.
            engine::Image* highlight =
                UiKit::Panel(p, "CupTeamHighlight" + n, {x, y}, {x, y}, UiKit::kGold, cell.y * 0.5f + 4.0f,
                             -cell * 0.5f - 4.0f, cell * 0.5f + 4.0f);
            highlight->SetRaycastTarget(false);
            highlight->gameObject().SetActive(false);
            cup.selectedFlagImgs[static_cast<size_t>(team)] = &highlight->gameObject();
            // The callback runs long after this function has returned, so it captures the pointer
            // and the team number by value; references to these locals would dangle.
            AmericaCupSc* c = &cup;
            engine::Button* button = UiKit::Button(p, "CupTeam" + n, "", {x, y}, cell, TourLayout::kCard,
                                                   [c, team] { c->SelectTeam(team); });
            // The team number is also the index into the list, so the list has to hold a non-null
            // record for each drawn team.
            const TeamsScriptable& record = *teams.teams[static_cast<size_t>(team)];
            TourLayout::Flag(button->transform(), "CupTeamFlag" + n, {0.5f, 0.62f}, {84, 56})
                ->SetDesign(record.flagImage, {84, 56});
            UiKit::Label(button->transform(), "CupTeamName" + n, record.flagName, 18, UiKit::kWhite,
                         TextAnchor::MiddleCenter, {0, 0.02f}, {1, 0.3f});
        }
    }
    cup.selectedName = UiKit::Label(p, "CupSelectedName", "", 26, UiKit::kWhite, TextAnchor::MiddleCenter,
                                    {0, 0.1f}, {1, 0.2f});
    AmericaCupSc* c = &cup;
    UiKit::Button(p, "CupStartButton", "START", {0.5f, 0.03f}, {260, 64}, UiKit::kGold,
                  [c] { c->StartCup(); });
    cup.teamSelect = &page->gameObject();
}

// Makes one group's table on its own card and fills flags with one graphic per row. The array has
// five places and the loop runs to kGroupSize, so a larger group needs a larger array here and in
// the cup.
UiTable* GroupTable(Transform& t, const std::string& name, Vector2 lo, Vector2 hi, bool tablet,
                    std::array<engine::Ref<FlagGraphic>, 5>& flags) {
    engine::Image* card = UiKit::Panel(t, name + "Card", lo, hi, TourLayout::kCard, 16.0f);
    card->SetRaycastTarget(false);
    const float number = 52.0f;
    // The eight number columns take 8 * 52 = 416 units and the untitled first one 56, so 472 units
    // are spoken for before the team's name gets any room.
    std::vector<UiTableColumn> columns{{"", 56.0f}, {"Team", 0.0f}};
    for (const char* head : {"P", "W", "D", "L", "F", "A", "GD", "Pts"})
        columns.push_back({head, number, TextAnchor::MiddleCenter});
    const float rowHeight = tablet ? 32.0f : 36.0f;
    UiTable* table = UiTable::Create(card->transform(), name, columns, rowHeight);
    // Stretches the table over the whole card, less a margin of 8 units on each side.
    auto* rect = table->GetComponent<engine::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({8, 8});
    rect->SetOffsetMax({-8, -8});
    // The rows have to exist before the loop asks for them to hang the flags on.
    table->SetRowCount(GsAmerica::kGroupSize);
    for (int r = 0; r < GsAmerica::kGroupSize; ++r) {
        // The flag scales with the row: 32.4 by 21.6 units on a phone's 36 unit row, 28.8 by 19.2
        // on a tablet's 32. The offset of 28 is half the untitled column's 56, which centres the
        // flag in it.
        flags[static_cast<size_t>(r)] =
            TourLayout::Flag(table->List()->Row(r)->transform(), name + "Flag" + std::to_string(r), {0, 0.5f},
                             {rowHeight * 0.9f, rowHeight * 0.6f}, {28, 0});
    }
    return table;
}

// Places both tables, the fixtures strip and the start button. The tables and the strip stop at
// 0.12 from the bottom or higher, which keeps the button's band free.
void BuildGroupsPage(AmericaCupSc& cup, Transform& t, TeamsList& teams, bool tablet) {
    engine::Image* page = UiKit::Panel(t, "CupGroups", {0, 0.1f}, {1, 0.87f}, {0, 0, 0, 0});
    page->gameObject().SetActive(false);
    page->SetRaycastTarget(false);
    Transform& p = page->transform();
    // A phone has the tables side by side over the fixtures; a tablet, narrower, stacks them
    // beside the fixtures.
    const float split = 0.42f;
    if (tablet) {
        cup.tables[0] = GroupTable(p, "CupGroupA", {0.02f, 0.56f}, {0.6f, 1}, tablet, cup.tableFlags[0]);
        cup.tables[1] = GroupTable(p, "CupGroupB", {0.02f, 0.12f}, {0.6f, 0.54f}, tablet, cup.tableFlags[1]);
    } else {
        cup.tables[0] = GroupTable(p, "CupGroupA", {0.02f, split}, {0.495f, 1}, tablet, cup.tableFlags[0]);
        cup.tables[1] = GroupTable(p, "CupGroupB", {0.505f, split}, {0.98f, 1}, tablet, cup.tableFlags[1]);
    }
    // The strip takes what the tables leave: on a tablet it starts at 0.62, right of their edge at
    // 0.6, and on a phone it ends at 0.42 - 0.02 = 0.40, just under them. Moving one means moving
    // the other.
    const Vector2 stripLo = tablet ? Vector2(0.62f, 0.12f) : Vector2(0.02f, 0.12f);
    const Vector2 stripHi = tablet ? Vector2(0.98f, 1.0f) : Vector2(0.98f, split - 0.02f);
    engine::Image* strip = UiKit::Panel(p, "FixturesAmerica", stripLo, stripHi, TourLayout::kCard, 16.0f);
    strip->SetRaycastTarget(false);
    auto* fixtures = strip->gameObject().AddComponent<FixturesAmerica>();
    fixtures->teamsList = &teams;
    fixtures->loadoutSc = &cup;
    fixtures->roundName = UiKit::Label(strip->transform(), "FixturesAmericaTitle", "", 22, UiKit::kGold,
                                       TextAnchor::MiddleCenter, {0, tablet ? 0.88f : 0.8f}, {1, 0.98f});
    // Four matches of two sides make eight slots, sized here because the loop passes single
    // elements to Badge.
    fixtures->teamNames.resize(8);
    fixtures->icons.resize(8);
    const Vector2 badge = tablet ? Vector2(170, 44) : Vector2(170, 40);
    for (int m = 0; m < 4; ++m) {
        // A phone fills two columns downwards: matches 0 and 1 at x 0.25, 2 and 3 at 0.75, with y
        // at 0.6 and then 0.32. A tablet uses one column, at y 0.78, 0.62, 0.46 and 0.30.
        const float cx = tablet ? 0.5f : (m < 2 ? 0.25f : 0.75f);
        const float y = tablet ? 0.78f - 0.16f * static_cast<float>(m) : (m % 2 == 0 ? 0.6f : 0.32f);
        const float apart = tablet ? 0.24f : 0.1f;
        for (int side = 0; side < 2; ++side) {
            // Match m owns slots 2m and 2m + 1, so match 3 fills 6 and 7. Code that writes the
            // names has to keep this pairing.
            const size_t at = static_cast<size_t>(2 * m + side);
            TourLayout::Badge(strip->transform(), "AmericaTeam" + std::to_string(at),
                              {cx + (side == 0 ? -apart : apart), y}, badge, side == 1,
                              fixtures->teamNames[at], fixtures->icons[at]);
        }
        UiKit::Label(strip->transform(), "AmericaVersus" + std::to_string(m), "v", 18, UiKit::kMist,
                     TextAnchor::MiddleCenter, {cx - 0.02f, y - 0.1f}, {cx + 0.02f, y + 0.1f});
    }
    // Four matches use eight of the ten teams, so two are left over at each stage; the line starts
    // empty.
    fixtures->restingT = UiKit::Label(strip->transform(), "AmericaResting", "", 18, UiKit::kMist,
                                      TextAnchor::MiddleCenter, {0, 0.02f}, {1, 0.16f});
    UiKit::Button(p, "AmericaStartButton", "START", {0.5f, 0.03f}, {260, 64}, UiKit::kGold,
                  [fixtures] { fixtures->GroupMatchStartButton(); });
    cup.fixtures = fixtures;
    cup.groupsPage = &page->gameObject();
}

// Unlike the other two pages this one spans the full screen, so its heights are fractions of the
// whole screen and cannot be compared with theirs.
void BuildBracketPage(AmericaCupSc& cup, Transform& t, TeamsList& teams, bool tablet) {
    engine::Image* page = UiKit::Panel(t, "CupBracket", {0, 0}, {1, 1}, {0, 0, 0, 0});
    page->SetRaycastTarget(false);
    page->gameObject().SetActive(false);
    auto* bracket = page->gameObject().AddComponent<Last8America>();
    bracket->teamsList = &teams;
    bracket->loadoutSc = &cup;
    Transform& p = page->transform();
    const Vector2 slot = tablet ? Vector2(150, 44) : Vector2(170, 46);
    TourLayout::BracketColumn(p, "AmericaQuarter", 8, 0.1f, slot, bracket->last8NameT, bracket->last8NameImg);
    TourLayout::BracketColumn(p, "AmericaSemi", 4, tablet ? 0.28f : 0.26f, slot, bracket->last4NameT,
                              bracket->last4NameImg);
    // The finalists are placed one badge at a time rather than by BracketColumn, so their two
    // slots must be sized before they are indexed.
    bracket->finalsNameT.resize(2);
    bracket->finalsNameImg.resize(2);
    UiKit::Label(p, "AmericaFinalTitle", "FINAL", 30, UiKit::kGold, TextAnchor::MiddleCenter, {0.4f, 0.64f},
                 {0.6f, 0.72f})
        ->SetBold(true);
    TourLayout::Badge(p, "AmericaFinal0", {0.5f, 0.57f}, slot, false, bracket->finalsNameT[0],
                      bracket->finalsNameImg[0]);
    TourLayout::Badge(p, "AmericaFinal1", {0.5f, 0.47f}, slot, false, bracket->finalsNameT[1],
                      bracket->finalsNameImg[1]);
    bracket->ok =
        &UiKit::Button(p, "AmericaBracketOk", "OK", {0.5f, 0.12f}, {240, 72}, UiKit::kGold, [bracket] {
             bracket->OkButton();
         })->gameObject();
    cup.bracket = bracket;
    cup.bracketPage = &page->gameObject();
}

// Makes a shade over the whole canvas with a text and an OK button, and returns it hidden for the
// cup to show. OK just hides it again; the cup is not told, so nothing may wait on that tap.
engine::GameObject* EndNotice(Transform& canvas, const std::string& name, const std::string& text,
                              engine::Vector4 color) {
    engine::Image* shade = UiKit::Panel(canvas, name, {0, 0}, {1, 1}, UiKit::kShade);
    TourLayout::Notice(shade->transform(), name + "Text", text, color);
    engine::GameObject* notice = &shade->gameObject();
    UiKit::Button(shade->transform(), name + "Ok", "OK", {0.5f, 0.28f}, {200, 64}, UiKit::kGold,
                  [notice] { notice->SetActive(false); });
    notice->SetActive(false);
    return notice;
}

}  // namespace

AmericaCupSc* AmericaCupLayout::Build(Transform& root, bool tablet, TeamsList& teams, GsAmerica& gs) {
    // Screen hands back its heading through this reference. It becomes the cup's roundNameT, so
    // the heading can change from the cup's name to the round's.
    engine::Ref<engine::Text> title;
    engine::Image* screen = TourLayout::Screen(root, "AmericaCupScreen", "America Cup", &title);
    screen->gameObject().SetActive(false);
    auto* cup = screen->gameObject().AddComponent<AmericaCupSc>();
    // These references must be in place before the page builders run, as BuildTeamSelect reads the
    // groups through cup->gs.
    cup->gs = &gs;
    cup->teamsList = &teams;
    cup->roundNameT = title;
    Transform& t = screen->transform();
    BuildTeamSelect(*cup, t, teams, tablet);
    BuildGroupsPage(*cup, t, teams, tablet);
    BuildBracketPage(*cup, t, teams, tablet);

    // The canvas is made without the screen as its parent, so hiding the screen does not hide the
    // match-day panel or the end notices.
    engine::GameObject* top = UiKit::Canvas("AmericaCupTop", 10);
    if (tablet) top->GetComponent<engine::CanvasScaler>()->SetReferenceResolution({1024.0f, 768.0f});
    cup->matchDay = TourLayout::MatchDay(top->transform());
    cup->eliminatedO = EndNotice(top->transform(), "AmericaEliminated", "ELIMINATED", UiKit::kRed);
    cup->championO = EndNotice(top->transform(), "AmericaChampion", "AMERICA CUP CHAMPIONS", UiKit::kGold);
    return cup;
}

}  // namespace game
