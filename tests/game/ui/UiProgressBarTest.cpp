/*
 * Feeds one bar a series of values and checks that the stored value, the drawn fill and the band
 * colour agree.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/GameObject.h"
#include "game/ui/UiKit.h"
#include "game/ui/UiProgressBar.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace game::test {
namespace {

using UiProgress = uitest::UiFixture;

TEST_F(UiProgress, FillIsClampedAndTakesTheColourOfItsBand) {
  engine::GameObject *canvas = UiKit::Canvas("Screen", 0);
  UiProgressBar *bar = UiProgressBar::Create(canvas->transform(), "Condition");
  // Given out of order: the lowest threshold decides first.
  bar->SetBands({{0.5f, UiKit::kGold}, {0.25f, UiKit::kRed}});
  // Values are held between 0 and 1: 1.7 and infinity fill the bar, while -0.5 and not-a-number
  // empty it. A band covers values below its threshold, so 0.49 is gold and 0.5 already has the
  // bar's own colour.
  const struct {
    float value;
    float fill;
    engine::Vector4 color;
  } cases[] = {
      {0.6f, 0.6f, UiKit::kPitch},
      {-0.5f, 0.0f, UiKit::kRed},
      {0.0f, 0.0f, UiKit::kRed},
      {0.2f, 0.2f, UiKit::kRed},
      {0.25f, 0.25f,
       UiKit::kGold}, // a band's threshold belongs to the band above
      {0.49f, 0.49f, UiKit::kGold},
      {0.5f, 0.5f, UiKit::kPitch},
      {1.7f, 1.0f, UiKit::kPitch},
      {std::numeric_limits<float>::quiet_NaN(), 0.0f, UiKit::kRed},
      {std::numeric_limits<float>::infinity(), 1.0f, UiKit::kPitch},
  };
  // The same bar serves all rows, so a colour left over from the previous value would show up.
  for (const auto &c : cases) {
    bar->SetValue(c.value);
    EXPECT_FLOAT_EQ(bar->Value(), c.fill) << c.value;
    EXPECT_FLOAT_EQ(bar->FillAmount(), c.fill) << c.value;
    EXPECT_EQ(bar->FillColor(), c.color) << c.value;
  }
  bar->SetBands({});
  EXPECT_EQ(bar->FillColor(), UiKit::kPitch)
      << "with no bands the bar keeps its own colour";
}

} // namespace
} // namespace game::test
