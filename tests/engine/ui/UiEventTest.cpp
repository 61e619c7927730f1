#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDemoScreen.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiTest.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

using UiEvents = uitest::UiFixture;

// A canvas with one button named "PlayButton" that counts its clicks.
struct ButtonScreen {
    GameObject* canvas = UiFactory::CreateCanvas("Canvas");
    Button* button = UiFactory::CreateButton("PlayButton", &canvas->transform(), "Play");
    int clicks = 0;
    ButtonScreen() {
        UiFactory::Place(*button->GetComponent<RectTransform>(), {0.5f, 0.5f}, {0, 0}, {300, 80});
        button->onClick.AddListener([this] { ++clicks; });
    }
};

TEST_F(UiEvents, TappingAButtonByNameClicksItThroughTheTouchInput) {
    const struct { int w, h; } screens[] = {{1280, 720}, {2048, 1536}};
    for (const auto& screen : screens) {
        Screen::SetSize(screen.w, screen.h, 264.0f);
        ButtonScreen ui;
        eng.Step(1);
        ASSERT_TRUE(UiTest::Click("PlayButton"));
        eng.Step(1);  // finger down
        EXPECT_EQ(ui.clicks, 0);
        EXPECT_EQ(ui.button->CurrentState(), Selectable::State::Pressed);
        eng.Step(1);  // finger up
        EXPECT_EQ(ui.clicks, 1) << screen.w << "x" << screen.h;
        EXPECT_EQ(ui.button->CurrentState(), Selectable::State::Normal);
        Destroy(ui.canvas);
        eng.Step(1);
    }
}

TEST_F(UiEvents, BlockedButtonsDoNotClick) {
    const struct {
        const char* what;
        std::function<void(ButtonScreen&)> block;
        bool reachable;  // UiTest::Click can tap it
    } cases[] = {
        {"not interactable", [](ButtonScreen& s) { s.button->interactable = false; }, true},
        {"group not interactable",
         [](ButtonScreen& s) { s.canvas->AddComponent<CanvasGroup>()->SetInteractable(false); }, true},
        {"covered by a panel",
         [](ButtonScreen& s) {
             UiFactory::CreateImage("Cover", &s.canvas->transform(), {0, 0, 0, 0.5f});
         },
         false},
        {"hidden", [](ButtonScreen& s) { s.button->gameObject().SetActive(false); }, false},
    };
    for (const auto& c : cases) {
        ButtonScreen ui;
        c.block(ui);
        eng.Step(1);
        EXPECT_EQ(UiTest::Click("PlayButton"), c.reachable) << c.what;
        // A finger on the button's spot does nothing either.
        UiTest::TapAt({640, 360});
        eng.Step(3);
        EXPECT_EQ(ui.clicks, 0) << c.what;
        if (c.reachable) {
            EXPECT_EQ(ui.button->CurrentState(), Selectable::State::Disabled) << c.what;
        }
        Destroy(ui.canvas);
        eng.Step(1);
    }
}

TEST_F(UiEvents, ReleasingAwayFromTheButtonIsNoClick) {
    ButtonScreen ui;
    Drag({640, 360}, {640, 600});
    EXPECT_EQ(ui.clicks, 0);
    // Moving a little and coming back onto the button still clicks.
    Drag({640, 360}, {660, 365});
    EXPECT_EQ(ui.clicks, 1);
}

TEST_F(UiEvents, OnlyTheFirstFingerDrivesTheUi) {
    ButtonScreen ui;
    Input::InjectTouch(0, PointerAction::Down, {50, 50});  // the game's finger, away from the UI
    eng.Step(1);
    EXPECT_FALSE(IsPointerOverUI());
    Input::InjectTouch(1, PointerAction::Down, {640, 360});
    Input::InjectTouch(1, PointerAction::Up, {640, 360});
    eng.Step(3);
    EXPECT_EQ(ui.clicks, 0);
    Input::InjectTouch(0, PointerAction::Up, {50, 50});
    eng.Step(1);
    Input::InjectTouch(0, PointerAction::Down, {640, 360});
    eng.Step(1);
    EXPECT_TRUE(IsPointerOverUI());
    Input::InjectTouch(0, PointerAction::Up, {640, 360});
    eng.Step(1);
    EXPECT_EQ(ui.clicks, 1);
}

TEST_F(UiEvents, SliderFollowsTheFinger) {
    GameObject* canvas = UiFactory::CreateCanvas("Canvas");
    Slider* slider = UiFactory::CreateSlider("Tempo", &canvas->transform(), 0, 100, 20);
    slider->wholeNumbers = true;
    UiFactory::Place(*slider->GetComponent<RectTransform>(), {0.5f, 0.5f}, {0, 0}, {428, 40});
    std::vector<float> heard;
    slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    eng.Step(1);
    Canvas::ForceUpdateCanvases();
    // The handle area is 400 wide (428 less the 28 wide handle), from x = 440 to 840.
    Drag({540, 360}, {740, 370});
    EXPECT_FLOAT_EQ(slider->value(), 75.0f);
    ASSERT_FALSE(heard.empty());
    EXPECT_FLOAT_EQ(heard.front(), 25.0f);  // the press jumps to the finger
    EXPECT_FLOAT_EQ(heard.back(), 75.0f);
    for (float v : heard) EXPECT_EQ(v, static_cast<float>(static_cast<int>(v)));
    // The fill reaches the value and the handle sits on it.
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(slider->fillRect->GetWorldRect().xMax(), 740, 0.5f);
    EXPECT_NEAR(slider->fillRect->GetWorldRect().xMin(), 426, 0.5f);
    EXPECT_NEAR(slider->handleRect->GetWorldRect().center().x, 740, 0.5f);

    // Grabbing the handle off-centre moves it by the finger's travel, without a jump.
    heard.clear();
    Drag({746, 360}, {706, 360});
    EXPECT_FLOAT_EQ(slider->value(), 65.0f);
    // Dragging past the end clamps.
    Drag({700, 360}, {1200, 360});
    EXPECT_FLOAT_EQ(slider->value(), 100.0f);

    slider->interactable = false;
    Drag({540, 360}, {600, 360});
    EXPECT_FLOAT_EQ(slider->value(), 100.0f);
}

// A list entry that records the drag events it receives.
class DragEntry : public Component,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler,
                  public IDropHandler {
public:
    explicit DragEntry(std::vector<std::string>* log) : log(log) {}
    void OnBeginDrag(PointerEventData&) override {
        log->push_back(name() + " begin");
        // Let the entry underneath take the drop.
        GetComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    }
    void OnDrag(PointerEventData& e) override {
        auto* rt = GetComponent<RectTransform>();
        rt->SetAnchoredPosition(rt->anchoredPosition() + e.delta / rt->CanvasScale());
        if (log->empty() || log->back() != name() + " drag") log->push_back(name() + " drag");
    }
    void OnEndDrag(PointerEventData&) override {
        log->push_back(name() + " end");
        GetComponent<CanvasGroup>()->SetBlocksRaycasts(true);
    }
    void OnDrop(PointerEventData& e) override {
        log->push_back(name() + " drop from " + (e.pointerDrag ? e.pointerDrag->name : std::string("?")));
    }

private:
    std::vector<std::string>* log;
};

TEST_F(UiEvents, DraggingOneEntryOntoAnotherDropsOnIt) {
    Screen::SetSize(2048, 1536, 264.0f);
    GameObject* canvas = UiFactory::CreateCanvas("Canvas");
    std::vector<std::string> log;
    for (const char* name : {"A", "B"}) {
        Image* entry = UiFactory::CreateImage(name, &canvas->transform(), {1, 1, 1, 1});
        UiFactory::Place(*entry->rectTransform(), {0.5f, 0.5f}, {0, name[0] == 'A' ? 100.0f : -100.0f},
                         {300, 60});
        entry->gameObject().AddComponent<CanvasGroup>();
        entry->gameObject().AddComponent<DragEntry>(&log);
    }
    eng.Step(1);
    Drag(CenterOf("A"), CenterOf("B"));
    EXPECT_EQ(log, (std::vector<std::string>{"A begin", "A drag", "B drop from A", "A end"}));

    // A short wobble stays under the drag threshold: no drag, no drop.
    log.clear();
    const Vector2 a = CenterOf("A");
    Drag(a, a + Vector2(4, 3));
    EXPECT_TRUE(log.empty());
}

TEST_F(UiEvents, DemoLineUpListsSwapNamesByDragAndDrop) {
    UiDemoScreen::Build();
    eng.Step(1);
    Canvas::ForceUpdateCanvases();
    const std::string starter =
        UiQuery::FindByName("Starter1")->transform().Find("Name")->gameObject().GetComponent<Text>()->text();
    const std::string bench =
        UiQuery::FindByName("Bench2")->transform().Find("Name")->gameObject().GetComponent<Text>()->text();
    const Vector2 from = CenterOf("Starter1");
    Drag(from, CenterOf("Bench2"), 10);
    auto nameOf = [](const char* entry) {
        return UiQuery::FindByName(entry)
            ->transform()
            .Find("Name")
            ->gameObject()
            .GetComponent<Text>()
            ->text();
    };
    EXPECT_EQ(nameOf("Starter1"), bench);
    EXPECT_EQ(nameOf("Bench2"), starter);
    // The dragged entry went back to its place and catches touches again.
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(CenterOf("Starter1"), from);
    ASSERT_TRUE(UiTest::Click("Starter1"));
}

// A scroll view with 30 rows of 50 units in a 200-unit viewport, a button on the first row.
struct ScrollScreen {
    GameObject* canvas = UiFactory::CreateCanvas("Canvas");
    ScrollRect* scroll = UiFactory::CreateScrollView("List", &canvas->transform(), 0.0f);
    Button* rowButton = nullptr;
    int clicks = 0;
    ScrollScreen() {
        UiFactory::Place(*scroll->GetComponent<RectTransform>(), {0.5f, 0.5f}, {0, 0}, {400, 212});
        for (int i = 0; i < 30; ++i) {
            Image* row = UiFactory::CreateImage("Row" + std::to_string(i), &scroll->content->transform(),
                                                {1, 1, 1, 1});
            row->rectTransform()->SetSizeDelta({row->rectTransform()->sizeDelta().x, 50});
        }
        rowButton = UiFactory::CreateButton("RowButton", &UiQuery::FindByName("Row0")->transform(), "Pick");
        rowButton->GetComponent<RectTransform>()->Stretch();
        rowButton->onClick.AddListener([this] { ++clicks; });
    }
    float Position() const { return scroll->content->anchoredPosition().y; }
};

TEST_F(UiEvents, UiWorksWhileTheGameIsPaused) {
    Time::SetTimeScale(0.0f);
    ButtonScreen buttons;
    UiFactory::Place(*buttons.button->GetComponent<RectTransform>(), {0, 0}, {0, 0}, {100, 60});
    ScrollScreen list;
    eng.Step(1);
    ASSERT_TRUE(UiTest::Click("PlayButton"));
    eng.Step(2);
    EXPECT_EQ(buttons.clicks, 1);

    // A quick flick upwards: the list keeps gliding after the finger lifts, then stops.
    Drag({640, 300}, {640, 420}, 3);
    const float atRelease = list.Position();
    EXPECT_GT(atRelease, 80.0f);  // the finger moved 120, less the first 40 that crossed the drag threshold
    EXPECT_GT(list.scroll->velocity.y, 100.0f);
    eng.Step(10);
    const float gliding = list.Position();
    EXPECT_GT(gliding, atRelease + 20.0f);
    eng.Step(600);
    EXPECT_EQ(list.scroll->velocity.y, 0.0f);
    const float stopped = list.Position();
    eng.Step(10);
    EXPECT_EQ(list.Position(), stopped);
    EXPECT_LE(stopped, 30 * 50 - 200 + 0.5f);  // never past the bottom once settled
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(UiEvents, ScrollListSpringsBackAndSwallowsTheClickOfADraggedRow) {
    ScrollScreen list;
    eng.Step(1);
    // Pull the top of the list down: it follows less than the finger, then springs back.
    Drag(CenterOf("RowButton"), CenterOf("RowButton") + Vector2(0, -150));
    EXPECT_EQ(list.clicks, 0);  // the press became the list's drag
    EXPECT_LT(list.Position(), -10.0f);
    EXPECT_GT(list.Position(), -150.0f);
    eng.Step(120);
    EXPECT_NEAR(list.Position(), 0.0f, 0.5f);
    // A plain tap on the row's button still clicks.
    ASSERT_TRUE(UiTest::Click("RowButton"));
    eng.Step(2);
    EXPECT_EQ(list.clicks, 1);
    // Rows scrolled out of the viewport cannot be tapped.
    list.scroll->SetVerticalNormalizedPosition(0.0f);
    eng.Step(1);
    EXPECT_FALSE(UiTest::Click("RowButton"));
}

}  // namespace
