/*
 * Times the UI on one crowded screen at three depths: layout with hit tests, a whole engine step
 * under a dragging finger, and the building of draw lists. Each benchmark constructs its own
 * BusyScreen, which starts a headless engine, fills a canvas and steps twice before the timed loop
 * begins. The number of widgets placed is carried along and reported as a counter next to the
 * times.
 */
#include <benchmark/benchmark.h>

#include <imgui.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawBuilder.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiFontAtlas.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

// A busy screen of 200 widgets: 40 buttons (image and label), 40 labels, 30 bars, 10 radial
// timers, 4 sliders (4 graphics each) and a scroll list of 24 commentary lines.
int BuildBusyScreen() {
    ConstructionScope scope;
    GameObject* canvas = UiFactory::CreateCanvas("Busy");
    int widgets = 0;
    // Lays items out eight to a row, 150 apart and 40 down: i = 10 is column 2, row 1, so x is 320
    // and y is y0 - 40. Forty items take five rows, 194 units with the last row's height, which
    // fits the 210 between the starting heights -20, -230 and -440.
    auto at = [](RectTransform* rt, int i, float y0) {
        UiFactory::Place(*rt, {0, 1},
                         {20.0f + static_cast<float>(i % 8) * 150.0f, y0 - static_cast<float>(i / 8) * 40.0f},
                         {140, 34});
    };
    for (int i = 0; i < 40; ++i, widgets += 2) {
        Button* b = UiFactory::CreateButton("Button" + std::to_string(i), &canvas->transform(),
                                            "Button " + std::to_string(i));
        at(b->GetComponent<RectTransform>(), i, -20);
    }
    for (int i = 0; i < 40; ++i, ++widgets) {
        Text* t = UiFactory::CreateText("Label" + std::to_string(i), &canvas->transform(),
                                        "Overall <b>" + std::to_string(60 + i) + "</b> rating", 16,
                                        TextAnchor::MiddleLeft);
        at(t->rectTransform(), i, -230);
    }
    for (int i = 0; i < 40; ++i, ++widgets) {
        Image* bar =
            UiFactory::CreateImage("Bar" + std::to_string(i), &canvas->transform(), {0.9f, 0.3f, 0.2f, 1});
        at(bar->rectTransform(), i, -440);
        bar->SetType(Image::Type::Filled);
        bar->SetCornerRadius(i % 2 ? 8.0f : 0.0f);
        // Bars 0 to 29 fill sideways and 30 to 39 radially. The amount runs from 0.05 to 0.95, so
        // no bar is quite empty or full; bar 37 gets 0.75.
        bar->SetFillMethod(i < 30 ? Image::FillMethod::Horizontal : Image::FillMethod::Radial360);
        bar->SetFillAmount(static_cast<float>(i % 10) / 10.0f + 0.05f);
    }
    for (int i = 0; i < 4; ++i, widgets += 4) {
        Slider* s =
            UiFactory::CreateSlider("Slider" + std::to_string(i), &canvas->transform(), 0, 100, 25.0f * i);
        UiFactory::Place(*s->GetComponent<RectTransform>(), {0, 0}, {30.0f + 250.0f * i, 30}, {230, 36});
    }
    ScrollRect* scroll = UiFactory::CreateScrollView("Feed", &canvas->transform());
    UiFactory::Place(*scroll->GetComponent<RectTransform>(), {1, 0}, {-20, 80}, {380, 150});
    // One for the scroll view itself, then one per line. The total is 80 + 40 + 40 + 16 + 1 + 24 =
    // 201.
    widgets += 1;
    for (int i = 0; i < 24; ++i, ++widgets) {
        Text* line =
            UiFactory::CreateText("Line" + std::to_string(i), &scroll->content->transform(),
                                  std::to_string(i) + " - A <b>yellow card</b> for a late tackle in midfield",
                                  16, TextAnchor::MiddleLeft);
        line->rectTransform()->SetSizeDelta({line->rectTransform()->sizeDelta().x, 40});
    }
    return widgets;
}

// The engine is a member with an initialiser, so it exists before the constructor body creates
// objects in it, and it lives as long as the benchmark's local screen.
struct BusyScreen {
    BusyScreen() {
        Log::SetQuiet(true);
        Screen::SetSize(2340, 1080, 400.0f);
        widgets = BuildBusyScreen();
        // Runs the first frames here, so their one-time work is not timed.
        eng.Step(2);
    }
    Engine eng{EngineSettings{.headless = true, .seed = 1, .seeded = true}};
    int widgets = 0;
};

// The per-frame UI work of a headless run: lay out every canvas and hit-test the finger.
void BM_UiLayoutAndHitTest(benchmark::State& state) {
    BusyScreen screen;
    UiSystem& ui = UiSystem::Get();
    int hits = 0;
    for (auto _ : state) {
        ui.RebuildAll();
        // Four probes spread over the 2340-wide screen at one height, so an iteration is one
        // rebuild and four raycasts.
        for (float x : {300.0f, 900.0f, 1500.0f, 2100.0f}) hits += ui.Raycast({x, 700.0f}).IsValid() ? 1 : 0;
    }
    // Keeps the compiler from dropping the sum of hits as unused.
    benchmark::DoNotOptimize(hits);
    state.counters["widgets"] = screen.widgets;
}
BENCHMARK(BM_UiLayoutAndHitTest)->Unit(benchmark::kMicrosecond);

// A whole headless frame with a finger dragging across the screen (event dispatch, control updates).
void BM_UiHeadlessFrameWithDrag(benchmark::State& state) {
    BusyScreen screen;
    float x = 100.0f;
    // The finger goes down once and is not lifted, so the moves in the loop all belong to one
    // drag.
    Input::InjectTouch(0, PointerAction::Down, {x, 700.0f});
    for (auto _ : state) {
        // Climbs by 7 from 100 to 2207, then jumps back to 100 with the finger still down, a cycle
        // of 302 frames.
        x = x > 2200.0f ? 100.0f : x + 7.0f;
        Input::InjectTouch(0, PointerAction::Move, {x, 700.0f});
        screen.eng.Step(1);
    }
    state.counters["widgets"] = screen.widgets;
}
BENCHMARK(BM_UiHeadlessFrameWithDrag)->Unit(benchmark::kMicrosecond);

// Layout, hit-test and the ImGui draw lists, as a windowed frame builds them before GL draws.
void BM_UiLayoutHitTestAndDrawLists(benchmark::State& state) {
    BusyScreen screen;
    UiFontAtlas atlas;
    UiDrawBuilder builder(atlas);
    // The text has to be built once before Update, so that the atlas knows which sizes to bake.
    // Update is not called in the loop, so baking stays out of the timing.
    builder.Build(Screen::width(), Screen::height());
    atlas.Update();  // bake the sizes the screen uses, as the first frame of a window does
    UiSystem& ui = UiSystem::Get();
    int hits = 0;
    for (auto _ : state) {
        builder.Build(Screen::width(), Screen::height());
        for (float x : {300.0f, 900.0f, 1500.0f, 2100.0f}) hits += ui.Raycast({x, 700.0f}).IsValid() ? 1 : 0;
    }
    benchmark::DoNotOptimize(hits);
    state.counters["widgets"] = screen.widgets;
    // Read after the loop, so these figures describe the last Build and not a sum over iterations.
    state.counters["vertices"] = builder.VertexCount();
    state.counters["repainted"] = builder.RepaintedCount();
    state.counters["atlasFaces"] = atlas.FaceCount();
    state.counters["atlasPixels"] = atlas.Atlas().TexWidth * atlas.Atlas().TexHeight;
}
BENCHMARK(BM_UiLayoutHitTestAndDrawLists)->Unit(benchmark::kMicrosecond);

}  // namespace
