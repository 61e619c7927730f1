#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/TextLayout.h"

namespace engine {
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {

class UiList;

struct UiTableColumn {
    std::string title;
    // Canvas units; zero shares out, evenly, what the fixed columns leave of the row.
    float width = 0.0f;
    engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft;
};

// A table with a header row over a scrolling body (group tables, squad lists with figures).
// Cells are labels in the rows of a UiList; writing a cell touches that label only. Sits on the
// same object as its UiList, whose onRowTapped tells which row was tapped.
class UiTable : public engine::Component {
public:
    static constexpr float kHeaderHeight = 40.0f;
    static constexpr float kCellPadding = 8.0f;

    // A column's left and right edges in its row: anchors (fractions of the row's width) and
    // offsets from them in canvas units.
    struct Span {
        float anchorMin = 0.0f, anchorMax = 0.0f;
        float offsetMin = 0.0f, offsetMax = 0.0f;
    };
    static Span ColumnSpan(const std::vector<UiTableColumn>& columns, int column);

    static UiTable* Create(engine::Transform& parent, const std::string& name,
                           std::vector<UiTableColumn> columns, float rowHeight = 44.0f);

    int ColumnCount() const { return static_cast<int>(columns.size()); }
    int RowCount() const;
    // Rows added at the end start empty; the rows that stay keep their cells.
    void SetRowCount(int count);
    // False (and nothing written) when the cell does not exist.
    bool SetCell(int row, int column, std::string_view text);
    // Writes the row's cells from the left; extra texts are ignored, missing ones leave cells as they are.
    bool SetRow(int row, const std::vector<std::string>& cells);
    // Empty when the cell does not exist.
    std::string_view Cell(int row, int column) const;
    engine::Text* CellText(int row, int column) const;
    // Marks one row (the player's team); -1 marks none.
    void SetHighlightedRow(int row);
    int HighlightedRow() const { return highlighted; }

    UiList* List() const;

private:
    void FillRow(engine::RectTransform& row, int index) const;
    void Paint(int index) const;
    void Paint(engine::RectTransform& row, int index) const;

    std::vector<UiTableColumn> columns;
    int highlighted = -1;
};

}  // namespace game
