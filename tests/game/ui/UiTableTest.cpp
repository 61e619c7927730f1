/*
 * Tests a table from its column arithmetic to its cells, row marks and header. Column spans are
 * checked as pure numbers first; the fixture then builds a four-row table on a screen and the
 * remaining tests write through SetRow, SetCell and SetHighlightedRow. Cells are read back as text
 * and as component pointers, which tells an update in place from a rebuild. Row and column indices
 * start at 0, and -1 stands for no highlighted row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ui/UiKit.h"
#include "game/ui/UiList.h"
#include "game/ui/UiTable.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace game::test {
namespace {

using engine::TextAnchor;

// A width of 0 marks a shared column, which takes an equal part of what the fixed ones leave. With
// 0, 60 and 80 in 500 the first gets 360; with 0, 100 and 0 the two shared ones get 200 each. When
// all are fixed, the rest of the row stays unused.
TEST(UiTableColumns, SpansTileTheRowForAnyMixOfFixedAndSharedWidths) {
    const float rowWidth = 500.0f;
    const struct {
        const char* what;
        std::vector<float> widths;
        std::vector<std::pair<float, float>> edges;  // left and right of each column at rowWidth
    } cases[] = {
        {"one shared column first", {0, 60, 80}, {{0, 360}, {360, 420}, {420, 500}}},
        {"shared column in the middle", {40, 0, 60}, {{0, 40}, {40, 440}, {440, 500}}},
        {"two shared columns split the rest", {0, 100, 0}, {{0, 200}, {200, 300}, {300, 500}}},
        {"all fixed", {100, 150}, {{0, 100}, {100, 250}}},
    };
    for (const auto& c : cases) {
        std::vector<UiTableColumn> columns;
        for (float w : c.widths) columns.push_back({"", w, TextAnchor::MiddleLeft});
        for (size_t i = 0; i < columns.size(); ++i) {
            const UiTable::Span s = UiTable::ColumnSpan(columns, static_cast<int>(i));
            // A span is a fraction of the row plus an offset, so the real edge appears once a row
            // width is put in.
            EXPECT_FLOAT_EQ(s.anchorMin * rowWidth + s.offsetMin, c.edges[i].first)
                << c.what << ", column " << i;
            EXPECT_FLOAT_EQ(s.anchorMax * rowWidth + s.offsetMax, c.edges[i].second)
                << c.what << ", column " << i;
        }
    }
}

// A group table of four teams.
class TableTest : public uitest::UiFixture {
protected:
    // The team column shares the width that the 60 and 80 of the other two leave.
    TableTest() {
        engine::GameObject* canvas = UiKit::Canvas("Screen", 0);
        table = UiTable::Create(canvas->transform(), "Group",
                                {{"Team", 0, TextAnchor::MiddleLeft},
                                 {"P", 60, TextAnchor::MiddleCenter},
                                 {"Pts", 80, TextAnchor::MiddleRight}});
        engine::UiFactory::Place(*table->GetComponent<engine::RectTransform>(), {0.5f, 0.5f}, {0, 0},
                                 {520, 300});
        // The rows must exist before they are filled, because SetRow refuses a row outside the
        // table.
        table->SetRowCount(4);
        const char* teams[] = {"Aldmark", "Brevia", "Corvale", "Dunmoor"};
        for (int r = 0; r < 4; ++r) table->SetRow(r, {teams[r], "0", "0"});
        eng.Step(1);
    }
    // The mark is read from the background image of the list row, which is where highlighting
    // shows.
    engine::Vector4 RowColor(int row) const {
        return table->List()->Row(row)->GetComponent<engine::Image>()->color();
    }

    UiTable* table = nullptr;
};

TEST_F(TableTest, UpdatingOneRowChangesThatRowOnly) {
    // Keeps the text components and a copy of their strings from before the update, to compare
    // with afterwards.
    std::vector<std::vector<engine::Text*>> cells(4);
    std::vector<std::vector<std::string>> before(4);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 3; ++c) {
            cells[r].push_back(table->CellText(r, c));
            before[r].emplace_back(table->Cell(r, c));
        }
    }
    EXPECT_TRUE(table->SetRow(2, {"Corvale", "1", "3"}));
    // The cell already holds "3"; writing the same text again still counts as success.
    EXPECT_TRUE(table->SetCell(2, 2, "3"));
    table->SetHighlightedRow(2);
    eng.Step(1);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(table->CellText(r, c), cells[r][c]) << "cells are written in place, not rebuilt";
            if (r != 2) {
                EXPECT_EQ(table->Cell(r, c), before[r][c]) << r << "," << c;
            }
        }
        // Exactly one row may carry the mark.
        EXPECT_EQ(RowColor(r), r == 2 ? UiKit::kPitch : UiKit::kSlate) << r;
    }
    EXPECT_EQ(table->Cell(2, 1), "1");
    EXPECT_EQ(table->Cell(2, 2), "3");

    // Moving the mark has to clear the old row as well, and both colours change without a frame in
    // between.
    table->SetHighlightedRow(0);
    EXPECT_EQ(RowColor(0), UiKit::kPitch);
    EXPECT_EQ(RowColor(2), UiKit::kSlate);
    table->SetHighlightedRow(-1);
    EXPECT_EQ(RowColor(0), UiKit::kSlate);
}

TEST_F(TableTest, CellsOutsideTheTableAreRefusedAndReadEmpty) {
    // Each pair is one step outside a single edge: rows run from 0 to 3 and columns from 0 to 2.
    const struct { int row, column; } outside[] = {{-1, 0}, {4, 0}, {0, -1}, {0, 3}};
    for (const auto& o : outside) {
        EXPECT_FALSE(table->SetCell(o.row, o.column, "x")) << o.row << "," << o.column;
        EXPECT_EQ(table->Cell(o.row, o.column), "");
    }
    EXPECT_FALSE(table->SetRow(7, {"x"}));
    // Extra texts are ignored rather than written past the last column.
    EXPECT_TRUE(table->SetRow(1, {"Brevia", "2", "4", "extra"}));
    EXPECT_EQ(table->Cell(1, 2), "4");
}

TEST_F(TableTest, RowsDroppedAndAddedAgainStartEmptyAndUnmarked) {
    table->SetHighlightedRow(3);
    table->SetRowCount(2);
    // Row 3 went away with the mark on it, so the mark must be dropped too, or it would come back
    // when the row does.
    EXPECT_EQ(table->HighlightedRow(), -1);
    table->SetRowCount(4);
    // "Dunmoor" stood here before the shrink and must not reappear.
    EXPECT_EQ(table->Cell(3, 0), "");
    EXPECT_EQ(RowColor(3), UiKit::kSlate);
    EXPECT_EQ(table->Cell(1, 0), "Brevia") << "the rows that stayed keep their cells";
}

TEST_F(TableTest, HeaderTitlesLineUpWithTheirColumns) {
    // The header is found by the table's name with "Header" added.
    const engine::Transform& header = engine::GameObject::Find("GroupHeader")->transform();
    ASSERT_EQ(header.childCount(), 3);
    for (int c = 0; c < 3; ++c) {
        const engine::Text* title = header.GetChild(c)->gameObject().GetComponent<engine::Text>();
        EXPECT_EQ(title->text(), std::vector<std::string>({"Team", "P", "Pts"})[static_cast<size_t>(c)]);
        // World rectangles are compared because titles and cells lie under different parents.
        const engine::Rect titleRect = title->rectTransform()->GetWorldRect();
        const engine::Rect cell = table->CellText(0, c)->rectTransform()->GetWorldRect();
        EXPECT_NEAR(titleRect.xMin(), cell.xMin(), 0.5f) << c;
        EXPECT_NEAR(titleRect.xMax(), cell.xMax(), 0.5f) << c;
        // With y pointing up, the title's lower edge must not fall below the top of the first
        // row's cell.
        EXPECT_GE(titleRect.yMin(), cell.yMax() - 0.5f) << "the header sits above the rows";
    }
}

}  // namespace
}  // namespace game::test
