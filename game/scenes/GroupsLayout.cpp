/*
 * Builds the group tables as eight pages stacked in the same place, with arrow buttons to turn
 * them and, when a fixtures panel is given, a button to open it. The screen is switched off before
 * the Groups component is added. Each pass of the page loop then adds one page, one table and one
 * set of flags to that component. The component is what the caller gets back and what every button
 * calls, so the lists and the controls stay on one object.
 */
#include "game/scenes/GroupsLayout.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/career/Groups.h"
#include "game/scenes/TourLayout.h"
#include "game/ui/FlagGraphic.h"
#include "game/ui/UiKit.h"
#include "game/ui/UiList.h"
#include "game/ui/UiTable.h"

namespace game {

using engine::TextAnchor;
using engine::Vector2;

Groups* GroupsLayout::Build(engine::Transform& root, bool tablet, engine::GameObject* fixturesPanel) {
    engine::Ref<engine::Text> title;
    engine::Image* screen = TourLayout::Screen(root, "GroupsPanel", "Group A", &title);
    screen->gameObject().SetActive(false);
    auto* groups = screen->gameObject().AddComponent<Groups>();
    groups->pageTitle = title;
    groups->fixtures = fixturesPanel;

    const float number = tablet ? 62.0f : 70.0f;
    // The unnamed first column leaves room for the flags placed further down, which are 64.8 wide
    // on a phone and 75.6 on a tablet. A larger row height widens the flags, so this width has to
    // keep pace.
    std::vector<UiTableColumn> columns{{"", 76.0f}, {"Team", 0.0f}};
    for (const char* head : {"P", "W", "D", "L", "F", "A", "GD", "Pts"}) {
        columns.push_back({head, number, TextAnchor::MiddleCenter});
    }
    const float rowHeight = tablet ? 84.0f : 72.0f;
    // Tall enough for the header and the four rows, centred between the title and the buttons.
    const float height = UiTable::kHeaderHeight + 4.0f * (rowHeight + UiList::kRowSpacing) + 40.0f;
    // Both corners share the height 0.53, so the page's width follows the screen while its height
    // comes only from the offsets of half the height up and down.
    const Vector2 lo{tablet ? 0.04f : 0.12f, 0.53f}, hi{tablet ? 0.96f : 0.88f, 0.53f};
    // No page is hidden here although all eight cover the same area; which one shows is left to
    // the Groups component.
    for (int g = 0; g < Groups::kPages; ++g) {
        const std::string letter(1, static_cast<char>('A' + g));
        engine::Image* page = UiKit::Panel(screen->transform(), "Group" + letter, lo, hi, TourLayout::kCard,
                                           18.0f, {0, -height * 0.5f}, {0, height * 0.5f});
        page->SetRaycastTarget(false);
        UiTable* table = UiTable::Create(page->transform(), "Group" + letter + "Table", columns, rowHeight);
        auto* rect = table->GetComponent<engine::RectTransform>();
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetOffsetMin({12, 12});
        rect->SetOffsetMax({-12, -12});
        // The rows must exist before the flag loop asks for Row(0) to Row(3).
        table->SetRowCount(4);
        std::array<engine::Ref<FlagGraphic>, 4> flags;
        for (int r = 0; r < 4; ++r) {
            engine::RectTransform* row = table->List()->Row(r);
            // Each flag is a child of its row, not of the page, so it moves with the row. Its size
            // follows the row height at a ratio of 3 to 2, for example 64.8 by 43.2 on a phone.
            flags[static_cast<size_t>(r)] =
                TourLayout::Flag(row->transform(), "Group" + letter + "Flag" + std::to_string(r), {0, 0.5f},
                                 {rowHeight * 0.9f, rowHeight * 0.6f}, {40, 0});
        }
        // The three lists grow together, so one index means one group in all of them: index 2 is
        // group C's page, table and flags. Skipping an entry in one would shift every later group.
        groups->groupsLetters.emplace_back(&page->gameObject());
        groups->tables.emplace_back(table);
        groups->flags.push_back(flags);
    }
    // The right arrow uses 1 - arrowX, so the pair stays symmetrical: 0.06 and 0.94 on a phone.
    const float arrowX = tablet ? 0.08f : 0.06f;
    UiKit::Button(screen->transform(), "GroupsLeft", "<", {arrowX, 0.93f}, {84, 64}, UiKit::kGold,
                  [groups] { groups->TranslationButtons(false); });
    UiKit::Button(screen->transform(), "GroupsRight", ">", {1 - arrowX, 0.93f}, {84, 64}, UiKit::kGold,
                  [groups] { groups->TranslationButtons(true); });
    // Without a panel there is nothing to open, so the button is left out.
    if (fixturesPanel) {
        UiKit::Button(screen->transform(), "OpenFixtures", "FIXTURES", {0.5f, 0.15f}, {280, 70},
                      UiKit::kPitch, [groups] { groups->OpenGroups(false); });
    }
    return groups;
}

}  // namespace game
