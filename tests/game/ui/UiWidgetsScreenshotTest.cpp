/*
 * Renders a screen holding the game's widgets in a hidden window and checks the pixels that come
 * back. The demo struct builds the scene and keeps pointers to the widgets the test needs later.
 * The test opens the window, attaches the renderer to its context, starts the UI renderer on it
 * and only then builds the scene. It takes one picture, checks how the labels were laid out, opens
 * the dialog and takes a second. Colours are compared after the renderer is shut down, since the
 * pictures are already in memory.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Bitmap.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiRenderer.h"
#include "game/ui/UiCountdown.h"
#include "game/ui/UiDialog.h"
#include "game/ui/UiKit.h"
#include "game/ui/UiList.h"
#include "game/ui/UiProgressBar.h"
#include "game/ui/UiTable.h"
#include "game/ui/UiTabs.h"
#include "game/ui/UiToast.h"

namespace game::test {
namespace {

using engine::TextAnchor;
using engine::Vector2;

// One of each widget, laid out as a match screen might be: a group table,
// condition bars and a shot clock on the left, tabs with the commentary feed on
// the right, a toast and a dialog on top.
struct WidgetDemo {
  UiTable *table = nullptr;
  UiProgressBar *low = nullptr;
  UiDialog *dialog = nullptr;

  WidgetDemo() {
    engine::GameObject *canvas = UiKit::Canvas("Demo", 0);
    engine::Transform &root = UiKit::Panel(canvas->transform(), "Background",
                                           {0, 0}, {1, 1}, UiKit::kNavy)
                                  ->transform();
    UiKit::Label(root, "Title", "Group B, matchday 2", 34, UiKit::kWhite,
                 TextAnchor::MiddleLeft, {0, 1}, {1, 1})
        ->rectTransform()
        ->SetOffsetMin({24, -64});

    table = UiTable::Create(root, "Group",
                            {{"Team", 0, TextAnchor::MiddleLeft},
                             {"P", 50, TextAnchor::MiddleCenter},
                             {"GD", 60, TextAnchor::MiddleCenter},
                             {"Pts", 70, TextAnchor::MiddleRight}});
    engine::UiFactory::Place(*table->GetComponent<engine::RectTransform>(),
                             {0, 1}, {24, -80}, {500, 252});
    const char *rows[][4] = {{"Aldmark", "2", "+3", "6"},
                             {"Brevia Athletic", "2", "+1", "3"},
                             {"Corvale", "2", "-1", "3"},
                             {"Dunmoor", "2", "-3", "0"}};
    // The row count comes first, so that rows 0 to 3 exist when they are filled.
    table->SetRowCount(4);
    for (int r = 0; r < 4; ++r)
      table->SetRow(r, {rows[r][0], rows[r][1], rows[r][2], rows[r][3]});
    // Rows count from 0, so this marks Brevia Athletic. The test samples Row(1) for the highlight
    // colour, so the two indices must change together.
    table->SetHighlightedRow(1);

    const struct {
      const char *name;
      float value;
    } bars[] = {{"Fresh", 0.9f}, {"Tiring", 0.4f}, {"Spent", 0.15f}};
    for (int i = 0; i < 3; ++i) {
      // Captions sit at -372, -416 and -460: a step of 44 leaves 12 between boxes 32 high.
      const float y = -372.0f - 44.0f * static_cast<float>(i);
      engine::Text *caption = UiKit::Label(
          root, std::string(bars[i].name) + "Caption", bars[i].name, 22,
          UiKit::kMist, TextAnchor::MiddleLeft, {0, 1}, {0, 1});
      engine::UiFactory::Place(*caption->rectTransform(), {0, 1}, {24, y},
                               {120, 32});
      UiProgressBar *bar = UiProgressBar::Create(root, bars[i].name);
      // The bar is 24 high beside a caption of 32, so moving it down by 4, half the difference,
      // lines up their middles.
      engine::UiFactory::Place(*bar->GetComponent<engine::RectTransform>(),
                               {0, 1}, {150, y - 4}, {374, 24});
      // 0.9 lies above both limits, 0.4 between them and 0.15 under the lower one, so the last bar
      // is the red one that the test samples through `low`.
      bar->SetBands({{0.25f, UiKit::kRed}, {0.5f, UiKit::kGold}});
      bar->SetValue(bars[i].value);
      if (i == 2)
        low = bar;
    }

    engine::Text *clockCaption =
        UiKit::Label(root, "ClockCaption", "Shot clock", 22, UiKit::kMist,
                     TextAnchor::MiddleLeft, {0, 1}, {0, 1});
    engine::UiFactory::Place(*clockCaption->rectTransform(), {0, 1}, {24, -520},
                             {160, 40});
    UiCountdown *countdown = UiCountdown::Create(root, "ShotClock", 48,
                                                 UiCountdown::Clock::Unscaled);
    engine::UiFactory::Place(*countdown->GetComponent<engine::RectTransform>(),
                             {0, 1}, {190, -510}, {100, 60});
    countdown->Start(12.0f);

    UiTabs *tabs = UiTabs::Create(root, "Match");
    auto *tabsRect = tabs->GetComponent<engine::RectTransform>();
    tabsRect->Stretch(24.0f);
    // These two calls replace the even margin on all sides. The left edge of 548 is the table's 24
    // + 500 plus a gap of 24, and the top leaves 80 for the title.
    tabsRect->SetOffsetMin({548, 24});
    tabsRect->SetOffsetMax({-24, -80});
    const char *lines[] = {"1' Kick-off at the Estadio Norte.",
                           "4' Aldmark press high from the start.",
                           "9' A long ball finds Ravel on the left.",
                           "12' Corner to Brevia Athletic.",
                           "15' Header over the bar!",
                           "21' Yellow card for Kessler.",
                           "27' Brevia keep the ball well.",
                           "33' Shot saved low to the right.",
                           "38' Free kick, thirty metres out.",
                           "41' GOAL! Dunne curls it in.",
                           "45' Half time: 1-0."};
    // The list takes two callbacks: the first builds the contents of a row, the second writes the
    // line for a given index into it. They meet through the child's name, so "Line" must be the
    // same in both.
    UiList *feed = UiList::Create(
        tabs->AddTab("Feed")->transform(), "Feed", 40.0f,
        [](engine::RectTransform &row) {
          UiKit::Label(row.transform(), "Line", "", 21, UiKit::kWhite,
                       TextAnchor::MiddleLeft)
              ->rectTransform()
              ->Stretch(12.0f);
        },
        [lines](engine::RectTransform &row, int index) {
          // `lines` is captured by value, which copies the whole array of pointers. The list can
          // call this after the constructor has returned, when a reference to the local array
          // would dangle; the string literals themselves live on.
          UiKit::Write(row.transform()
                           .Find("Line")
                           ->gameObject()
                           .GetComponent<engine::Text>(),
                       lines[index]);
        });
    feed->GetComponent<engine::RectTransform>()->Stretch();
    // The count comes from the array itself because the fill callback indexes it without a check.
    feed->SetRowCount(static_cast<int>(std::size(lines)));
    tabs->AddTab("Squad");
    tabs->AddTab("Stats");

    // 30 seconds far outlast the six frames the test steps, so the toast is still up in both
    // pictures.
    UiToast::Create()->Show("Substitution made: Ravel for Kessler", 30.0f);
    dialog = UiDialog::Create();
  }
};

// Draws the demo in a real (hidden) window, without and then with the dialog,
// and reads the frames back. Skipped where no window opens. Pictures go to
// ST_UI_SCREENSHOT_DIR when set.
class UiWidgetsScreenshot : public ::testing::Test {
protected:
  UiWidgetsScreenshot() { engine::Log::SetQuiet(true); }
  ~UiWidgetsScreenshot() override {
    // Opening the window can change the global screen size. Restoring it in the destructor also
    // covers a skipped test and a failed ASSERT, so later tests start from the same size.
    engine::Screen::SetSize(1280, 720, 96.0f);
    engine::Log::SetQuiet(false);
  }
};

// With a height of 720, screen y 700 reads row 720 - 1 - 700 = 19. The - 1 keeps y 0 on the last
// row, 719, instead of one past it.
engine::Vector4 PixelAt(const engine::Bitmap &frame, Vector2 screen) {
  // Picture rows run from the top, screen pixels from the bottom.
  return frame.GetPixel(static_cast<int>(screen.x),
                        frame.height() - 1 - static_cast<int>(screen.y));
}

TEST_F(UiWidgetsScreenshot, DemoScreenDrawsEveryWidgetUnclipped) {
  engine::Engine eng(
      engine::EngineSettings{.headless = false, .seed = 1, .seeded = true});
  std::string error;
  engine::WindowOptions options;
  options.width = 1280;
  options.height = 720;
  options.hidden = true;
  options.vsync = false;
  std::unique_ptr<engine::Window> window =
      engine::Window::Open(options, &error);
  // Skips before anything is attached to the renderer, so there is nothing to undo on this path.
  if (!window)
    GTEST_SKIP() << "no window here: " << error;
  window->UpdateScreen();
  engine::RenderSystem &render = engine::RenderSystem::Get();
  ASSERT_TRUE(render.AttachContext(&error)) << error;
  engine::UiRenderer ui;
  ASSERT_TRUE(ui.Init(window->sdlWindow(), window->glContext()));
  // The callback holds `ui` by reference, so frames may be stepped only while `ui` is alive and
  // initialised.
  render.SetOverlayCallback([&] { ui.Draw(); });

  WidgetDemo demo;
  // Uses EXPECT throughout because ASSERT returns without a value and cannot stand in a lambda
  // that returns a bitmap.
  const auto shoot = [&](const std::string &name) {
    eng.Step(3); // the first frame asks for its text sizes, the next ones draw
                 // them baked
    engine::Bitmap frame;
    EXPECT_TRUE(render.ReadFrame(frame));
    if (const char *dir = std::getenv("ST_UI_SCREENSHOT_DIR")) {
      EXPECT_TRUE(frame.SavePng(std::string(dir) + "/" + name + ".png", &error))
          << error;
    }
    return frame;
  };
  const engine::Bitmap widgets = shoot("ui_widgets_1280x720");
  // Every label fits its box: nothing cut off at the bottom, no word split
  // across lines.
  for (const engine::Text *text : engine::FindObjectsOfType<engine::Text>()) {
    EXPECT_FALSE(text->Layout().truncated)
        << text->name() << ": " << text->text();
    EXPECT_FALSE(text->Layout().brokeWords)
        << text->name() << ": " << text->text();
  }
  demo.dialog->Ask(
      "Bring on Ravel for Kessler?", [] {}, [] {});
  const engine::Bitmap asking = shoot("ui_widgets_dialog_1280x720");
  // The UI renderer was started on the window's context, so it shuts down before that context is
  // detached.
  ui.Shutdown();
  render.DetachContext();

  EXPECT_GT(widgets.CountDistinctColors(), 200);
  // The marked row is pitch green, the spent footballer's bar red.
  const engine::Rect marked = demo.table->List()->Row(1)->GetWorldRect();
  const engine::Vector4 green =
      PixelAt(widgets, {marked.xMin() + 6, marked.center().y});
  EXPECT_NEAR(green.y, UiKit::kPitch.y, 0.05f);
  EXPECT_LT(green.x, 0.2f);
  const engine::Rect bar =
      demo.low->GetComponent<engine::RectTransform>()->GetWorldRect();
  // At 0.15 of a width of 374 the fill is about 56 long, so 12 in from the left is well inside it.
  const engine::Vector4 red =
      PixelAt(widgets, {bar.xMin() + 12, bar.center().y});
  EXPECT_GT(red.x, 0.8f);
  EXPECT_LT(red.y, 0.3f);
  // Under the open dialog the same row is shaded.
  const engine::Vector4 shaded =
      PixelAt(asking, {marked.xMin() + 6, marked.center().y});
  // The limit is relative to the first picture: a green of 0.5 there must fall below 0.3 here.
  EXPECT_LT(shaded.y, green.y * 0.6f);
}

} // namespace
} // namespace game::test
