/*
 * Builds a dense management screen and times engine frames on it in two pairs: headless and drawn,
 * each with a still screen and with one label changing. The difference within a pair is the price
 * of a single text change among about a thousand graphics. WidgetScreen owns the engine and hands
 * out the clock label that the ticking variants rewrite before each frame. The drawn variants
 * leave timing and figures to bench::RenderedFrames, which has to start before the loop and report
 * after it.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "bench/RenderedFrames.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

using namespace engine;

namespace {

// These sizes fix the total: lists 4 * (1 + 50 * 2) = 404, table 1 + 8 + 32 * 9 = 297, feed 1 +
// 150 * 2 = 301 and the clock 1, so 1003 graphics. Changing one makes new timings incomparable
// with earlier ones.
constexpr int kLists = 4;
constexpr int kListRows = 50;
constexpr int kTableRows = 32;
constexpr int kTableColumns = 8;
constexpr int kFeedLines = 150;

// A manager's screen of about 1,000 widgets: four squad lists of 50 rows (a button and its label
// each), a league table of 32 rows by 8 columns over row stripes, and a commentary feed of 150
// lines (minute and text). Returns the number of graphics; `changing` gets the clock label.
int BuildWidgetScreen(Text** changing) {
    ConstructionScope scope;
    GameObject* canvas = UiFactory::CreateCanvas("Manager", {1280.0f, 720.0f}, 0.5f);
    Transform* root = &canvas->transform();
    int graphics = 0;

    for (int l = 0; l < kLists; ++l) {
        ScrollRect* list = UiFactory::CreateScrollView("Squad" + std::to_string(l), root, 2.0f);
        // Two by two: list 3 is column 1, row 1, so it is placed at x 165, y -365.
        UiFactory::Place(
            *list->GetComponent<RectTransform>(), {0, 1},
            {10.0f + static_cast<float>(l % 2) * 155.0f, -10.0f - static_cast<float>(l / 2) * 355.0f},
            {150, 345});
        ++graphics;
        for (int r = 0; r < kListRows; ++r, graphics += 2) {
            // The factor 7 shares no divisor with 97, so the 50 player numbers within a list all
            // differ; row 14 reads "15  Player 1".
            Button* row = UiFactory::CreateButton(
                "Player" + std::to_string(l) + "_" + std::to_string(r), &list->content->transform(),
                std::to_string(r + 1) + "  Player " + std::to_string(r * 7 % 97), {0.13f, 0.2f, 0.28f, 1.0f});
            // Keeps the width and sets the height. Fifty rows of 30 make 1,500 units in a view 345
            // high, so most of a list lies outside its view.
            RectTransform* rect = row->GetComponent<RectTransform>();
            rect->SetSizeDelta({rect->sizeDelta().x, 30});
            row->GetComponentInChildren<Text>()->SetFontSize(14);
        }
    }

    Image* table = UiFactory::CreateImage("Table", root, {0.05f, 0.09f, 0.13f, 0.9f});
    table->SetCornerRadius(10.0f);
    UiFactory::Place(*table->rectTransform(), {0, 1}, {325, -10}, {630, 700});
    ++graphics;
    const float rowHeight = 20.0f;
    for (int c = 0; c < kTableColumns; ++c, ++graphics) {
        Text* head = UiFactory::CreateText("Head" + std::to_string(c), &table->transform(),
                                           c == 0 ? "<b>Team</b>" : "<b>P" + std::to_string(c) + "</b>", 14,
                                           c == 0 ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight);
        // Column 0 is 180 wide; the others are 55 wide and 60 apart. Column 7 starts at 10 + 190 +
        // 360 = 560 and ends at 615, inside the table's 630.
        UiFactory::Place(*head->rectTransform(), {0, 1},
                         {10.0f + (c == 0 ? 0.0f : 190.0f + 60.0f * static_cast<float>(c - 1)), -10},
                         {c == 0 ? 180.0f : 55.0f, rowHeight});
    }
    for (int r = 0; r < kTableRows; ++r) {
        Image* stripe = UiFactory::CreateImage("TableRow" + std::to_string(r), &table->transform(),
                                               {1, 1, 1, r % 2 ? 0.04f : 0.09f});
        // The last stripe, r = 31, starts at -652 and ends at -672, still within the table's
        // height of 700.
        UiFactory::Place(*stripe->rectTransform(), {0, 1}, {5, -32.0f - rowHeight * static_cast<float>(r)},
                         {620, rowHeight});
        stripe->SetRaycastTarget(false);
        ++graphics;
        for (int c = 0; c < kTableColumns; ++c, ++graphics) {
            // Made from the indices, so the texts are the same in each run: row 2, column 3 gives
            // (26 + 21) % 60 = 47.
            const std::string value =
                c == 0 ? "Team " + std::to_string(r + 1) : std::to_string((r * 13 + c * 7) % 60);
            Text* cell = UiFactory::CreateText("Cell", &stripe->transform(), value, 14,
                                               c == 0 ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight);
            // Cells are children of the stripe, which itself starts at x 5. Their offset of 5
            // therefore lines up with the 10 used for the headings; change the two together.
            UiFactory::Place(*cell->rectTransform(), {0, 0.5f},
                             {5.0f + (c == 0 ? 0.0f : 190.0f + 60.0f * static_cast<float>(c - 1)), 0},
                             {c == 0 ? 180.0f : 55.0f, rowHeight});
        }
    }

    ScrollRect* feed = UiFactory::CreateScrollView("Feed", root, 0.0f);
    UiFactory::Place(*feed->GetComponent<RectTransform>(), {1, 1}, {-10, -50}, {305, 660});
    ++graphics;
    static const char* kLines[] = {"A <b>yellow card</b> for a late tackle.",
                                   "Corner kick, punched clear.",
                                   "<b>GOAL!</b> A header from the spot.",
                                   "Offside at the far post.",
                                   "The crowd is on its feet.",
                                   "A long shot, <b>wide</b>."};
    for (int i = 0; i < kFeedLines; ++i, graphics += 2) {
        // A bare rect groups the two texts of a line. It is not counted, hence two graphics a line
        // and not three.
        RectTransform* line =
            UiFactory::CreateRect("FeedLine" + std::to_string(i), &feed->content->transform());
        line->SetSizeDelta({line->sizeDelta().x, 22});
        Text* minute =
            UiFactory::CreateText("Minute", &line->transform(),
                                  std::to_string(90 - i * 90 / kFeedLines) + "'", 13, TextAnchor::MiddleLeft);
        UiFactory::Place(*minute->rectTransform(), {0, 0.5f}, {0, 0}, {34, 22});
        // The six texts repeat in turn, 25 times each, mixing plain and bold runs.
        Text* text =
            UiFactory::CreateText("Line", &line->transform(), kLines[i % 6], 13, TextAnchor::MiddleLeft);
        UiFactory::Place(*text->rectTransform(), {0, 0.5f}, {36, 0}, {250, 22});
    }

    Text* clock = UiFactory::CreateText("Clock", root, "90:00", 24, TextAnchor::MiddleCenter);
    UiFactory::Place(*clock->rectTransform(), {1, 1}, {-160, -25}, {120, 40});
    ++graphics;
    *changing = clock;
    return graphics;
}

// The engine is initialised ahead of the constructor body, which needs it to create the camera and
// the widgets. The clock is a plain pointer to a label in that engine, so use it only while this
// object lives.
struct WidgetScreen {
    explicit WidgetScreen(bool headless = true)
        : eng(EngineSettings{.headless = headless, .seed = 1, .seeded = true}) {
        Log::SetQuiet(true);
        Screen::SetSize(1280, 720, 96.0f);
        GameObject* camera = GameObject::Create("Main Camera");
        camera->tag = "MainCamera";
        camera->AddComponent<Camera>()->backgroundColor = {0.06f, 0.1f, 0.16f, 1.0f};
        graphics = BuildWidgetScreen(&clock);
        // Two steps before the timed loop take the cost of the first frames.
        eng.Step(2);
    }
    Engine eng;
    Text* clock = nullptr;
    int graphics = 0;
};

// A headless frame of the screen when nothing on it changes.
void BM_WidgetScreenFrame(benchmark::State& state) {
    WidgetScreen screen;
    for (auto _ : state) screen.eng.Step(1);
    state.counters["graphics"] = screen.graphics;
}
// Each of the five repetitions calls the function again and so builds a fresh screen; the output
// shows the statistics over them, not the single runs.
BENCHMARK(BM_WidgetScreenFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A headless frame in which one label (the match clock) changes.
void BM_WidgetScreenFrameClockTicks(benchmark::State& state) {
    WidgetScreen screen;
    int tick = 0;
    for (auto _ : state) {
        // The second part runs from 10 to 59, so it has two digits without padding and differs
        // from the frame before, even at the wrap from 59 to 10. Tick 0 gives 90:10 and tick 60
        // gives 91:20.
        screen.clock->SetText(std::to_string(90 + tick / 60) + ":" + std::to_string(10 + tick % 50));
        ++tick;
        screen.eng.Step(1);
    }
    state.counters["graphics"] = screen.graphics;
}
BENCHMARK(BM_WidgetScreenFrameClockTicks)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The screen drawn at 1280x720 while nothing changes.
void BM_RenderWidgetScreen(benchmark::State& state) {
    WidgetScreen screen(false);
    bench::RenderedFrames frames;
    // Without a successful start there is nothing to time, so the function returns before the loop
    // and reports no figures.
    if (!frames.Start(state, screen.eng, true)) return;
    for (auto _ : state) frames.Frame(screen.eng);
    frames.Report(state);
    state.counters["graphics"] = screen.graphics;
}
BENCHMARK(BM_RenderWidgetScreen)->Unit(benchmark::kMillisecond)->Iterations(600)->UseRealTime();

// The same with the clock ticking every frame.
void BM_RenderWidgetScreenClockTicks(benchmark::State& state) {
    WidgetScreen screen(false);
    bench::RenderedFrames frames;
    if (!frames.Start(state, screen.eng, true)) return;
    int tick = 0;
    for (auto _ : state) {
        // Over the 600 iterations set below, the text runs from 90:10 to 99:59 and so keeps its
        // five characters.
        screen.clock->SetText(std::to_string(90 + tick / 60) + ":" + std::to_string(10 + tick % 50));
        ++tick;
        frames.Frame(screen.eng);
    }
    frames.Report(state);
}
BENCHMARK(BM_RenderWidgetScreenClockTicks)->Unit(benchmark::kMillisecond)->Iterations(600)->UseRealTime();

}  // namespace
