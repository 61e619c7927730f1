/*
 * Creates the widgets of a squad list and wires them to a Formation. Build sizes the formation's
 * row and highlight lists first, then makes one row per place from top to bottom, and each row
 * enters its highlight and itself under its slot. Taps go back to Formation::Tapped with the slot
 * and a keeper flag fixed when the row is made. The rows hold no footballer yet;
 * Formation::SetStartFormation fills them later.
 */
#include "game/squad/FormationBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/squad/Formation.h"
#include "game/squad/FormationFootballer.h"
#include "game/squad/FormationTable.h"
#include "game/squad/LineupRules.h"
#include "game/squad/MainListFormationDrag.h"
#include "game/ui/UiKit.h"
#include "game/ui/UiProgressBar.h"

namespace game {

namespace {

using engine::TextAnchor;
using engine::Vector2;

// The cell spans the row's full height, and from and to are fractions of its width. Raycasts are
// off so that the text does not take a tap meant for the row's button.
engine::Text* Cell(engine::Transform& row, const std::string& name, float from, float to, TextAnchor align,
                   bool bold = false) {
    engine::Text* text = UiKit::Label(row, name, "", 17, UiKit::kWhite, align, {from, 0.0f}, {to, 1.0f});
    text->SetRaycastTarget(false);
    text->SetBold(bold);
    UiKit::ShrinkToFit(*text, 10);
    return text;
}

FormationFootballer* Row(engine::Transform& list, Formation& formation, const std::string& name, int place,
                         bool keeper, int slot, bool mainList) {
    // Keeper, starters, then reserve keeper and bench: the tactic buttons' order, top to bottom.
    const float top = 1.0f - static_cast<float>(place) / FormationBuilder::kRows;
    // Anchors count from the bottom, so place 0 has its top at 1 and its bottom at 17/18, about
    // 0.944. Pitch rows lose 0.004 at both edges and bench rows only at the top, which makes bench
    // rows slightly taller.
    const float bottom = 1.0f - static_cast<float>(place + 1) / FormationBuilder::kRows;
    const float gap = place >= FormationTable::kPitchButtons ? 0.0f : 0.004f;
    engine::Image* face =
        UiKit::Panel(list, name, {0.0f, bottom + gap}, {1.0f, top - 0.004f}, UiKit::kSlate, 6.0f, {0, 1}, {0, -1});
    auto* entry = face->gameObject().AddComponent<FormationFootballer>();
    entry->buttonImg = face;
    // SetFormationLetter paints pitch rows back to buttonNormalC, so the colour is stored in the
    // entry as well as put on the image.
    entry->buttonNormalC = place >= FormationTable::kPitchButtons ? entry->buttonSubC : UiKit::kSlate;
    face->SetColor(entry->buttonNormalC);
    auto* tap = face->gameObject().AddComponent<engine::Button>();
    tap->targetGraphic = face;
    // The listener tests the reference at the time of the tap, so a tap with no formation behind
    // it does nothing.
    engine::Ref<Formation> owner = &formation;
    tap->onClick.AddListener([owner, keeper, slot] {
        if (owner) owner->Tapped(slot, keeper);
    });
    entry->tap = tap;
    engine::Transform& row = face->transform();
    entry->shirtNum = Cell(row, "Num", 0.01f, 0.09f, TextAnchor::MiddleCenter, true);
    entry->positionFootballer = Cell(row, "Pos", 0.09f, 0.15f, TextAnchor::MiddleCenter, true);
    entry->nameFootballer = Cell(row, "Name", 0.16f, 0.6f, TextAnchor::MiddleLeft);
    entry->overallFootballer = Cell(row, "Overall", 0.6f, 0.7f, TextAnchor::MiddleCenter, true);
    entry->ratingFootballer = Cell(row, "Rating", 0.7f, 0.79f, TextAnchor::MiddleCenter);
    // Written once here, because SetFormationSortPositions returns for a keeper before any
    // position letter is set.
    if (keeper) UiKit::Write(entry->positionFootballer, "GK");
    UiProgressBar* bar = UiProgressBar::Create(row, "Tired", FormationFootballer::kGreen);
    if (auto* rect = bar->GetComponent<engine::RectTransform>()) {
        rect->SetAnchors({0.8f, 0.3f}, {0.98f, 0.7f});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
    // The bar turns red at the same threshold below which FormationFootballer::ShowTired asks for
    // an opponent's substitution.
    bar->SetBands({{LineupRules::kTiredBelow, FormationFootballer::kTiredRed}});
    entry->tiredSl = bar;
    if (engine::Transform* fill = bar->transform().Find("TiredFill")) {
        entry->tiredSliFillImg = fill->gameObject().GetComponent<engine::Image>();
    }
    engine::Image* highlight = UiKit::Panel(row, "Highlight", {0, 0}, {1, 1}, {UiKit::kGold.x, UiKit::kGold.y, UiKit::kGold.z, 0.35f}, 6.0f);
    // The highlight covers the whole row and would otherwise stand between the tap and the button.
    highlight->SetRaycastTarget(false);
    highlight->gameObject().SetActive(false);
    (keeper ? formation.keeperSelections : formation.shooterSelections)[static_cast<size_t>(slot)] = &highlight->gameObject();
    if (mainList) {
        // Formation::ExitMarkOf looks for this component on main list rows to mark a substituted
        // footballer as exited.
        auto* drag = face->gameObject().AddComponent<MainListFormationDrag>();
        drag->butNum = slot;
        drag->isKeeper = keeper;
        drag->formation = &formation;
    }
    return entry;
}

}  // namespace

Formation* FormationBuilder::Build(engine::Transform& parent, const std::string& name, bool mainList) {
    engine::Image* list = UiKit::Panel(parent, name, {0, 0}, {1, 1}, {0, 0, 0, 0});
    list->SetRaycastTarget(false);
    auto* formation = list->gameObject().AddComponent<Formation>();
    formation->isMainlistFormation = mainList;
    // These lists need their full size before the first Row call, which writes its highlight by
    // index and does not grow them.
    formation->shooters.resize(FormationTable::kOutfieldSlots);
    formation->keepers.resize(2);
    formation->shooterSelections.resize(FormationTable::kOutfieldSlots);
    formation->keeperSelections.resize(2);
    for (int place = 0; place < kRows; ++place) {
        const bool keeper = FormationTable::IsKeeperButton(place);
        // Keepers are numbered apart from the outfield: place 0 is keeper slot 0, and the other
        // keeper place is slot 1.
        const int slot = keeper ? (place == 0 ? 0 : 1) : FormationTable::SlotOfButton(place);
        const std::string rowName = name + (keeper ? "Keeper" : "Row") + std::to_string(slot);
        FormationFootballer* entry = Row(list->transform(), *formation, rowName, place, keeper, slot, mainList);
        (keeper ? formation->keepers : formation->shooters)[static_cast<size_t>(slot)] = entry;
    }
    return formation;
}

}  // namespace game
