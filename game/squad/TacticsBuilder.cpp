/*
 * Assembles the tactic panel as a tree of UI objects in code and wires each control to the
 * component that answers it. Taps on players go to the Formation list, while the formation, style
 * and close buttons call Tactics. Order matters: Tactics is created and its vectors are sized
 * first, then the list is built, and only then the player buttons, which store a pointer to the
 * list and write themselves into Tactics by index. The panel is hidden as the last step, while the
 * root that carries Tactics stays active.
 */
#include "game/squad/TacticsBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/squad/Formation.h"
#include "game/squad/FormationBuilder.h"
#include "game/squad/FormationTable.h"
#include "game/squad/TacticPlayerButton.h"
#include "game/squad/Tactics.h"
#include "game/squad/TempoSlider.h"
#include "game/ui/UiKit.h"

namespace game {

namespace {

using engine::TextAnchor;
using engine::Vector2;
using engine::Vector4;

const Vector4 kLines{1.0f, 1.0f, 1.0f, 0.35f};
const Vector4 kChangeMark{0.25f, 0.75f, 1.0f, 1.0f};

// Both anchors sit at the parent's centre, so "at" is measured from there and the badge is 16 by
// 20 units around it. With at = {-26, 18} it spans x from -34 to -18 and y from 8 to 28. It is
// returned switched off, and whoever holds the returned object shows it by activating it. An empty
// text creates no label at all.
engine::GameObject* Mark(engine::Transform& parent, const std::string& name, Vector4 color, Vector2 at,
                         const std::string& text = "") {
    engine::Image* mark = UiKit::Panel(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, color, 3.0f, at - Vector2(8, 10),
                                       at + Vector2(8, 10));
    mark->SetRaycastTarget(false);
    if (!text.empty()) {
        engine::Text* label = UiKit::Label(mark->transform(), name + "Text", text, 13, UiKit::kNavy, TextAnchor::MiddleCenter);
        label->SetBold(true);
        label->SetRaycastTarget(false);
    }
    mark->gameObject().SetActive(false);
    return &mark->gameObject();
}

// "number" is the index on the whole board, pitch and bench together. The face is fully
// transparent, 76 by 60 units, and larger than the shirt. Shirt, texts and badges all give up
// their raycasts, so the face is what receives the tap for the whole area.
TacticPlayerButton* PlayerButton(engine::Transform& parent, Tactics& tactics, Formation& list, const std::string& name,
                                 int number) {
    // A point-anchored rectangle: the board moves it by its anchors when the formation changes.
    engine::Image* face = UiKit::Panel(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0, 0, 0}, 0.0f, {-38, -30}, {38, 30});
    auto* button = face->gameObject().AddComponent<TacticPlayerButton>();
    const bool keeper = FormationTable::IsKeeperButton(number);
    button->isKeeper = keeper;
    // Keepers are counted apart from the outfield: button 0 becomes 0 and any other keeper button
    // becomes 1, while outfield buttons take their slot from the table. butNum therefore has to be
    // read together with isKeeper, which is why the click passes both to Formation::Tapped.
    button->butNum = keeper ? (number == 0 ? 0 : 1) : FormationTable::SlotOfButton(number);
    button->formation = &list;
    engine::Image* shirt = UiKit::Panel(face->transform(), "Shirt", {0.22f, 0.38f}, {0.78f, 1.0f}, UiKit::kWhite, 8.0f);
    shirt->SetRaycastTarget(false);
    button->shirtImg = shirt;
    button->shirtNT = UiKit::Label(shirt->transform(), "Num", "", 20, UiKit::kNavy, TextAnchor::MiddleCenter);
    button->shirtNT->SetBold(true);
    button->shirtNT->SetRaycastTarget(false);
    button->nameT = UiKit::Label(face->transform(), "Name", "", 13, UiKit::kWhite, TextAnchor::MiddleCenter, {-0.2f, 0.0f},
                                 {1.2f, 0.36f});
    button->nameT->SetRaycastTarget(false);
    UiKit::ShrinkToFit(*button->nameT, 9);
    // The two card badges share one place at the upper left, with the injury mark below them and
    // the change mark on the opposite side.
    button->yellowCardO = Mark(face->transform(), "Yellow", {1.0f, 0.92f, 0.02f, 1.0f}, {-26, 18});
    button->redCardO = Mark(face->transform(), "Red", {0.95f, 0.1f, 0.1f, 1.0f}, {-26, 18});
    button->injuryO = Mark(face->transform(), "Injury", UiKit::kWhite, {-26, -2}, "+");
    button->changedO = Mark(face->transform(), "Changed", kChangeMark, {26, 18}, "S");
    auto* tap = face->gameObject().AddComponent<engine::Button>();
    // The press tint has to go to the shirt, since the face has zero alpha and would show nothing.
    tap->targetGraphic = shirt;
    // The listener keeps a Ref and tests it on each tap, so a tap after the list is gone does
    // nothing. The slot and the keeper flag are copied now; changing butNum later does not change
    // what the tap reports.
    engine::Ref<Formation> owner = &list;
    const int slot = button->butNum;
    tap->onClick.AddListener([owner, keeper, slot] {
        if (owner) owner->Tapped(slot, keeper);
    });
    // Writes by index, so the vector must already hold kButtons entries when this runs.
    tactics.tacticPlayerButtons[static_cast<size_t>(number)] = button;
    return button;
}

// The lines are thin panels placed by fractions of the pitch, so they stretch with it. The penalty
// areas mirror each other about the middle: 0.02 to 0.174 at the near end, 0.826 to 0.98 at the
// far end.
void PitchLines(engine::Transform& pitch) {
    auto line = [&pitch](const std::string& name, Vector2 min, Vector2 max) {
        UiKit::Panel(pitch, name, min, max, kLines)->SetRaycastTarget(false);
    };
    line("Halfway", {0.04f, 0.497f}, {0.96f, 0.503f});
    line("OwnBox", {0.22f, 0.02f}, {0.78f, 0.024f});
    line("OwnBoxTop", {0.22f, 0.17f}, {0.78f, 0.174f});
    line("OwnBoxLeft", {0.22f, 0.02f}, {0.227f, 0.174f});
    line("OwnBoxRight", {0.773f, 0.02f}, {0.78f, 0.174f});
    line("FarBoxTop", {0.22f, 0.826f}, {0.78f, 0.83f});
    line("FarBoxLeft", {0.22f, 0.826f}, {0.227f, 0.98f});
    line("FarBoxRight", {0.773f, 0.826f}, {0.78f, 0.98f});
    // An 80 by 80 square whose corner radius is half its side shows as a disc. Unlike the lines it
    // has a fixed size, so it stays round whatever shape the pitch takes.
    engine::Image* circle = UiKit::Panel(pitch, "Centre", {0.5f, 0.5f}, {0.5f, 0.5f}, kLines, 40.0f, {-40, -40}, {40, 40});
    circle->SetRaycastTarget(false);
    // A disc in the pitch colour, inset by 3 units on each side, turns the outer one into a ring 3
    // units thick. Its radius must shrink by the same inset, 40 - 3 = 37, to keep the ring even.
    engine::Image* inner =
        UiKit::Panel(circle->transform(), "Inner", {0, 0}, {1, 1}, UiKit::kPitch, 37.0f, {3, 3}, {-3, -3});
    inner->SetRaycastTarget(false);
}

engine::Text* Caption(engine::Transform& parent, const std::string& name, const std::string& text, Vector2 min, Vector2 max,
                      float size = 18) {
    engine::Text* label = UiKit::Label(parent, name, text, size, UiKit::kMist, TextAnchor::MiddleLeft, min, max);
    label->SetRaycastTarget(false);
    UiKit::ShrinkToFit(*label, 11);
    return label;
}

// The face is inset by 2 units on each side, so choices whose anchors touch still show a gap of 4
// units. The label ignores raycasts and leaves the click to the face.
engine::Button* Choice(engine::Transform& parent, const std::string& name, const std::string& label, Vector2 min, Vector2 max,
                       std::function<void()> onClick) {
    engine::Image* face = UiKit::Panel(parent, name, min, max, UiKit::kSlate, 10.0f, {2, 2}, {-2, -2});
    auto* button = face->gameObject().AddComponent<engine::Button>();
    button->targetGraphic = face;
    button->onClick.AddListener(std::move(onClick));
    engine::Text* text = UiKit::Label(face->transform(), name + "Label", label, 18, UiKit::kWhite, TextAnchor::MiddleCenter);
    text->SetBold(true);
    text->SetRaycastTarget(false);
    UiKit::ShrinkToFit(*text, 11);
    return button;
}

}  // namespace

// The returned component belongs to the object created under parent and lives as long as that
// object does.
Tactics* TacticsBuilder::Build(engine::Transform& parent, const std::string& name, std::function<void()> onTakers) {
    engine::GameObject* root = engine::GameObject::Create(name, &parent);
    auto* rootRect = root->AddComponent<engine::RectTransform>();
    rootRect->SetAnchors({0, 0}, {1, 1});
    rootRect->SetOffsetMin({0, 0});
    rootRect->SetOffsetMax({0, 0});
    auto* tactics = root->AddComponent<Tactics>();
    // The player buttons are stored by index further down, so both vectors need their full size
    // first. The formation and style vectors start empty and grow in button order instead.
    tactics->tacticPlayerButtons.resize(FormationTable::kButtons);
    tactics->firstElevenButtons.resize(FormationTable::kPitchButtons);

    engine::Image* panel = UiKit::Panel(root->transform(), name + "Panel", {0, 0}, {1, 1}, UiKit::kNavy);
    // Tactics sits on the root and only this child is shown or hidden, so hiding the panel does
    // not deactivate the component that has to open it again.
    tactics->panelO = &panel->gameObject();
    engine::Transform& p = panel->transform();

    // Title bar.
    engine::Text* title = UiKit::Label(p, name + "Title", "Tactics", 30, UiKit::kGold, TextAnchor::MiddleLeft, {0.02f, 0.91f},
                                       {0.3f, 0.99f});
    title->SetBold(true);
    // The formation and style listeners capture this plain pointer. Their buttons are descendants
    // of the object that carries Tactics and are destroyed with it; a button moved elsewhere would
    // need the Ref used for closing.
    Tactics* owner = tactics;
    engine::Ref<Tactics> self = tactics;
    Choice(p, name + "Close", "Close", {0.86f, 0.91f}, {0.99f, 0.99f}, [self] {
        if (self) self->TacticExitButton();
    });
    if (onTakers) Choice(p, name + "Takers", "Set pieces", {0.70f, 0.91f}, {0.85f, 0.99f}, onTakers);

    // The pitch and the bench.
    engine::Image* pitch = UiKit::Panel(p, name + "Pitch", {0.015f, 0.02f}, {0.3f, 0.89f}, UiKit::kPitch, 12.0f);
    PitchLines(pitch->transform());
    engine::Image* bench = UiKit::Panel(p, name + "Bench", {0.305f, 0.02f}, {0.375f, 0.89f}, UiKit::kSlate, 12.0f);
    Caption(bench->transform(), name + "BenchTitle", "Bench", {0.1f, 0.93f}, {1.0f, 1.0f}, 15);

    // The panel's list on the right.
    engine::Image* listArea = UiKit::Panel(p, name + "ListArea", {0.64f, 0.02f}, {0.99f, 0.89f}, {0, 0, 0, 0});
    listArea->SetRaycastTarget(false);
    // The list has to exist before the loop below, because each player button keeps its address.
    // The next two lines link list and Tactics in both directions.
    Formation* list = FormationBuilder::Build(listArea->transform(), name + "List", false);
    list->tactics = tactics;
    tactics->formation = list;

    for (int b = 0; b < FormationTable::kButtons; ++b) {
        const bool onPitch = b < FormationTable::kPitchButtons;
        TacticPlayerButton* button =
            PlayerButton(onPitch ? pitch->transform() : bench->transform(), *tactics, *list, name + "Button" + std::to_string(b), b);
        auto* rect = button->GetComponent<engine::RectTransform>();
        if (onPitch) {
            // Pitch buttons keep the centre anchors from PlayerButton here; their rectangles are
            // collected so that the board can move them by number.
            tactics->firstElevenButtons[static_cast<size_t>(b)] = rect;
        } else {
            // Reserve keeper on top, then the six substitutes.
            const float y = 1.0f - (static_cast<float>(b - FormationTable::kReserveKeeperButton) + 1.0f) / 8.0f;
            // Equal minimum and maximum anchors keep the button's own size and move only its
            // centre. The bench is cut into eighths: the reserve keeper gets y = 1 - 1/8 = 0.875
            // and the button six places later 1 - 7/8 = 0.125.
            rect->SetAnchors({0.5f, y}, {0.5f, y});
        }
    }

    // Formations, playing styles and tempo in the middle.
    const float left = 0.39f, right = 0.625f;
    Caption(p, name + "FormationTitle", "Formation", {left, 0.83f}, {0.5f, 0.89f});
    tactics->currentLineUpT = Caption(p, name + "FormationLabel", "", {0.5f, 0.83f}, {right, 0.89f}, 22);
    tactics->currentLineUpT->SetColor(UiKit::kGold);
    for (int f = FormationTable::kFirst; f <= FormationTable::kLast; ++f) {
        // Formation numbers count from 1 and fill rows of four from the top left. Formation 6
        // gives column 1, row 1, so x runs from 0.44875 to 0.5075 and y from 0.655 to 0.735. A
        // third row would reach down to 0.57 and cover the style title, which starts at 0.63.
        const int column = (f - 1) % 4, row = (f - 1) / 4;
        const float x0 = left + (right - left) * static_cast<float>(column) / 4.0f;
        const float x1 = left + (right - left) * static_cast<float>(column + 1) / 4.0f;
        const float y1 = 0.82f - 0.085f * static_cast<float>(row), y0 = y1 - 0.08f;
        // Pushed in loop order, so formation f is found at index f - kFirst.
        tactics->formationButtons.push_back(Choice(p, name + "Formation" + std::to_string(f), FormationTable::Label(f),
                                                   {x0, y0}, {x1, y1}, [owner, f] { owner->LineUpChange(f); }));
    }
    Caption(p, name + "StyleTitle", "Playing style", {left, 0.57f}, {right, 0.63f});
    // Five equal columns, each 0.047 wide: style 3 spans x from 0.484 to 0.531. Style s ends up at
    // index s - 1.
    for (int s = 1; s <= 5; ++s) {
        const float x0 = left + (right - left) * static_cast<float>(s - 1) / 5.0f;
        const float x1 = left + (right - left) * static_cast<float>(s) / 5.0f;
        tactics->styleButtons.push_back(Choice(p, name + "Style" + std::to_string(s), std::to_string(s), {x0, 0.49f},
                                               {x1, 0.57f}, [owner, s] { owner->PlayingStyleChange(s); }));
    }
    tactics->currentPlStyleT = Caption(p, name + "StyleLabel", "", {left, 0.41f}, {right, 0.49f}, 17);
    tactics->currentPlStyleT->SetColor(UiKit::kWhite);

    Caption(p, name + "TempoTitle", "Tempo", {left, 0.31f}, {0.5f, 0.37f});
    Caption(p, name + "TempoSlow", "Slow", {left, 0.16f}, {0.47f, 0.21f}, 14);
    engine::Text* fast = Caption(p, name + "TempoFast", "Fast", {0.55f, 0.16f}, {right, 0.21f}, 14);
    fast->SetAlignment(TextAnchor::MiddleRight);
    engine::Slider* slider = engine::UiFactory::CreateSlider(name + "Tempo", &p, 0.0f, 1.0f, 0.25f);
    auto* sliderRect = slider->GetComponent<engine::RectTransform>();
    sliderRect->SetAnchors({left + 0.01f, 0.22f}, {right - 0.01f, 0.3f});
    sliderRect->SetOffsetMin({0, 0});
    sliderRect->SetOffsetMax({0, 0});
    auto* tempo = slider->gameObject().AddComponent<TempoSlider>();
    tempo->tempoSli = slider;
    // The fill is found by its path inside the slider. If that path does not match, fillImg stays
    // empty and TempoSlider leaves the colour alone.
    if (engine::Transform* fill = slider->transform().Find("Fill Area/Fill")) tempo->fillImg = fill->gameObject().GetComponent<engine::Image>();
    tactics->tempoSlider = tempo;

    // Hidden only once everything is wired. Showing the panel later enables the tempo slider,
    // which then loads its tempo in OnEnable.
    panel->gameObject().SetActive(false);
    return tactics;
}

}  // namespace game
