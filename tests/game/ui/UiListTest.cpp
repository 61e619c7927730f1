/*
 * Tests a list whose rows are views on a model kept outside it, here a vector of strings. The list
 * asks for text through a callback by index, so the model has to be changed before the list is
 * told. The tests count these writes to prove that rows which just move are not filled again, and
 * compare reported taps with the layout to prove that indices stay right after scrolling,
 * inserting and removing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTest.h"
#include "game/ui/UiKit.h"
#include "game/ui/UiList.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace game::test {
namespace {

// A list of labelled rows over a model of strings, counting taps and writes.
class ListTest : public uitest::UiFixture {
protected:
    // Appends to items, so a test that builds twice must clear them in between. The strings go in
    // before SetRowCount because the fill callback reads items by index.
    void Build(int rows, engine::Vector2 size) {
        engine::GameObject* canvas = UiKit::Canvas("Screen", 0);
        // The first callback gives a row its label; the second writes the text and counts the
        // write.
        list = UiList::Create(
            canvas->transform(), "Feed", 40.0f,
            [](engine::RectTransform& row) {
                UiKit::Label(row.transform(), "Line", "", 20, UiKit::kWhite, engine::TextAnchor::MiddleLeft);
            },
            [this](engine::RectTransform& row, int index) {
                ++fills;
                UiKit::Write(LabelOf(row), items[static_cast<size_t>(index)]);
            });
        engine::UiFactory::Place(*list->GetComponent<engine::RectTransform>(), {0.5f, 0.5f}, {0, 0}, size);
        list->onRowTapped.AddListener([this](int index) { taps.push_back(index); });
        for (int i = 0; i < rows; ++i) items.push_back("Item " + std::to_string(i));
        list->SetRowCount(rows);
        // Forgets the first filling, so a test sees the writes of its own change. The frame after
        // it adds none, since rows are filled inside the list calls.
        fills = 0;
        eng.Step(1);
    }
    static engine::Text* LabelOf(engine::RectTransform& row) {
        return row.transform().Find("Line")->gameObject().GetComponent<engine::Text>();
    }
    // Taps a point and returns the indices reported by the time the finger is up.
    std::vector<int> TapAt(engine::Vector2 p) {
        taps.clear();
        engine::UiTest::TapAt(p);
        eng.Step(2);
        return taps;
    }
    // An empty result means that the row could not be reached or that no tap was reported.
    std::vector<int> Tap(engine::RectTransform& row) {
        taps.clear();
        if (!engine::UiTest::Click(row.gameObject())) return {};
        eng.Step(2);
        return taps;
    }
    // The shown row whose rectangle holds the point, found from the layout alone.
    int RowUnder(engine::Vector2 p) const {
        for (int i = 0; i < list->RowCount(); ++i) {
            if (list->Row(i)->GetWorldRect().Contains(p)) return i;
        }
        return -1;
    }

    UiList* list = nullptr;
    std::vector<std::string> items;
    std::vector<int> taps;
    int fills = 0;
};

TEST_F(ListTest, ATapAfterScrollingReportsTheRowUnderTheFinger) {
    // Thirty rows are far more than the view holds, so there is room to scroll.
    Build(30, {400, 300});
    const engine::Rect view = list->Scroll()->viewport->GetWorldRect();
    // The y axis points up, so this lies 10 units inside the upper edge, on the first row before
    // scrolling.
    const engine::Vector2 nearTop{view.center().x, view.yMax() - 10.0f};
    EXPECT_EQ(TapAt(nearTop), std::vector<int>{0});

    // A finger drag scrolls the list and is no tap.
    taps.clear();
    // Dragging up by 240 pulls later rows into view.
    Drag(view.center(), view.center() + engine::Vector2(0, 240));
    EXPECT_TRUE(taps.empty());
    eng.Step(180);  // the glide and the spring settle
    // The expected index comes from the rectangles, independent of how the list itself works out
    // which row was tapped.
    const int under = RowUnder(nearTop);
    ASSERT_GT(under, 3) << "the list scrolled";
    EXPECT_EQ(TapAt(nearTop), std::vector<int>{under});

    // At the bottom the first rows are clipped away: they neither catch taps nor can be reached.
    list->Scroll()->SetVerticalNormalizedPosition(0.0f);
    eng.Step(2);
    EXPECT_FALSE(engine::UiTest::TapPoint(list->Row(0)->gameObject()));
    EXPECT_EQ(Tap(*list->Row(29)), std::vector<int>{29});
    // Row rectangles reach past the view here, so without clipping a hidden row would answer.
    const engine::Vector2 aboveList{view.center().x, view.yMax() + 20.0f};
    EXPECT_TRUE(TapAt(aboveList).empty()) << "the rows scrolled out of view stop at the viewport's edge";
}

TEST_F(ListTest, RowsKeepTheirContentsAndReportTheirNewIndexWhenRowsComeAndGo) {
    // Each change edits the strings first where rows are to be written, then calls the list.
    const struct {
        const char* what;
        std::function<void(UiList&, std::vector<std::string>&)> change;
        int fills;  // rows written by the change: only the new ones
    } cases[] = {
        {"insert at the top",
         [](UiList& list, std::vector<std::string>& items) {
             items.insert(items.begin(), "New");
             list.InsertRow(0);
         },
         1},
        {"insert in the middle",
         [](UiList& list, std::vector<std::string>& items) {
             items.insert(items.begin() + 3, "New");
             list.InsertRow(3);
         },
         1},
        {"append",
         [](UiList& list, std::vector<std::string>& items) {
             items.push_back("New");
             list.SetRowCount(7);
         },
         1},
        {"remove the first",
         [](UiList& list, std::vector<std::string>& items) {
             items.erase(items.begin());
             list.RemoveRow(0);
         },
         0},
        {"remove from the middle",
         [](UiList& list, std::vector<std::string>& items) {
             items.erase(items.begin() + 2);
             list.RemoveRow(2);
         },
         0},
        {"shrink, change and grow again (rows reused)",
         [](UiList& list, std::vector<std::string>& items) {
             // The shrink writes nothing. InsertRow(1) then writes "Mid" and SetRowCount(4) writes
             // "End", which makes two fills; the rows end as Item 0, Mid, Item 1, End.
             list.SetRowCount(2);
             items.resize(2);
             items.insert(items.begin() + 1, "Mid");
             items.push_back("End");
             list.InsertRow(1);
             list.SetRowCount(4);
         },
         2},
        {"out of range does nothing",
         [](UiList& list, std::vector<std::string>&) {
             // There are six rows, 0 to 5, so RemoveRow(6) is just one past the last.
             list.InsertRow(-1);
             list.InsertRow(99);
             list.RemoveRow(6);
             list.RefreshRow(-3);
         },
         0},
    };
    for (const auto& c : cases) {
        // The taller view lets up to seven rows be tapped without scrolling.
        Build(6, {400, 400});
        c.change(*list, items);
        eng.Step(1);
        // Catches a list that gets the right texts by rewriting rows that merely moved.
        EXPECT_EQ(fills, c.fills) << c.what;
        ASSERT_EQ(list->RowCount(), static_cast<int>(items.size())) << c.what;
        for (int i = 0; i < list->RowCount(); ++i) {
            engine::RectTransform& row = *list->Row(i);
            EXPECT_EQ(LabelOf(row)->text(), items[static_cast<size_t>(i)]) << c.what << ", row " << i;
            EXPECT_EQ(list->IndexOf(row), i);
            if (i > 0) {
                // Half a unit is allowed for rounding in the layout.
                EXPECT_LE(row.GetWorldRect().yMax(), list->Row(i - 1)->GetWorldRect().yMin() + 0.5f)
                    << c.what << ": row " << i << " is laid out under row " << i - 1;
            }
            // A row must report where it is now, not the index it had when it was made.
            EXPECT_EQ(Tap(row), std::vector<int>{i}) << c.what << ", row " << i;
        }
        // The old screen must be gone before the next case builds one with the same name and taps
        // it.
        engine::Destroy(engine::GameObject::Find("Screen"));
        items.clear();
        eng.Step(1);
    }
}

TEST_F(ListTest, RefreshingARowWritesThatRowOnly) {
    Build(5, {400, 300});
    engine::Text* other = LabelOf(*list->Row(1));
    items[3] = "Changed";
    list->RefreshRow(3);
    // The write happens inside RefreshRow, as no frame is stepped before the check.
    EXPECT_EQ(fills, 1);
    EXPECT_EQ(LabelOf(*list->Row(3))->text(), "Changed");
    EXPECT_EQ(other->text(), "Item 1");
}

}  // namespace
}  // namespace game::test
