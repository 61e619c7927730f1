/*
 * Builds the set-piece taker panel in code and wires it to its ShooterSelection component. Build
 * lays out the card, the tabs and the two pages, and appends each row's texts and marks to the
 * component's lists in row order, so that a row's number serves as list index and as tap argument
 * alike. The names and figures stay blank until Open shows the panel and calls PanelActivated. The
 * squad is not set here: the caller gives it through FindTeamController, before Open if the rows
 * are to be filled.
 */
#include "game/squad/ShooterSelectionBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/squad/ShooterSelection.h"
#include "game/ui/UiKit.h"

namespace game {

namespace {

using engine::TextAnchor;
using engine::Vector2;

// from and to are fractions of the row's width. The text is no raycast target, so a tap on it
// reaches the button of the row.
engine::Text* Cell(engine::Transform& row, const std::string& name, const std::string& text, float from, float to,
                   TextAnchor align, engine::Vector4 color = UiKit::kWhite) {
    engine::Text* label = UiKit::Label(row, name, text, 19, color, align, {from, 0.0f}, {to, 1.0f});
    label->SetRaycastTarget(false);
    UiKit::ShrinkToFit(*label, 11);
    return label;
}

// Starts hidden; FreekickTabButton shows or hides it by the footballer's skill each time the tab
// is filled.
engine::GameObject* Pill(engine::Transform& row, const std::string& name, const std::string& text, float from, float to) {
    engine::Image* pill = UiKit::Panel(row, name, {from, 0.18f}, {to, 0.82f}, {0.25f, 0.75f, 1.0f, 1.0f}, 10.0f);
    pill->SetRaycastTarget(false);
    engine::Text* label = UiKit::Label(pill->transform(), name + "Text", text, 14, UiKit::kNavy, TextAnchor::MiddleCenter);
    label->SetBold(true);
    label->SetRaycastTarget(false);
    UiKit::ShrinkToFit(*label, 9);
    pill->gameObject().SetActive(false);
    return &pill->gameObject();
}

// Starts hidden like the pills. ShooterSelection shows it on the taker's row, and it takes no
// touches, so the marked row can still be tapped.
engine::GameObject* Check(engine::Transform& row) {
    // The taker's mark: a gold pill, since the font has no tick.
    engine::Image* box = UiKit::Panel(row, "Check", {0.9f, 0.14f}, {0.99f, 0.86f}, UiKit::kGold, 10.0f);
    box->SetRaycastTarget(false);
    engine::Text* tick = UiKit::Label(box->transform(), "Tick", "Taker", 15, UiKit::kNavy, TextAnchor::MiddleCenter);
    tick->SetBold(true);
    tick->SetRaycastTarget(false);
    UiKit::ShrinkToFit(*tick, 9);
    box->gameObject().SetActive(false);
    return &box->gameObject();
}

// The page is cut into rows + 1 equal bands, the top one being left to Header. With 11 rows, row 0
// runs from 11/12 down to 10/12 of the height, and row 10 ends at 0.
engine::Transform& RowAt(engine::Transform& page, const std::string& name, int index, int rows, std::function<void()> onTap) {
    const float top = 1.0f - static_cast<float>(index + 1) / static_cast<float>(rows + 1);
    const float bottom = 1.0f - static_cast<float>(index + 2) / static_cast<float>(rows + 1);
    engine::Image* face = UiKit::Panel(page, name, {0.0f, bottom}, {1.0f, top}, UiKit::kSlate, 8.0f, {0, 2}, {0, -2});
    // The whole face of the row is the button, which is why the cells and marks on it leave
    // touches alone.
    auto* tap = face->gameObject().AddComponent<engine::Button>();
    tap->targetGraphic = face;
    tap->onClick.AddListener(std::move(onTap));
    return face->transform();
}

void Header(engine::Transform& page, const std::string& name, int rows, std::initializer_list<std::pair<const char*, Vector2>> columns) {
    // The same band height as in RowAt, so with 11 rows the header ends at 11/12, just where row 0
    // begins. Pass both the same row count or they overlap or leave a gap.
    const float bottom = 1.0f - 1.0f / static_cast<float>(rows + 1);
    engine::Image* head = UiKit::Panel(page, name, {0.0f, bottom}, {1.0f, 1.0f}, {0, 0, 0, 0});
    head->SetRaycastTarget(false);
    // Each column's span should match the from and to of the cells below it, as the two are given
    // separately. The heading text is also the name of its cell.
    for (const auto& [text, span] : columns) Cell(head->transform(), text, text, span.x, span.y, TextAnchor::MiddleCenter, UiKit::kMist);
}

}  // namespace

// Returns the component of a panel that is still hidden; Open shows it.
ShooterSelection* ShooterSelectionBuilder::Build(engine::Transform& parent, const std::string& name) {
    engine::Image* panel = UiKit::Panel(parent, name, {0, 0}, {1, 1}, UiKit::kShade);
    auto* selection = panel->gameObject().AddComponent<ShooterSelection>();
    engine::Image* card = UiKit::Panel(panel->transform(), name + "Card", {0.12f, 0.03f}, {0.88f, 0.97f}, UiKit::kNavy, 18.0f);
    engine::Transform& c = card->transform();
    engine::Text* title = UiKit::Label(c, name + "Title", "Set-piece takers", 28, UiKit::kGold, TextAnchor::MiddleLeft,
                                       {0.03f, 0.9f}, {0.5f, 0.99f});
    title->SetBold(true);
    // The tap handlers live on after Build returns, so they hold this Ref by value and test it
    // before use.
    engine::Ref<ShooterSelection> self = selection;
    UiKit::Button(c, name + "Close", "Close", {0.89f, 0.945f}, {150, 48}, UiKit::kSlate, [self] {
        if (self) Close(*self);
    });
    // Makes one tab and returns its face, which ShowTab recolours, with the underline it shows for
    // the selected tab. Capturing by reference is fine for this helper, as it is called only
    // within Build; the handler it stores is passed in by value.
    auto tab = [&](const std::string& tabName, const std::string& label, float from, float to, std::function<void()> onTap) {
        engine::Image* face = UiKit::Panel(c, tabName, {from, 0.81f}, {to, 0.89f}, UiKit::kSlate, 10.0f, {3, 0}, {-3, 0});
        auto* button = face->gameObject().AddComponent<engine::Button>();
        button->targetGraphic = face;
        button->onClick.AddListener(std::move(onTap));
        engine::Text* text = UiKit::Label(face->transform(), tabName + "Label", label, 21, UiKit::kWhite, TextAnchor::MiddleCenter);
        text->SetBold(true);
        text->SetRaycastTarget(false);
        engine::Image* mark = UiKit::Panel(face->transform(), tabName + "Selected", {0.1f, 0.0f}, {0.9f, 0.08f}, UiKit::kWhite);
        mark->SetRaycastTarget(false);
        return std::pair{face, &mark->gameObject()};
    };
    auto [penaltyTab, penaltyMark] = tab(name + "PenaltyTab", "Penalties", 0.03f, 0.5f, [self] {
        if (self) self->PenaltyTabButton();
    });
    auto [freekickTab, freekickMark] = tab(name + "FreekickTab", "Free kicks", 0.5f, 0.97f, [self] {
        if (self) self->FreekickTabButton();
    });
    selection->penaltyTabButton = penaltyTab;
    selection->freekickTabButton = freekickTab;
    selection->penaltyTabSelected = penaltyMark;
    selection->freekickTabSelected = freekickMark;

    // Both pages fill the same area of the card, so only one may be shown at a time, which ShowTab
    // sees to. The page itself is clear and takes no touches.
    auto page = [&](const std::string& pageName) {
        engine::Image* area = UiKit::Panel(c, pageName, {0.03f, 0.02f}, {0.97f, 0.8f}, {0, 0, 0, 0});
        area->SetRaycastTarget(false);
        return area;
    };
    engine::Image* penalties = page(name + "PenaltyPage");
    selection->penaltyList = &penalties->gameObject();
    Header(penalties->transform(), name + "PenaltyHead", ShooterSelection::kPenaltyRows,
           {{"Footballer", {0.02f, 0.6f}}, {"Penalty", {0.6f, 0.85f}}});
    // One pass adds one entry to each of the three penalty lists, so they keep the same length and
    // order. PenaltyTabButton takes the last entry of penaltListNames for the keeper, so a row
    // added after this loop would become his.
    for (int r = 0; r < ShooterSelection::kPenaltyRows; ++r) {
        engine::Transform& row = RowAt(penalties->transform(), name + "Penalty" + std::to_string(r), r, ShooterSelection::kPenaltyRows,
                                       [self, r] {
                                           // r is copied into the handler, so each row reports its
                                           // own number.
                                           if (self) self->PenaltySelectorCheckBox(r);
                                       });
        selection->penaltListNames.emplace_back(Cell(row, "Name", "", 0.03f, 0.6f, TextAnchor::MiddleLeft));
        selection->penaltyListOveralls.emplace_back(Cell(row, "Power", "", 0.6f, 0.85f, TextAnchor::MiddleCenter, UiKit::kGold));
        selection->penaltyCheckBoxes.emplace_back(Check(row));
        // Only the last row is the keeper's, and the tag is fixed text that the tab methods do not
        // touch.
        if (r == ShooterSelection::kPenaltyRows - 1) Cell(row, "Keeper", "GK", 0.5f, 0.6f, TextAnchor::MiddleCenter, UiKit::kMist);
    }
    engine::Image* freekicks = page(name + "FreekickPage");
    selection->freekickList = &freekicks->gameObject();
    Header(freekicks->transform(), name + "FreekickHead", ShooterSelection::kFreekickRows,
           {{"Footballer", {0.02f, 0.4f}}, {"Power", {0.4f, 0.52f}}, {"Accuracy", {0.52f, 0.64f}}, {"Skills", {0.64f, 0.9f}}});
    for (int r = 0; r < ShooterSelection::kFreekickRows; ++r) {
        // Ten rows give eleven bands, so these rows are slightly taller than the penalty ones:
        // 1/11 of the page against 1/12.
        engine::Transform& row = RowAt(freekicks->transform(), name + "Freekick" + std::to_string(r), r,
                                       ShooterSelection::kFreekickRows, [self, r] {
                                           if (self) self->FreekickSelectorCheckBox(r);
                                       });
        selection->freekickListName.emplace_back(Cell(row, "Name", "", 0.03f, 0.4f, TextAnchor::MiddleLeft));
        selection->freekickListPower.emplace_back(Cell(row, "Power", "", 0.4f, 0.52f, TextAnchor::MiddleCenter, UiKit::kGold));
        selection->freekickListAc.emplace_back(Cell(row, "Accuracy", "", 0.52f, 0.64f, TextAnchor::MiddleCenter, UiKit::kGold));
        // The two pills have fixed places, so a footballer with only the second skill leaves the
        // first place blank.
        selection->freekickListWall.emplace_back(Pill(row, "Wall", "Over wall", 0.65f, 0.77f));
        selection->freekickListTrivela.emplace_back(Pill(row, "Trivela", "Outside foot", 0.78f, 0.9f));
        selection->freekickCheckBoxes.emplace_back(Check(row));
    }
    // Hidden only after the whole tree is built and wired.
    panel->gameObject().SetActive(false);
    return selection;
}

// PanelActivated refills the open tab from the squad, so changes made to the line-up since the
// last opening show up. Setting the GameObject active without it would leave old or blank rows.
void ShooterSelectionBuilder::Open(ShooterSelection& panel) {
    panel.gameObject().SetActive(true);
    panel.PanelActivated(true);
}

// Nothing is saved here, because a choice is written to the squad at the tap. The component keeps
// selectedTabNum, so the next Open returns to the same tab.
void ShooterSelectionBuilder::Close(ShooterSelection& panel) {
    panel.gameObject().SetActive(false);
}

}  // namespace game
