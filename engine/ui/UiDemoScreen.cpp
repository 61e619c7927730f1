/*
 * Builds a screen that exercises the interface widgets: buttons, a slider, filled bars, a
 * scrolling feed and two lists whose names can be swapped by dragging. The helpers create one
 * styled element apiece, and Build places them under a single canvas, which it returns. After that
 * the screen runs on listeners, most of which report to the shared status line. Listeners reach
 * labels elsewhere on the screen through a Ref and test it before use.
 */
#include "engine/ui/UiDemoScreen.h"

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace engine {

namespace {
// Red, green, blue and alpha; the panel's alpha below 1 lets the background show through.
const Vector4 kPanel{0.05f, 0.09f, 0.13f, 0.85f};
const Vector4 kEntry{0.13f, 0.2f, 0.28f, 1.0f};
const Vector4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Vector4 kMuted{0.7f, 0.78f, 0.85f, 1.0f};

Image* Panel(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    Image* panel = UiFactory::CreateImage(name, parent, kPanel);
    panel->SetCornerRadius(14.0f);
    UiFactory::Place(*panel->rectTransform(), anchor, position, size);
    return panel;
}

// The anchor is the parent's top left corner, so y is negative to move down from the top edge.
Text* Caption(Transform* parent, const std::string& text, float y) {
    Text* t = UiFactory::CreateText("Caption", parent, text, 20.0f, TextAnchor::MiddleLeft);
    UiFactory::Place(*t->rectTransform(), {0.0f, 1.0f}, {16.0f, y}, {360.0f, 28.0f});
    t->SetColor(kMuted);
    return t;
}

// A filled image stretched inside its parent (bars and the shot clock's ring).
Image* Fill(const std::string& name, Transform* parent, Vector4 color, float inset, float radius,
            Image::FillMethod method, float amount) {
    // The inset and radius go together: a back with radius 20 and a fill inset by 4 with radius 16
    // keep their corners concentric.
    Image* fill = UiFactory::CreateImage(name, parent, color);
    fill->rectTransform()->Stretch(inset);
    fill->SetCornerRadius(radius);
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(method);
    fill->SetFillAmount(amount);
    return fill;
}

// One entry of a line-up list: drag it onto another entry to swap the two names.
void ListEntry(Transform* list, const std::string& name, const std::string& player, int index, Text* status) {
    Image* entry = UiFactory::CreateImage(name, list, kEntry);
    entry->SetCornerRadius(8.0f);
    RectTransform* rt = entry->rectTransform();
    // Entries are 46 apart and 40 high, which leaves gaps of 6: index 0 sits at -48 and index 3 at
    // -186.
    UiFactory::Place(*rt, {0.5f, 1.0f}, {0.0f, -48.0f - 46.0f * static_cast<float>(index)}, {190.0f, 40.0f});
    Text* label = UiFactory::CreateText("Name", &entry->transform(), player, 20.0f, TextAnchor::MiddleLeft);
    label->rectTransform()->Stretch(12.0f);
    auto* group = entry->gameObject().AddComponent<CanvasGroup>();
    auto* trigger = entry->gameObject().AddComponent<EventTrigger>();
    // The begin and end listeners are separate closures, so the start position lives in shared
    // storage that lasts as long as they do.
    auto start = std::make_shared<Vector2>(0.0f);
    // The plain pointers captured here belong to the same object as the trigger holding the
    // listener, whereas the status text lives elsewhere and is held through a Ref.
    trigger->onBeginDrag.AddListener([rt, group, start](PointerEventData&) {
        *start = rt->anchoredPosition();
        // Let the finger reach the entry underneath, and draw this list over the other one.
        group->SetBlocksRaycasts(false);
        group->SetAlpha(0.8f);
        // Moves the whole list, not the entry, so the order of entries within the list is
        // unchanged.
        rt->transform().parent()->SetAsLastSibling();
    });
    trigger->onDrag.AddListener([rt](PointerEventData& e) {
        // The pointer's delta is in pixels and the position in canvas units: 30 pixels at scale
        // 1.5 move the entry by 20, which keeps it under the finger.
        rt->SetAnchoredPosition(rt->anchoredPosition() + e.delta / rt->CanvasScale());
    });
    // The entry returns to its slot whether or not it was dropped on another one, since a swap
    // exchanges names and not positions. Raycasts must come back on here, or the entry could not
    // be picked up again.
    trigger->onEndDrag.AddListener([rt, group, start](PointerEventData&) {
        rt->SetAnchoredPosition(*start);
        group->SetBlocksRaycasts(true);
        group->SetAlpha(1.0f);
    });
    Ref<Text> statusRef = status;
    // Runs on the entry that receives the drop, while pointerDrag is the one being dragged.
    trigger->onDrop.AddListener([label, statusRef](PointerEventData& e) {
        GameObject* dragged = e.pointerDrag.Get();
        // Relies on the child name given to the label above. A dragged object without such a
        // child, or without a Text on it, is ignored.
        Transform* other = dragged ? dragged->transform().Find("Name") : nullptr;
        Text* otherLabel = other ? other->gameObject().GetComponent<Text>() : nullptr;
        if (!otherLabel || otherLabel == label) return;
        // This has to be a copy: text() returns a reference to the label's own string, which the
        // next line overwrites.
        const std::string mine = label->text();
        label->SetText(otherLabel->text());
        otherLabel->SetText(mine);
        if (Text* s = statusRef.Get())
            s->SetText("Swapped <b>" + label->text() + "</b> and <b>" + otherLabel->text() + "</b>");
    });
}
}  // namespace

GameObject* UiDemoScreen::Build() {
    // Stays alive until Build returns, so it spans the creation of everything below.
    ConstructionScope scope;
    GameObject* canvas = UiFactory::CreateCanvas("UiDemo", {1280.0f, 720.0f}, 0.5f);
    Transform* root = &canvas->transform();

    // Created first so that its later siblings draw over it. It takes no raycasts, so empty areas
    // do not catch touches.
    Image* background = UiFactory::CreateImage("Background", root, {0.06f, 0.22f, 0.14f, 1.0f});
    background->rectTransform()->Stretch();
    background->SetRaycastTarget(false);
    Image* pitchLine = UiFactory::CreateImage("HalfwayLine", root, {1.0f, 1.0f, 1.0f, 0.06f});
    // At 2000 units the line is much taller than the 720 passed to the canvas, so it still runs
    // off both ends on a tall screen.
    UiFactory::Place(*pitchLine->rectTransform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {6.0f, 2000.0f});
    pitchLine->SetRaycastTarget(false);

    Text* title = UiFactory::CreateText("Title", root, "<b>Stoppage Time</b> interface check", 44.0f);
    // With anchors on both sides, the size delta is relative to the parent's width: -40 on a 1280
    // wide canvas gives 1240, which the centred pivot splits into margins of 20.
    title->rectTransform()->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    title->rectTransform()->SetPivot({0.5f, 1.0f});
    title->rectTransform()->SetAnchoredPosition({0.0f, -18.0f});
    title->rectTransform()->SetSizeDelta({-40.0f, 60.0f});

    Text* status = UiFactory::CreateText("StatusText", root, "Tap, drag and scroll", 22.0f);
    // Same stretched width as the title, but hung from the bottom edge with its pivot there, so it
    // sits 14 above it.
    status->rectTransform()->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    status->rectTransform()->SetPivot({0.5f, 0.0f});
    status->rectTransform()->SetAnchoredPosition({0.0f, 14.0f});
    status->rectTransform()->SetSizeDelta({-40.0f, 34.0f});
    status->SetColor(kMuted);
    Ref<Text> statusRef = status;

    // Left: buttons and the slider.
    Image* controls = Panel("ControlsPanel", root, {0.0f, 0.5f}, {24.0f, -12.0f}, {400.0f, 470.0f});
    Transform* left = &controls->transform();
    Caption(left, "Buttons", -30.0f);
    Button* play = UiFactory::CreateButton("PlayButton", left, "Play");
    // The three buttons step down by 74 and are 64 high, leaving gaps of 10.
    UiFactory::Place(*play->GetComponent<RectTransform>(), {0.5f, 1.0f}, {0.0f, -56.0f}, {360.0f, 64.0f});
    play->onClick.AddListener([statusRef] {
        if (Text* s = statusRef.Get()) s->SetText("<b>Play</b> pressed");
    });
    Button* options = UiFactory::CreateButton("OptionsButton", left, "Options", {0.85f, 0.55f, 0.12f, 1.0f});
    UiFactory::Place(*options->GetComponent<RectTransform>(), {0.5f, 1.0f}, {0.0f, -130.0f}, {360.0f, 64.0f});
    options->onClick.AddListener([statusRef] {
        if (Text* s = statusRef.Get()) s->SetText("<b>Options</b> pressed");
    });
    Button* locked = UiFactory::CreateButton("LockedButton", left, "Locked", {0.5f, 0.5f, 0.55f, 1.0f});
    UiFactory::Place(*locked->GetComponent<RectTransform>(), {0.5f, 1.0f}, {0.0f, -204.0f}, {360.0f, 64.0f});
    // Shows the disabled state, so it gets no click listener.
    locked->interactable = false;

    // The text must match the slider's starting value of 50, because the listener added below runs
    // on later changes and does not fill in the label now.
    Text* tempoLabel = Caption(left, "Tempo 50%", -300.0f);
    Slider* tempo = UiFactory::CreateSlider("TempoSlider", left, 0.0f, 100.0f, 50.0f);
    // Values are rounded to whole numbers, so the cast to int in the listener loses nothing.
    tempo->wholeNumbers = true;
    UiFactory::Place(*tempo->GetComponent<RectTransform>(), {0.5f, 1.0f}, {0.0f, -326.0f}, {360.0f, 40.0f});
    Ref<Text> tempoRef = tempoLabel;
    tempo->onValueChanged.AddListener([tempoRef](float v) {
        if (Text* t = tempoRef.Get()) t->SetText("Tempo " + std::to_string(static_cast<int>(v)) + "%");
    });

    Caption(left, "Tiredness", -400.0f);
    Image* tiredBack = UiFactory::CreateImage("TiredBarBack", left, {0.15f, 0.17f, 0.2f, 1.0f});
    UiFactory::Place(*tiredBack->rectTransform(), {0.5f, 1.0f}, {0.0f, -428.0f}, {360.0f, 22.0f});
    // Half the bar's height of 22, which makes the ends round.
    tiredBack->SetCornerRadius(11.0f);
    Fill("TiredBar", &tiredBack->transform(), {0.9f, 0.3f, 0.2f, 1.0f}, 0.0f, 11.0f,
         Image::FillMethod::Horizontal, 0.35f);

    // Middle: the shot clock (radial) and a vertical power bar.
    Image* clockBack = UiFactory::CreateImage("ShotClockBack", root, {0.02f, 0.05f, 0.08f, 0.9f});
    UiFactory::Place(*clockBack->rectTransform(), {0.5f, 0.5f}, {0.0f, 90.0f}, {170.0f, 170.0f});
    // Half of 170, which turns the square into a circle.
    clockBack->SetCornerRadius(85.0f);
    // Drawn as a pie covering 70 percent of the circle; the face added next hides its middle.
    // Insets of 6 and 22 leave a ring 16 wide.
    Fill("ShotClock", &clockBack->transform(), {0.98f, 0.78f, 0.15f, 1.0f}, 6.0f, 80.0f,
         Image::FillMethod::Radial360, 0.7f)
        ->SetFillOrigin(Image::kRadialTop);
    Image* clockFace =
        UiFactory::CreateImage("ShotClockFace", &clockBack->transform(), {0.02f, 0.05f, 0.08f, 1.0f});
    clockFace->rectTransform()->Stretch(22.0f);
    clockFace->SetCornerRadius(70.0f);
    Text* seconds = UiFactory::CreateText("ShotClockText", &clockFace->transform(), "<b>7</b>", 64.0f);
    // Child of the face, so it draws over it and fills its area.
    seconds->rectTransform()->Stretch();

    Image* powerBack = UiFactory::CreateImage("PowerBarBack", root, {0.15f, 0.17f, 0.2f, 1.0f});
    UiFactory::Place(*powerBack->rectTransform(), {0.5f, 0.5f}, {0.0f, -130.0f}, {40.0f, 200.0f});
    powerBack->SetCornerRadius(20.0f);
    // The fixed amount of 0.8 shows a partly filled vertical bar; nothing on this screen changes
    // it afterwards.
    Fill("PowerBar", &powerBack->transform(), {0.2f, 0.75f, 0.35f, 1.0f}, 4.0f, 16.0f,
         Image::FillMethod::Vertical, 0.8f);

    // Right: the commentary feed and the two line-up lists.
    Image* feed = Panel("FeedPanel", root, {1.0f, 0.5f}, {-24.0f, 110.0f}, {420.0f, 240.0f});
    Caption(&feed->transform(), "Commentary", -24.0f);
    ScrollRect* scroll = UiFactory::CreateScrollView("CommentaryScroll", &feed->transform());
    UiFactory::Place(*scroll->GetComponent<RectTransform>(), {0.5f, 0.0f}, {0.0f, 12.0f}, {396.0f, 180.0f});
    // Eight texts, matching the modulo in the loop below, so 24 lines show the set three times.
    static const char* kLines[] = {"There is a new <b>substitution</b>. Moreno leaves the field.",
                                   "<b>Change</b> time. The bench is busy tonight.",
                                   "A <b>yellow card</b> for a late tackle in midfield.",
                                   "Corner kick. The keeper punches it clear.",
                                   "<b>GOAL!</b> A header from the penalty spot.",
                                   "Offside. The flag goes up at the far post.",
                                   "The crowd is on its feet, the tempo rises.",
                                   "A long shot, <b>wide</b> of the left post."};
    // Lines go under the scroll view's content, not the view itself, so that they move when it is
    // dragged.
    Transform* content = &scroll->content->transform();
    // 24 lines of 44 units need at least 1056, far more than the view's 180, so there is plenty to
    // scroll.
    for (int i = 0; i < 24; ++i) {
        // Minutes run from 3 to 95 in steps of 4; the single digits 3 and 7 are padded to 03 and
        // 07 to match the rest.
        std::string minute = std::to_string(i * 4 + 3);
        if (minute.size() < 2) minute.insert(0, 1, '0');
        Text* line = UiFactory::CreateText("Line" + std::to_string(i), content,
                                           minute + " - " + kLines[i % 8], 18.0f, TextAnchor::MiddleLeft);
        // Only the height changes; the width is read back and kept as the factory set it.
        line->rectTransform()->SetSizeDelta({line->rectTransform()->sizeDelta().x, 44.0f});
    }

    Image* lists = Panel("LineUpPanel", root, {1.0f, 0.5f}, {-24.0f, -150.0f}, {420.0f, 250.0f});
    // Fully transparent, serving as a parent that groups a list so it can be raised as a whole
    // during a drag. The two lists are 210 wide and together fill the panel's 420.
    Image* starters = UiFactory::CreateImage("StartersList", &lists->transform(), {0.0f, 0.0f, 0.0f, 0.0f});
    UiFactory::Place(*starters->rectTransform(), {0.0f, 1.0f}, {0.0f, 0.0f}, {210.0f, 250.0f});
    // The list itself ignores touches; its entries are separate images and still take them.
    starters->SetRaycastTarget(false);
    Image* bench = UiFactory::CreateImage("BenchList", &lists->transform(), {0.0f, 0.0f, 0.0f, 0.0f});
    UiFactory::Place(*bench->rectTransform(), {1.0f, 1.0f}, {0.0f, 0.0f}, {210.0f, 250.0f});
    bench->SetRaycastTarget(false);
    Caption(&starters->transform(), "Starters", -22.0f);
    Caption(&bench->transform(), "Bench", -22.0f);
    static const char* kStarters[] = {"1  Aydin", "4  Moreno", "8  Kovacs", "9  Silva"};
    static const char* kBench[] = {"12 Okafor", "14 Lindqvist", "17 Haddad", "20 Brandt"};
    // The count must match the length of both name tables.
    for (int i = 0; i < 4; ++i) {
        ListEntry(&starters->transform(), "Starter" + std::to_string(i), kStarters[i], i, status);
        ListEntry(&bench->transform(), "Bench" + std::to_string(i), kBench[i], i, status);
    }
    // The caller gets the canvas object, the root of everything created here.
    return canvas;
}

}  // namespace engine
