/*
 * Checks the tab strip through its arithmetic, its buttons and its direct calls. The fixture
 * builds three tabs on a canvas and records each selection call back in a list, and the tests
 * compare that list, the selected index and the pages really active in the scene after a press or
 * a Select.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTest.h"
#include "game/ui/UiKit.h"
#include "game/ui/UiTabs.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace game::test {
namespace {

TEST(UiTabsWrap, StepsAroundBothEnds) {
    // A remainder alone would leave -4 of 3 at -1, so the negative side must be lifted into 0..2,
    // here to 2. With no tabs there is no valid index, and the answer is -1.
    const struct {
        int index, count, wrapped;
    } cases[] = {{0, 3, 0}, {3, 3, 0}, {-1, 3, 2}, {-4, 3, 2}, {7, 3, 1}, {0, 0, -1}, {-1, 0, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(UiTabs::Wrap(c.index, c.count), c.wrapped) << c.index << " of " << c.count;
}

class TabsTest : public uitest::UiFixture {
protected:
    TabsTest() {
        engine::GameObject* canvas = UiKit::Canvas("Screen", 0);
        tabs = UiTabs::Create(canvas->transform(), "Hub");
        tabs->GetComponent<engine::RectTransform>()->Stretch(20.0f);
        for (const char* title : {"Squad", "Tactics", "Finance"}) tabs->AddTab(title);
        // Attached after the tabs are added, so the list holds only calls made from here on.
        tabs->onSelected.AddListener([this](int index) { calls.push_back(index); });
        eng.Step(1);
    }
    // Which pages are shown; each must be exactly the selected one.
    std::vector<int> ShownPages() const {
        std::vector<int> shown;
        for (int i = 0; i < tabs->TabCount(); ++i) {
            if (tabs->Page(i)->gameObject().activeInHierarchy()) shown.push_back(i);
        }
        return shown;
    }

    UiTabs* tabs = nullptr;
    std::vector<int> calls;
};

TEST_F(TabsTest, ExactlyOnePageShowsAndTheArrowsWrapAround) {
    EXPECT_EQ(ShownPages(), std::vector<int>{0}) << "the first tab starts selected";
    EXPECT_TRUE(calls.empty());
    const struct {
        const char* press;
        int selected;
        std::vector<int> calls;  // new call backs from this press
    } steps[] = {
        {"HubTab2", 2, {2}},     {"HubNext", 0, {0}},  // past the last wraps to the first
        {"HubPrevious", 2, {2}},                       // before the first wraps to the last
        {"HubPrevious", 1, {1}}, {"HubTab1", 1, {}},   // the page already shown: no call back
        {"HubTab0", 0, {0}},
    };
    for (const auto& s : steps) {
        // Cleared so the comparison sees this press alone. The selection does carry over: each row
        // starts from the tab the row before it left, so rows cannot be reordered freely.
        calls.clear();
        ASSERT_TRUE(engine::UiTest::Click(s.press)) << s.press;
        eng.Step(2);
        EXPECT_EQ(tabs->Selected(), s.selected) << s.press;
        EXPECT_EQ(ShownPages(), std::vector<int>{s.selected}) << s.press;
        EXPECT_EQ(calls, s.calls) << s.press;
    }
}

TEST_F(TabsTest, SelectingOutOfRangeKeepsThePageShown) {
    // Select does not wrap as the arrows do: Wrap would turn both 5 and -1 into tab 2.
    tabs->Select(5);
    tabs->Select(-1);
    EXPECT_EQ(tabs->Selected(), 0);
    EXPECT_EQ(ShownPages(), std::vector<int>{0});
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace game::test
