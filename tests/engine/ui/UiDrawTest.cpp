#include <imgui.h>

#include <cmath>
#include <numbers>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDemoScreen.h"
#include "engine/ui/UiDrawBuilder.h"
#include "engine/ui/UiFont.h"
#include "engine/ui/UiFontAtlas.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiRenderer.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

float FanArea(const std::vector<Vector2>& fan) {
    float area = 0.0f;
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        const Vector2 a = fan[i] - fan[0];
        const Vector2 b = fan[i + 1] - fan[0];
        area += 0.5f * std::fabs(a.x * b.y - a.y * b.x);
    }
    return area;
}

bool InFan(const std::vector<Vector2>& fan, Vector2 p) {
    auto cross = [](Vector2 o, Vector2 a, Vector2 b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        const float d1 = cross(fan[0], fan[i], p);
        const float d2 = cross(fan[i], fan[i + 1], p);
        const float d3 = cross(fan[i + 1], fan[0], p);
        if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
    }
    return false;
}

TEST(UiRadialFill, SweepsFromTheOriginInTheChosenDirection) {
    const Rect square{0, 0, 100, 100};
    const struct {
        float amount;
        int origin;
        bool clockwise;
        Vector2 inside, outside;
    } cases[] = {
        {0.25f, Image::kRadialTop, true, {75, 90}, {25, 90}},     // top towards the right
        {0.25f, Image::kRadialTop, false, {25, 90}, {75, 90}},    // top towards the left
        {0.125f, Image::kRadialBottom, true, {40, 5}, {60, 5}},   // bottom, clockwise, goes left
        {0.5f, Image::kRadialLeft, true, {50, 95}, {50, 5}},      // left half-turn covers the top
        {0.75f, Image::kRadialRight, false, {10, 90}, {90, 10}},  // three quarters, all but bottom-right
        {1.0f, Image::kRadialTop, true, {1, 1}, {101, 50}},
    };
    for (const auto& c : cases) {
        const std::vector<Vector2> fan = Image::RadialFan(square, c.amount, c.origin, c.clockwise, 0.0f);
        // Sweeps that end on an edge midpoint or a corner cover their exact share of a square.
        EXPECT_NEAR(FanArea(fan), c.amount * 10000.0f, 1.0f) << c.amount << " from " << c.origin;
        EXPECT_TRUE(InFan(fan, c.inside)) << c.amount << " from " << c.origin;
        EXPECT_FALSE(InFan(fan, c.outside)) << c.amount << " from " << c.origin;
    }
    EXPECT_TRUE(Image::RadialFan(square, 0.0f, 0, true, 0.0f).empty());
    // A fully rounded square is a circle: half of it is half the disc.
    const float half = FanArea(Image::RadialFan(square, 0.5f, Image::kRadialTop, true, 50.0f));
    EXPECT_NEAR(half, 0.5f * std::numbers::pi_v<float> * 2500.0f, 40.0f);
}

using UiDraw = uitest::UiFixture;

// Bounds of the vertices of a canvas's mesh, in ImGui's pixels (y down).
Rect VertexBounds(const UiMesh& mesh) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const UiVertex& v : mesh.vertices) {
        x0 = std::min(x0, v.x);
        y0 = std::min(y0, v.y);
        x1 = std::max(x1, v.x);
        y1 = std::max(y1, v.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

TEST_F(UiDraw, BarFillsCoverTheirShareFromTheirOrigin) {
    GameObject* canvas = UiFactory::CreateCanvas("Canvas");
    Image* bar = UiFactory::CreateImage("Bar", &canvas->transform(), {1, 0, 0, 1});
    UiFactory::Place(*bar->rectTransform(), {0, 0}, {100, 100}, {200, 40});
    bar->SetType(Image::Type::Filled);
    bar->SetFillAmount(0.25f);
    UiFontAtlas atlas;
    UiDrawBuilder builder(atlas);
    const struct {
        Image::FillMethod method;
        int origin;
        Rect expected;  // ImGui pixels: y = 720 - screen y
    } cases[] = {
        {Image::FillMethod::Horizontal, Image::kOriginLeft, Rect::MinMax(100, 580, 150, 620)},
        {Image::FillMethod::Horizontal, Image::kOriginRight, Rect::MinMax(250, 580, 300, 620)},
        {Image::FillMethod::Vertical, Image::kOriginBottom, Rect::MinMax(100, 610, 300, 620)},
        {Image::FillMethod::Vertical, Image::kOriginTop, Rect::MinMax(100, 580, 300, 590)},
    };
    for (const auto& c : cases) {
        bar->SetFillMethod(c.method);
        bar->SetFillOrigin(c.origin);
        builder.Build(1280, 720);
        ASSERT_EQ(builder.Meshes().size(), 1u);
        EXPECT_EQ(VertexBounds(*builder.Meshes()[0]), c.expected)
            << static_cast<int>(c.method) << "/" << c.origin;
    }
    // A textured bar draws with its texture and shows the matching part of it (v runs down).
    Sprite textured;
    textured.texture = 7;
    bar->SetSprite(textured);
    bar->SetFillMethod(Image::FillMethod::Vertical);
    bar->SetFillOrigin(Image::kOriginBottom);
    builder.Build(1280, 720);
    const UiMesh& mesh = *builder.Meshes()[0];
    bool usesTexture = false;
    for (const UiDrawCommand& cmd : mesh.commands) usesTexture = usesTexture || cmd.texture == 7;
    EXPECT_TRUE(usesTexture);
    float vMin = 1.0f;
    for (const UiVertex& v : mesh.vertices) vMin = std::min(vMin, v.v);
    EXPECT_FLOAT_EQ(vMin, 0.75f);
}

TEST_F(UiDraw, TextIsBakedAtTheSizeItIsShownAtOnEveryScreen) {
    // One atlas across a change of screen (a phone turning, a window resized): it rebakes.
    UiFontAtlas atlas;
    UiDrawBuilder builder(atlas);
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{2048, 1536}}) {
        Screen::SetSize(w, h, 264.0f);
        GameObject* canvas = UiDemoScreen::Build();
        eng.Step(1);
        const float scale = canvas->GetComponent<Canvas>()->scaleFactor();
        builder.Build(w, h);
        EXPECT_GT(builder.VertexCount(), 1000);
        // The first frame asks for its sizes; the atlas bakes them and later frames use them as is.
        EXPECT_TRUE(atlas.Update());
        builder.Build(w, h);
        EXPECT_FALSE(atlas.Update());
        for (float size : {44.0f, 26.0f, 18.0f}) {
            const float onScreen = size * scale;
            for (bool bold : {false, true}) {
                EXPECT_NEAR(atlas.FaceFor(bold, onScreen).emPixels, onScreen, 0.125f) << size << " at " << w;
            }
        }
        // The baked glyphs are as wide as the layout measures them.
        const UiFontAtlas::Face& face = atlas.FaceFor(false, 26.0f * scale);
        const ImFontGlyph* m = face.font->FindGlyph('M');
        ASSERT_NE(m, nullptr);
        EXPECT_NEAR(m->AdvanceX, std::round(UiFont::Get(false).Advance(U'M') * face.emPixels), 0.51f);
        Destroy(canvas);
        eng.Step(1);
    }
}

// A screen with more text sizes than the atlas holds must not rebake it every frame (each rebake
// would drop sizes the next frame asks for again): it rebakes once, draws the rest from the
// nearest face for a while, and only then tries again.
TEST_F(UiDraw, MoreSizesThanTheAtlasHoldsRebakeOnlyNowAndThen) {
    UiFontAtlas atlas;
    if (atlas.UsesBuiltInFont()) GTEST_SKIP() << "no font files here";
    const auto askForAll = [&atlas] {
        for (int i = 0; i < UiFontAtlas::kMaxFaces + 6; ++i) atlas.FaceFor(i % 2 == 1, 12.0f + 2.0f * i);
    };
    askForAll();
    EXPECT_TRUE(atlas.Update());
    EXPECT_EQ(atlas.FaceCount(), UiFontAtlas::kMaxFaces);
    int rebakes = 0;
    for (int frame = 1; frame < UiFontAtlas::kFullRebakeInterval; ++frame) {
        askForAll();
        if (atlas.Update()) ++rebakes;
    }
    EXPECT_EQ(rebakes, 0);
    askForAll();
    EXPECT_TRUE(atlas.Update());
    // A screen whose sizes fit is baked as soon as it asks.
    UiFontAtlas fits;
    fits.FaceFor(false, 20.0f);
    EXPECT_TRUE(fits.Update());
    fits.FaceFor(true, 30.0f);
    EXPECT_TRUE(fits.Update());
    EXPECT_FALSE(fits.Update());
}

TEST_F(UiDraw, RowsScrolledOutOfViewAreNotDrawn) {
    auto verticesFor = [&](int rows) {
        GameObject* canvas = UiFactory::CreateCanvas("Canvas");
        ScrollRect* scroll = UiFactory::CreateScrollView("List", &canvas->transform());
        scroll->GetComponent<RectTransform>()->SetSizeDelta({300, 200});
        for (int i = 0; i < rows; ++i) {
            Text* t = UiFactory::CreateText("Row", &scroll->content->transform(),
                                            "Row text number " + std::to_string(i), 18);
            t->rectTransform()->SetSizeDelta({t->rectTransform()->sizeDelta().x, 40});
        }
        UiFontAtlas atlas;
        UiDrawBuilder builder(atlas);
        builder.Build(1280, 720);
        const int count = builder.VertexCount();
        Destroy(canvas);
        eng.Step(1);
        return count;
    };
    const int few = verticesFor(6);
    EXPECT_LT(verticesFor(300), few + few / 2);
}

TEST_F(UiDraw, RendererRefusesHeadlessRunsWithoutTouchingImGui) {
    UiRenderer renderer;
    EXPECT_FALSE(renderer.Init(nullptr, nullptr));
    EXPECT_FALSE(renderer.IsInitialized());
    renderer.BeginFrame();
    renderer.Draw();
    EXPECT_EQ(ImGui::GetCurrentContext(), nullptr);
}

}  // namespace

namespace {

// Two canvases of a few graphics each, drawn by one builder.
class UiRetainedDraw : public uitest::UiFixture {
protected:
    UiRetainedDraw() {
        for (const char* name : {"Back", "Front"}) {
            GameObject* canvas = UiFactory::CreateCanvas(name, {1280, 720}, 0.5f, name[0] == 'F' ? 1 : 0);
            Image* panel =
                UiFactory::CreateImage(std::string(name) + "Panel", &canvas->transform(), {0, 0, 0, 0.5f});
            UiFactory::Place(*panel->rectTransform(), {0.5f, 0.5f}, {name[0] == 'F' ? 300.0f : -300.0f, 0},
                             {400, 300});
            panel->SetCornerRadius(12);
            // Each canvas's label has a size of its own.
            labels.push_back(
                UiFactory::CreateText("Label", &panel->transform(), "Minute 1", name[0] == 'F' ? 20 : 24));
            buttons.push_back(UiFactory::CreateButton("Button", &panel->transform(), "Go"));
            UiFactory::Place(*buttons.back()->GetComponent<RectTransform>(), {0.5f, 0}, {0, 60}, {200, 60});
        }
        eng.Step(1);
        builder.Build(1280, 720);
        atlas.Update();  // the sizes the first paint asked for
        builder.Build(1280, 720);
    }
    std::vector<std::uint64_t> Versions() const {
        std::vector<std::uint64_t> out;
        for (const UiMesh* m : builder.Meshes()) out.push_back(m->version);
        return out;
    }

    UiFontAtlas atlas;
    UiDrawBuilder builder{atlas};
    std::vector<Text*> labels;
    std::vector<Button*> buttons;
};

TEST_F(UiRetainedDraw, AnUnchangedCanvasKeepsItsMeshAndAChangedOneIsPaintedAgain) {
    ASSERT_EQ(builder.Meshes().size(), 2u);
    const std::vector<std::uint64_t> before = Versions();
    const std::vector<UiVertex> frontVertices = builder.Meshes()[1]->vertices;
    eng.Step(3);
    builder.Build(1280, 720);
    EXPECT_EQ(builder.RepaintedCount(), 0);
    EXPECT_EQ(Versions(), before);
    EXPECT_FALSE(atlas.Update()) << "text kept on screen keeps its sizes baked";

    labels[0]->SetText("Minute 2");
    eng.Step(1);
    builder.Build(1280, 720);
    EXPECT_EQ(builder.RepaintedCount(), 1);
    const std::vector<std::uint64_t> after = Versions();
    EXPECT_NE(after[0], before[0]);
    EXPECT_EQ(after[1], before[1]);
    EXPECT_EQ(builder.Meshes()[1]->vertices.size(), frontVertices.size());

    // Text sizes of canvases drawn from their kept meshes are still in use: a rebake for a new size,
    // long after they were painted, keeps them.
    for (int frame = 0; frame < 700; ++frame) {
        builder.Build(1280, 720);
        atlas.Update();
    }
    UiFactory::CreateText("Late", &labels[1]->transform(), "New", 31);
    eng.Step(1);
    builder.Build(1280, 720);
    ASSERT_TRUE(atlas.Update());
    EXPECT_FLOAT_EQ(atlas.FaceFor(false, 24.0f).emPixels, 24.0f);

    // A new screen size paints everything again, at the new size.
    builder.Build(2048, 1536);
    EXPECT_EQ(builder.RepaintedCount(), 2);
}

TEST_F(UiRetainedDraw, AFadingButtonIsRepaintedUntilItsFadeEnds) {
    Button* button = buttons[1];
    PointerEventData pointer;
    button->OnPointerEnter(pointer);
    int repaints = 0;
    for (int frame = 0; frame < 30; ++frame) {
        eng.Step(1);
        builder.Build(1280, 720);
        repaints += builder.RepaintedCount();
    }
    // The fade lasts 0.1 s: about six frames, each of them painted, and then none.
    EXPECT_GE(repaints, 6);
    EXPECT_LE(repaints, 8);
    eng.Step(1);
    builder.Build(1280, 720);
    EXPECT_EQ(builder.RepaintedCount(), 0);
}

TEST_F(UiRetainedDraw, APageOverTheWholeScreenHidesWhatIsUnderIt) {
    EXPECT_FALSE(builder.CoversScreen());
    GameObject* back = GameObject::Find("Back");
    Image* page = UiFactory::CreateImage("Page", &back->transform(), {0.04f, 0.08f, 0.18f, 1});
    page->rectTransform()->Stretch();
    Text* title = UiFactory::CreateText("Title", &page->transform(), "Choose your team", 30);
    title->rectTransform()->Stretch();
    eng.Step(1);
    builder.Build(1280, 720);
    ASSERT_TRUE(builder.CoversScreen());
    ASSERT_EQ(builder.Meshes().size(), 2u) << "the front canvas still shows over the page";
    const UiMesh& mesh = *builder.Meshes()[0];
    // The page's rectangle, then its title: the panel and the button under it are not drawn.
    ASSERT_EQ(mesh.commands.size(), 2u);
    EXPECT_EQ(mesh.commands[0].kind, UiDrawKind::Opaque);
    EXPECT_EQ(mesh.commands[0].indexCount, 6u);
    EXPECT_EQ(mesh.commands[1].kind, UiDrawKind::Textured);
    // A see-through page does not hide anything.
    page->SetColor({0.04f, 0.08f, 0.18f, 0.9f});
    eng.Step(1);
    builder.Build(1280, 720);
    EXPECT_FALSE(builder.CoversScreen());
    // Nor does one on the front canvas hide the front canvas's own graphics drawn after it.
    page->SetColor({0.04f, 0.08f, 0.18f, 1});
    page->transform().SetParent(&GameObject::Find("Front")->transform(), false);
    page->transform().SetAsFirstSibling();
    eng.Step(1);
    builder.Build(1280, 720);
    ASSERT_TRUE(builder.CoversScreen());
    ASSERT_EQ(builder.Meshes().size(), 1u) << "the back canvas is hidden";
    EXPECT_GT(builder.Meshes()[0]->commands.size(), 2u);
}

}  // namespace
