/*
 * Builds two identical canvases, changes something in one and compares the layout passes and draw
 * versions with the numbers remembered before the change. The fixture's constructor makes the
 * scene and runs one frame, so the first layout is already behind the remembered numbers. Tests
 * then either run the UI rebuild directly or step whole frames, and read the result from laid-out
 * rectangles and from raycasts that return an object's name. On the 1280x720 screen the left panel
 * is centred at (320, 360) and the right one at (960, 360), the points probed throughout.
 */
#include <functional>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

// Two canvases side by side, each a panel holding a label and a button. Canvases lay out only
// after a change, so these tests count their layout passes and draw versions.
class UiRetained : public uitest::UiFixture {
protected:
    // Plain pointers to the objects of one canvas plus the counters last remembered. After the
    // canvas is destroyed the pointers must not be used until Build replaces them.
    struct Side {
        Canvas* canvas = nullptr;
        Image* panel = nullptr;
        Text* label = nullptr;
        Image* button = nullptr;
        std::uint64_t passes = 0, drawn = 0;

        void Remember() {
            passes = canvas->PassCount();
            drawn = canvas->DrawVersion();
        }
        // True when a pass ran since Remember, however many there were; call Remember again before
        // testing a later change.
        bool LaidOut() const { return canvas->PassCount() != passes; }
        bool Redrawn() const { return canvas->DrawVersion() != drawn; }
    };

    UiRetained() { Build(); }

    // The numbers are remembered after the frame, otherwise the first layout of the new canvases
    // would look like a reaction to the change under test.
    void Build() {
        left = MakeSide("Left", 0);
        right = MakeSide("Right", 640);
        eng.Step(1);
        left.Remember();
        right.Remember();
    }
    // Gives a table case a scene without the changes of the case before it, with names, positions
    // and remembered counters set up anew.
    void Rebuild() {
        Destroy(&left.canvas->gameObject());
        Destroy(&right.canvas->gameObject());
        eng.Step(1);
        Build();
    }

    static Side MakeSide(const std::string& name, float x) {
        Side s;
        s.canvas = UiFactory::CreateCanvas(name)->GetComponent<Canvas>();
        s.panel = UiFactory::CreateImage(name + "Panel", &s.canvas->transform(), {0.1f, 0.1f, 0.1f, 1});
        // Anchored to the lower left corner: with x = 0 the panel covers 20 to 620 across and 20
        // to 700 up, with x = 640 it covers 660 to 1260.
        UiFactory::Place(*s.panel->rectTransform(), {0, 0}, {x + 20, 20}, {600, 680});
        s.label = UiFactory::CreateText(name + "Label", &s.panel->transform(), "Score 0", 20);
        UiFactory::Place(*s.label->rectTransform(), {0.5f, 1}, {0, -40}, {400, 40});
        s.button = UiFactory::CreateImage(name + "Button", &s.panel->transform(), {1, 1, 1, 1});
        // Centred on the panel, so a touch at the panel's centre meets the button first and the
        // panel behind it.
        UiFactory::Place(*s.button->rectTransform(), {0.5f, 0.5f}, {0, 0}, {200, 80});
        return s;
    }

    // An empty string means that nothing was hit, which lets the tests compare a miss and a hit in
    // the same way.
    static std::string HitAt(Vector2 p) {
        const RaycastResult hit = UiSystem::Get().Raycast(p);
        return hit.gameObject ? hit.gameObject->name : "";
    }

    Side left, right;
};

TEST_F(UiRetained, FramesWithNothingChangedLayNothingOutAndRedrawNothing) {
    eng.Step(5);
    for (const Side* s : {&left, &right}) {
        EXPECT_FALSE(s->LaidOut());
        EXPECT_FALSE(s->Redrawn());
    }
}

// Each change touches only the canvas it happens in, and lays out only when a rectangle, the tree
// or what is listed for drawing and touches changed; the layout that follows is the right one.
TEST_F(UiRetained, AChangeLaysOutAndRedrawsOnlyItsCanvas) {
    // A row holds the change made to the left side, whether it must cause a layout, whether it
    // must cause a redraw, and an optional check of the outcome.
    const struct {
        const char* what;
        std::function<void(Side&)> change;
        bool laysOut, redraws;
        std::function<void(Side&)> check;
    } cases[] = {
        {"label text", [](Side& l) { l.label->SetText("Score 1"); }, false, true, nullptr},
        {"button colour",
         [](Side& l) {
             l.button->SetColor({1, 0, 0, 1});
         },
         false, true, nullptr},
        {"the same colour again",
         [](Side& l) {
             // MakeSide already gave the button this white, so setting it again must not even
             // raise the draw version.
             l.button->SetColor({1, 1, 1, 1});
         },
         false, false, nullptr},
        {"panel anchors",
         [](Side& l) {
             // Moves the anchor to the middle of the 1280 wide canvas while the offset of 20
             // stays: the left edge lands at 640 + 20 and the centre 300 further, at 960.
             l.panel->rectTransform()->SetAnchors({0.5f, 0}, {0.5f, 0});
         },
         true, true,
         [](Side& l) {
             // The children move with the panel although they did not change themselves.
             EXPECT_FLOAT_EQ(l.button->rectTransform()->laidOutRect().center().x, 640 + 20 + 300);
             EXPECT_EQ(HitAt({320, 360}), "") << "nothing is left where the panel was";
         }},
        {"panel hidden", [](Side& l) { l.panel->gameObject().SetActive(false); }, true, true,
         [](Side&) {
             EXPECT_EQ(HitAt({320, 360}), "") << "nothing under a hidden panel is hit";
         }},
        {"button hidden", [](Side& l) { l.button->gameObject().SetActive(false); }, true, true,
         [](Side&) {
             EXPECT_EQ(HitAt({320, 360}), "LeftPanel") << "a hidden button is not hit";
         }},
        {"panel scaled",
         [](Side& l) {
             l.panel->transform().SetLocalScale({0.5f, 0.5f, 1});
         },
         true, true, [](Side& l) { EXPECT_FLOAT_EQ(l.panel->rectTransform()->laidOutRect().width, 300); }},
        {"group lets touches through",
         [](Side& l) { l.panel->gameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, true,
         true,
         [](Side&) {
             // The group sits on the panel but covers the button inside it too, so the touch finds
             // neither.
             EXPECT_EQ(HitAt({320, 360}), "");
         }},
        {"button stops catching touches", [](Side& l) { l.button->SetRaycastTarget(false); }, true, true,
         [](Side&) {
             EXPECT_EQ(HitAt({320, 360}), "LeftPanel");
         }},
    };
    for (const auto& c : cases) {
        Rebuild();
        c.change(left);
        // Rebuilds directly instead of stepping a frame, so the counters show the answer to this
        // one change.
        UiSystem::Get().RebuildAll();
        EXPECT_EQ(left.LaidOut(), c.laysOut) << c.what;
        EXPECT_EQ(left.Redrawn(), c.redraws) << c.what;
        // The right side still holds the numbers from Rebuild, so a single stray pass there fails
        // the case.
        EXPECT_FALSE(right.LaidOut()) << c.what;
        EXPECT_FALSE(right.Redrawn()) << c.what;
        if (c.check) c.check(left);
        // The change is laid out once; the frames after it do nothing.
        left.Remember();
        eng.Step(2);
        EXPECT_FALSE(left.LaidOut()) << c.what;
        EXPECT_FALSE(left.Redrawn()) << c.what;
    }
}

TEST_F(UiRetained, AButtonMovedToTheOtherCanvasIsPlacedAndHitThere) {
    // Passing false keeps the local placement, so the button centres itself in its new parent
    // instead of staying where it was on screen.
    left.button->transform().SetParent(&right.panel->transform(), false);
    UiSystem::Get().RebuildAll();
    EXPECT_TRUE(left.LaidOut());
    EXPECT_TRUE(right.LaidOut());
    EXPECT_FLOAT_EQ(left.button->rectTransform()->laidOutRect().center().x, 640 + 20 + 300);
    EXPECT_EQ(HitAt({320, 360}), "LeftPanel");
    EXPECT_EQ(HitAt({960, 360}), "LeftButton") << "the last child is on top";
    // As first sibling it is drawn beneath the right canvas's own button, which has the same size
    // and centre and now takes the touch.
    left.button->transform().SetAsFirstSibling();
    UiSystem::Get().RebuildAll();
    EXPECT_EQ(HitAt({960, 360}), "RightButton");
}

TEST_F(UiRetained, ANewScreenSizeLaysOutEveryCanvasAtItsScale) {
    Screen::SetSize(2560, 1440, 96.0f);
    UiSystem::Get().RebuildAll();
    EXPECT_TRUE(left.LaidOut());
    EXPECT_TRUE(right.LaidOut());
    // Twice the width and height give a scale of 2, and laid-out rectangles are in screen pixels:
    // 960 becomes 1920, and the height of 360 becomes the 720 probed below.
    EXPECT_FLOAT_EQ(right.button->rectTransform()->laidOutRect().center().x, 2 * (640 + 20 + 300));
    EXPECT_EQ(HitAt({1920, 720}), "RightButton");
}

// A list whose rows change height or are hidden: the rows below move up and the list fits itself,
// through the layout group, within the pass that follows (and the one after for the fit).
TEST_F(UiRetained, LayoutGroupsFollowTheirRowsChanges) {
    RectTransform* list = UiFactory::CreateRect("List", &left.panel->transform());
    // Hung from the panel's top edge, so the list grows downwards and the first row's top stays
    // put. The height of 10 is replaced by the fitted one.
    UiFactory::Place(*list, {0.5f, 1}, {0, 0}, {300, 10});
    auto* group = list->gameObject().AddComponent<VerticalLayoutGroup>();
    group->SetFitContentHeight(true);
    RectTransform* rows[3];
    for (int i = 0; i < 3; ++i) {
        rows[i] = UiFactory::CreateRect("Row" + std::to_string(i), &list->transform());
        rows[i]->SetSizeDelta({0, 40});
    }
    eng.Step(2);
    const float top = rows[0]->laidOutRect().yMax();
    // Y grows upwards: two rows of 40 lie above the third, so its top is 80 lower.
    EXPECT_FLOAT_EQ(rows[2]->laidOutRect().yMax(), top - 80);
    rows[1]->gameObject().SetActive(false);
    eng.Step(2);
    EXPECT_FLOAT_EQ(rows[2]->laidOutRect().yMax(), top - 40);
    // The hidden row no longer counts: 40 + 40.
    EXPECT_FLOAT_EQ(list->sizeDelta().y, 80);
    rows[0]->SetSizeDelta({0, 60});
    eng.Step(2);
    EXPECT_FLOAT_EQ(rows[2]->laidOutRect().yMax(), top - 60);
    // The first row is now 60 high and the third still 40, which makes 100; the third starts 60
    // below the top.
    EXPECT_FLOAT_EQ(list->sizeDelta().y, 100);
    group->SetSpacing(5);
    eng.Step(2);
    // One gap lies between the two visible rows: 60 + 5. The hidden row adds no gap of its own.
    EXPECT_FLOAT_EQ(rows[2]->laidOutRect().yMax(), top - 65);
}

}  // namespace
