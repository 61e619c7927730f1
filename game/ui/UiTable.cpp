/*
 * Lays text cells out in columns on top of a UiList and keeps a header aligned above them. Create
 * hands the list one callback that builds a row's cells and one that blanks and paints them. Cells
 * are then found by child position, so a column's index is also its label's index under the row.
 * ColumnSpan places header and row cells alike, which keeps them in line at any width. The text is
 * held by the labels, and Cell reads it back from there.
 */
#include "game/ui/UiTable.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/ui/UiKit.h"
#include "game/ui/UiList.h"

namespace game {

namespace {
// One label per column across a row or the header, inset so neighbouring cells never touch.
void MakeCells(engine::Transform& row, const std::vector<UiTableColumn>& columns, float fontSize,
               engine::Vector4 color, bool bold, bool useTitles) {
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        const UiTableColumn& column = columns[static_cast<size_t>(c)];
        const UiTable::Span span = UiTable::ColumnSpan(columns, c);
        // Created in column order, because CellText and FillRow find a cell by its child index.
        engine::Text* cell =
            UiKit::Label(row, "Cell" + std::to_string(c), useTitles ? column.title : std::string(), fontSize,
                         color, column.alignment, {span.anchorMin, 0.0f}, {span.anchorMax, 1.0f});
        engine::RectTransform* rt = cell->rectTransform();
        rt->SetOffsetMin({span.offsetMin + UiTable::kCellPadding, 0.0f});
        rt->SetOffsetMax({span.offsetMax - UiTable::kCellPadding, 0.0f});
        cell->SetBold(bold);
        // A long name shrinks to its cell rather than wrapping out of the row.
        UiKit::ShrinkToFit(*cell, static_cast<int>(fontSize * 0.6f));
    }
}
}  // namespace

// Gives one column's left and right edges as anchor plus offset. For widths 100, 0, 0, 60 the
// fixed total is 160 and two columns share the rest. Column 1 runs from anchor 0, offset 100 to
// anchor 0.5, offset 100 - 80 = 20. In a row 560 wide that is 100 to 300, half of the 400 left
// over.
UiTable::Span UiTable::ColumnSpan(const std::vector<UiTableColumn>& columns, int column) {
    const int count = static_cast<int>(columns.size());
    float fixed = 0.0f;
    int shared = 0;
    for (const UiTableColumn& c : columns) {
        // A width of zero or less marks a column that shares the remaining space equally.
        if (c.width > 0.0f) {
            fixed += c.width;
        } else {
            ++shared;
        }
    }
    // The edge before column `end` follows `units` of fixed columns and k shared ones, so in a row
    // of width w it sits at units + k/shared * (w - fixed): anchor k/shared, offset units - anchor * fixed.
    const auto edge = [&](int end, float& anchor, float& offset) {
        float units = 0.0f;
        int k = 0;
        for (int i = 0; i < std::min(end, count); ++i) {
            const float width = columns[static_cast<size_t>(i)].width;
            if (width > 0.0f) {
                units += width;
            } else {
                ++k;
            }
        }
        // With no shared column the anchor stays 0, so the columns pack from the left and spare
        // width is left at the right.
        anchor = shared > 0 ? static_cast<float>(k) / static_cast<float>(shared) : 0.0f;
        offset = units - anchor * fixed;
    };
    Span span;
    edge(column, span.anchorMin, span.offsetMin);
    edge(column + 1, span.anchorMax, span.offsetMax);
    return span;
}

UiTable* UiTable::Create(engine::Transform& parent, const std::string& name,
                         std::vector<UiTableColumn> columns, float rowHeight) {
    const float fontSize = rowHeight * 0.5f;
    // The row maker keeps its own copy of `columns`: rows are built after Create returns, when the
    // argument has been moved into the table.
    UiList* list = UiList::Create(
        parent, name, rowHeight,
        [columns, fontSize](engine::RectTransform& row) {
            MakeCells(row.transform(), columns, fontSize, UiKit::kWhite, false, false);
        },
        [](engine::RectTransform& row, int index) {
            // The table is looked up from the row because it does not exist yet when this callback
            // is made; it is added to the list's object afterwards.
            if (const UiTable* table = row.GetComponentInParent<UiTable>()) table->FillRow(row, index);
        });
    auto* table = list->gameObject().AddComponent<UiTable>();

    // The header takes the top of the viewport's place, with the same side insets, so titles
    // line up with their columns.
    engine::RectTransform* viewport = list->Scroll()->viewport.Get();
    const engine::Vector2 lo = viewport->offsetMin();
    const engine::Vector2 hi = viewport->offsetMax();
    // Placed from the offsets read before the viewport is lowered. The header's bottom edge and
    // the viewport's new top are both hi.y - kHeaderHeight, so they meet without a gap.
    engine::Image* header = UiKit::Panel(list->transform(), name + "Header", {0, 1}, {1, 1}, {0, 0, 0, 0},
                                         0.0f, {lo.x, hi.y - kHeaderHeight}, {hi.x, hi.y});
    header->SetRaycastTarget(false);
    MakeCells(header->transform(), columns, fontSize, UiKit::kGold, true, true);
    viewport->SetOffsetMax({hi.x, hi.y - kHeaderHeight});
    // Moved last, since the header's cells are still made from it above.
    table->columns = std::move(columns);
    return table;
}

UiList* UiTable::List() const {
    return GetComponent<UiList>();
}

int UiTable::RowCount() const {
    const UiList* list = List();
    return list ? list->RowCount() : 0;
}

void UiTable::SetRowCount(int count) {
    if (UiList* list = List()) list->SetRowCount(count);
    // Without this, a row added later at the old index would light up by itself. With row 5
    // highlighted, shrinking to 5 rows leaves 0 to 4 and clears it.
    if (highlighted >= RowCount()) highlighted = -1;
}

engine::Text* UiTable::CellText(int row, int column) const {
    const UiList* list = List();
    engine::RectTransform* r = list ? list->Row(row) : nullptr;
    // The one range check for cells: SetCell and Cell both depend on the null returned here.
    if (!r || column < 0 || column >= ColumnCount() || column >= r->transform().childCount()) return nullptr;
    return r->transform().GetChild(column)->gameObject().GetComponent<engine::Text>();
}

bool UiTable::SetCell(int row, int column, std::string_view text) {
    engine::Text* cell = CellText(row, column);
    if (!cell) return false;
    UiKit::Write(cell, text);
    return true;
}

bool UiTable::SetRow(int row, const std::vector<std::string>& cells) {
    if (row < 0 || row >= RowCount()) return false;
    // Surplus strings are ignored, and columns without a string keep their text; the result is
    // true in both cases.
    const int count = std::min(ColumnCount(), static_cast<int>(cells.size()));
    for (int c = 0; c < count; ++c) SetCell(row, c, cells[static_cast<size_t>(c)]);
    return true;
}

std::string_view UiTable::Cell(int row, int column) const {
    const engine::Text* cell = CellText(row, column);
    // An empty view stands for a blank cell as well as for one that does not exist.
    return cell ? std::string_view(cell->text()) : std::string_view();
}

void UiTable::SetHighlightedRow(int row) {
    // An index out of range clears the highlight.
    if (row < 0 || row >= RowCount()) row = -1;
    if (row == highlighted) return;
    const int old = highlighted;
    // Stored before painting, because Paint compares with `highlighted`; the old row would
    // otherwise be painted as highlighted again.
    highlighted = row;
    Paint(old);
    Paint(highlighted);
}

void UiTable::FillRow(engine::RectTransform& row, int index) const {
    // A reused row still shows what it held before it was removed.
    for (int c = 0; c < ColumnCount() && c < row.transform().childCount(); ++c) {
        UiKit::Write(row.transform().GetChild(c)->gameObject().GetComponent<engine::Text>(), "");
    }
    // Also resets the background, which a reused row may still have from being highlighted.
    Paint(row, index);
}

void UiTable::Paint(int index) const {
    const UiList* list = List();
    // An index of -1 finds no row and paints nothing, so SetHighlightedRow can pass it for "none".
    if (engine::RectTransform* row = list ? list->Row(index) : nullptr) Paint(*row, index);
}

void UiTable::Paint(engine::RectTransform& row, int index) const {
    if (auto* face = row.GetComponent<engine::Image>())
        face->SetColor(index == highlighted ? UiKit::kPitch : UiKit::kSlate);
}

}  // namespace game
