/*
 * Checks where UI rectangles end up and which graphic a point finds, with expected values worked
 * out by hand. It starts from the scale factor that turns canvas units into screen pixels, then
 * covers anchors, nesting, vertical stacking and hit-testing, which build on that scale. Screen
 * size is shared state, so the tests that change it do so before creating a canvas and reading its
 * scale. World rectangles are in pixels with y running up from the bottom. Layout and raycasts are
 * read after an explicit rebuild, while plain rectangles are read straight after their setters.
 */
#include <cmath>
#include <functional>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

// One screen size and match value with the scale they should give. Match 0 takes the width ratio
// alone, match 1 the height ratio alone, and values between blend the two.
struct ScaleCase {
    int width, height;
    float match;
    float expected;
};

using uitest::UiFixture;
using UiCanvasScaler = UiFixture;

TEST_F(UiCanvasScaler, BlendsWidthAndHeightRatiosInLogSpace) {
    auto* scaler = GameObject::Create("Canvas")->AddComponent<CanvasScaler>();
    // At 2048x1536 the ratios to 1280x720 are 1.6 and 2.133. Blending logarithms at match 0.5
    // gives their geometric mean, about 1.848. A plain average would give 1.867, far outside the
    // 1e-4 tolerance, so these rows tell the two formulas apart.
    const ScaleCase cases[] = {
        {1280, 720, 0.5f, 1.0f},
        {2048, 1536, 0.0f, 1.6f},
        {2048, 1536, 1.0f, 1536.0f / 720.0f},
        {2048, 1536, 0.5f, std::sqrt(1.6f * 1536.0f / 720.0f)},
        {2340, 1080, 0.5f, std::sqrt(2340.0f / 1280.0f * 1.5f)},
        {2340, 1080, 2.0f, 1.5f},  // match is clamped to 0..1
        {0, 720, 0.5f, 1.0f},      // a window minimised to nothing
    };
    for (const ScaleCase& c : cases) {
        scaler->SetReferenceResolution({1280.0f, 720.0f});
        // The same scaler serves the whole table, so its match has to be set again for the current
        // row. The screen size goes in as arguments, and the real screen is left alone.
        scaler->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler->ComputeScaleFactor(c.width, c.height), c.expected, 1e-4f)
            << c.width << "x" << c.height << " match " << c.match;
    }
}

using UiLayout = UiFixture;

// Inputs are in canvas units, while the expected rectangle is in pixels. It is a function because
// w and h are already pixels and must not be scaled, whereas margins and sizes are multiplied by
// s.
struct AnchorCase {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    // Expected rectangle for a screen of w x h pixels at canvas scale s.
    std::function<Rect(float w, float h, float s)> expected;
};

TEST_F(UiLayout, AnchorsPlaceRectanglesOnPhoneAndTabletScreens) {
    const AnchorCase cases[] = {
        {"bottom-left corner",
         {0, 0},
         {0, 0},
         {0, 0},
         {10, 20},
         {200, 100},
         [](float, float, float s) {
             return Rect{10 * s, 20 * s, 200 * s, 100 * s};
         }},
        {"top-right corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -10},
         {100, 50},
         [](float w, float h, float s) {
             // The pivot is the rectangle's own top-right corner, 10 units in from the screen's
             // corner. The left edge is therefore 10 + 100 = 110 units from the right, and the
             // bottom edge 10 + 50 = 60 units from the top.
             return Rect{w - 110 * s, h - 60 * s, 100 * s, 50 * s};
         }},
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {300, 80},
         [](float w, float h, float s) {
             return Rect{w / 2 - 150 * s, h / 2 - 40 * s, 300 * s, 80 * s};
         }},
        {"stretched with insets",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-10, -10},
         {-60, -80},
         // offsetMin = (-10,-10) - (-30,-40) = (20,30); offsetMax = (-10,-10) + (-30,-40) = (-40,-50)
         [](float w, float h, float s) {
             // With the anchors spread apart, the size is added to the anchored span instead of
             // being the size itself. Insets of 20 left and 40 right give w - 60, and 30 below and
             // 50 above give h - 80.
             return Rect{20 * s, 30 * s, w - 60 * s, h - 80 * s};
         }},
        {"top strip",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, 0},
         {0, 90},
         [](float w, float h, float s) {
             // The horizontal anchors span the screen, so a width delta of 0 means full width.
             // Pivot y of 1 hangs the strip 90 units down from the top edge.
             return Rect{0, h - 90 * s, w, 90 * s};
         }},
    };
    const struct { int w, h; } screens[] = {{1280, 720}, {2048, 1536}, {2340, 1080}};
    for (const auto& screen : screens) {
        Screen::SetSize(screen.w, screen.h, 96.0f);
        GameObject* canvas = UiFactory::CreateCanvas("Canvas");
        const float s = canvas->GetComponent<Canvas>()->scaleFactor();
        for (const AnchorCase& c : cases) {
            RectTransform* rt = UiFactory::CreateRect(c.what, &canvas->transform());
            rt->SetAnchorMin(c.anchorMin);
            rt->SetAnchorMax(c.anchorMax);
            rt->SetPivot(c.pivot);
            rt->SetAnchoredPosition(c.position);
            rt->SetSizeDelta(c.size);
            const Rect got = rt->GetWorldRect();
            const Rect want = c.expected(static_cast<float>(screen.w), static_cast<float>(screen.h), s);
            EXPECT_NEAR(got.x, want.x, 0.01f) << c.what << " at " << screen.w << "x" << screen.h;
            EXPECT_NEAR(got.y, want.y, 0.01f) << c.what << " at " << screen.w << "x" << screen.h;
            EXPECT_NEAR(got.width, want.width, 0.01f) << c.what << " at " << screen.w << "x" << screen.h;
            EXPECT_NEAR(got.height, want.height, 0.01f) << c.what << " at " << screen.w << "x" << screen.h;
        }
        Destroy(canvas);
        eng.Step(1);
    }
}

TEST_F(UiLayout, ChildrenLayOutInTheirParentsRectangle) {
    Screen::SetSize(2048, 1536, 264.0f);
    GameObject* canvas = UiFactory::CreateCanvas("Canvas");
    const float s = canvas->GetComponent<Canvas>()->scaleFactor();
    RectTransform* panel = UiFactory::CreateRect("Panel", &canvas->transform());
    // The panel runs right and up from (100, 50), which puts its bottom-right corner at (500, 50)
    // in canvas units.
    UiFactory::Place(*panel, {0, 0}, {100, 50}, {400, 200});
    RectTransform* child = UiFactory::CreateRect("Child", &panel->transform());
    child->SetAnchors({1, 0}, {1, 0});
    child->SetSizeDelta({50, 50});
    // The child's centre sits on the panel's bottom-right corner.
    const Rect r = child->GetWorldRect();
    EXPECT_NEAR(r.center().x, 500 * s, 0.01f);
    EXPECT_NEAR(r.center().y, 50 * s, 0.01f);
    EXPECT_NEAR(child->size().x, 50.0f, 1e-3f);
    // Offsets read back what the anchored position and size mean, and write them.
    child->SetOffsetMin({-40, -10});
    // Before the write, the centred 50-unit child had offsets -25 and 25 in x. Moving the minimum
    // to -40 leaves the maximum at 25, so the width grows to 25 + 40 = 65.
    EXPECT_NEAR(child->sizeDelta().x, 65.0f, 1e-4f);
    EXPECT_NEAR(child->offsetMax().x, 25.0f, 1e-4f);
    // Local scale shrinks the rectangle about its pivot (press animations).
    panel->transform().SetLocalScale({0.5f, 0.5f, 1});
    EXPECT_NEAR(panel->GetWorldRect().width, 200 * s, 0.01f);
    // The left edge stays at 100 because the pivot lies on it; a centred pivot would have moved it
    // inwards.
    EXPECT_NEAR(panel->GetWorldRect().x, 100 * s, 0.01f);
}

TEST_F(UiLayout, GraphicsBuiltInAConstructionScopeHaveTheirRectangleAtOnce) {
    ConstructionScope scope;  // as in a scene builder: Awake waits until the tree is built
    GameObject* canvas = UiFactory::CreateCanvas("Canvas");
    auto* image = GameObject::Create("Plain", &canvas->transform())->AddComponent<Image>();
    image->rectTransform()->SetSizeDelta({40, 30});
    // The graphic and the component lookup must agree on one RectTransform even though Awake has
    // not run yet, or sizes set through one would not show in the other.
    EXPECT_EQ(image->GetComponent<RectTransform>(), image->rectTransform());
    EXPECT_FLOAT_EQ(image->rectTransform()->GetWorldRect().width, 40.0f);
}

TEST_F(UiLayout, VerticalLayoutStacksChildrenAndFitsItsHeight) {
    GameObject* canvas = UiFactory::CreateCanvas("Canvas");
    RectTransform* list = UiFactory::CreateRect("List", &canvas->transform());
    // The starting height of 10 is a placeholder that the fitted height has to replace.
    UiFactory::Place(*list, {0.5f, 1}, {0, 0}, {300, 10});
    auto* layout = list->gameObject().AddComponent<VerticalLayoutGroup>();
    layout->SetPaddingTop(5);
    layout->SetPaddingBottom(5);
    layout->SetSpacing(10);
    layout->SetFitContentHeight(true);
    RectTransform* rows[3];
    for (int i = 0; i < 3; ++i) {
        rows[i] = UiFactory::CreateImage("Row" + std::to_string(i), &list->transform(), {1, 1, 1, 1})
                      ->rectTransform();
        rows[i]->SetSizeDelta({rows[i]->sizeDelta().x, 40});
    }
    // An inactive row gives up both its height and its spacing, so two rows of 40 with one gap of
    // 10 remain, plus 5 of padding at both ends: 100 in total.
    rows[1]->gameObject().SetActive(false);
    // Runs the layout now, since no frame is stepped before the results are read.
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(list->sizeDelta().y, 5 + 40 + 10 + 40 + 5);
    EXPECT_FLOAT_EQ(rows[0]->GetWorldRect().yMax(), 720 - 5);
    // The third row takes the second slot: top padding, the first row's 40 and one gap put its top
    // at 665.
    EXPECT_FLOAT_EQ(rows[2]->GetWorldRect().yMax(), 720 - 5 - 40 - 10);
    EXPECT_FLOAT_EQ(rows[2]->GetWorldRect().width, 300);
}

// Hit-testing: which object a point finds, at phone and tablet sizes.
TEST_F(UiLayout, HitTestFindsTheTopMostTouchCatchingGraphic) {
    const struct { int w, h; } screens[] = {{1280, 720}, {2048, 1536}};
    for (const auto& screen : screens) {
        Screen::SetSize(screen.w, screen.h, 96.0f);
        GameObject* low = UiFactory::CreateCanvas("Low", {1280, 720}, 0.5f, 0);
        GameObject* high = UiFactory::CreateCanvas("High", {1280, 720}, 0.5f, 5);
        // Returns the image so that a call can go on to change it. Positions are measured from the
        // canvas's bottom-left corner.
        auto place = [](Image* img, Vector2 pos, Vector2 size) {
            UiFactory::Place(*img->rectTransform(), {0, 0}, pos, size);
            return img;
        };
        // Created in the high canvas first: sort order, not creation order, decides.
        place(UiFactory::CreateImage("Popup", &high->transform(), {1, 1, 1, 1}), {500, 300}, {200, 200});
        place(UiFactory::CreateImage("Back", &low->transform(), {1, 1, 1, 1}), {0, 0}, {1000, 600});
        place(UiFactory::CreateImage("Front", &low->transform(), {1, 1, 1, 1}), {100, 100}, {200, 200});
        place(UiFactory::CreateImage("Glass", &low->transform(), {1, 1, 1, 0.2f}), {100, 100}, {50, 50})
            ->SetRaycastTarget(false);
        Image* hidden =
            place(UiFactory::CreateImage("Hidden", &low->transform(), {1, 1, 1, 1}), {100, 400}, {80, 80});
        hidden->gameObject().SetActive(false);
        Image* ghost =
            place(UiFactory::CreateImage("Ghost", &low->transform(), {1, 1, 1, 1}), {300, 400}, {80, 80});
        ghost->gameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
        Image* view =
            place(UiFactory::CreateImage("View", &low->transform(), {1, 1, 1, 1}), {700, 50}, {100, 100});
        view->gameObject().AddComponent<RectMask2D>();
        Image* inside = UiFactory::CreateImage("Clipped", &view->transform(), {1, 1, 1, 1});
        // Relative to View, this covers x 750 to 950 and y 100 to 140 on the canvas, while View's
        // mask ends at x = 800. The probes at x = 760 and x = 880 fall on either side of that cut.
        UiFactory::Place(*inside->rectTransform(), {0, 0}, {50, 50}, {200, 40});

        const float s = low->GetComponent<Canvas>()->scaleFactor();
        // The raycasts below need the graphics just created to be laid out, and no frame has been
        // stepped since.
        UiSystem::Get().RebuildAll();
        const struct {
            Vector2 point;  // canvas units
            const char* expected;
        } probes[] = {
            {{150, 150}, "Front"},                          // over Back, under nothing else
            {{110, 110}, "Front"},                          // Glass does not catch touches
            {{600, 400}, "Popup"},                          // higher sort order wins over Back
            {{50, 50}, "Back"},      {{120, 420}, "Back"},  // Hidden is inactive
            {{320, 420}, "Back"},                           // Ghost lets touches through
            {{760, 120}, "Clipped"},                        // inside the mask
            {{880, 120}, "Back"},  // Clipped's rectangle reaches here, but the mask cuts it
            {{1100, 650}, ""},     // nothing at all
        };
        for (const auto& probe : probes) {
            // Probes are in canvas units and raycasts take pixels, so one table serves both
            // screens.
            const RaycastResult hit = UiSystem::Get().Raycast(probe.point * s);
            // A miss leaves the object null, which is compared as an empty name.
            const std::string name = hit.gameObject ? hit.gameObject->name : "";
            EXPECT_EQ(name, probe.expected)
                << "at " << probe.point.x << "," << probe.point.y << " on " << screen.w << "x" << screen.h;
        }
        // Graphics left over from this pass could answer the raycasts of the next one, so both
        // canvases go before the screen changes.
        Destroy(low);
        Destroy(high);
        eng.Step(1);
    }
}

TEST_F(UiLayout, LaterSiblingsAreOnTopAndReorderingChangesTheHit) {
    GameObject* canvas = UiFactory::CreateCanvas("Canvas");
    Image* a = UiFactory::CreateImage("A", &canvas->transform(), {1, 1, 1, 1});
    Image* b = UiFactory::CreateImage("B", &canvas->transform(), {1, 1, 1, 1});
    // Neither image is placed, so both keep the same default rectangle, which covers the screen's
    // centre. Sibling order alone then decides the hit.
    UiSystem::Get().RebuildAll();
    EXPECT_EQ(UiSystem::Get().Raycast({640, 360}).gameObject.Get(), &b->gameObject());
    a->transform().SetAsLastSibling();
    UiSystem::Get().RebuildAll();
    EXPECT_EQ(UiSystem::Get().Raycast({640, 360}).gameObject.Get(), &a->gameObject());
    // The covered image is still reported here, although the single raycast returns just the top
    // one.
    EXPECT_EQ(UiSystem::Get().RaycastAll({640, 360}).size(), 2u);
}

}  // namespace
