#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine

namespace game {

// A scrolling list of equal rows (squad lists, the commentary feed, a table's body). Rows are
// made once by makeRow and written by fillRow; changing the count or one row's contents touches
// only the rows concerned, and removed rows are kept hidden for reuse. Sits on the scroll view's
// root; the rows live in "Viewport/Content", clipped by the viewport.
class UiList : public engine::Component {
public:
    // Builds a row's objects under row (a rectangle rowHeight tall, as wide as the list).
    using RowMaker = std::function<void(engine::RectTransform& row)>;
    // Writes the contents of the row now showing index (a new row, a reused one, or a refresh).
    using RowFiller = std::function<void(engine::RectTransform& row, int index)>;

    static constexpr float kRowSpacing = 4.0f;

    // Index of the row a finger tapped (a press that turns into a scroll is no tap).
    engine::UiEvent<int> onRowTapped;

    static UiList* Create(engine::Transform& parent, const std::string& name, float rowHeight,
                          RowMaker makeRow, RowFiller fillRow);

    int RowCount() const { return static_cast<int>(rows.size()); }
    // Adds or removes rows at the end; the rows that stay are not written again.
    void SetRowCount(int count);
    // A row before index (index == RowCount() appends); the rows after it move down a place
    // and keep their contents, which now belong to index + 1 and on.
    void InsertRow(int index);
    void RemoveRow(int index);
    // Writes one row again through fillRow.
    void RefreshRow(int index);
    // The row showing index, or null out of range.
    engine::RectTransform* Row(int index) const;
    // Which row this is, or -1 when it is not one of the shown rows.
    int IndexOf(const engine::RectTransform& row) const;
    engine::ScrollRect* Scroll() const;

private:
    engine::RectTransform* TakeRow();
    void Tapped(const engine::RectTransform& row);

    float rowHeight = 0.0f;
    RowMaker makeRow;
    RowFiller fillRow;
    engine::Ref<engine::RectTransform> content;
    std::vector<engine::Ref<engine::RectTransform>> rows;   // shown, in order
    std::vector<engine::Ref<engine::RectTransform>> spare;  // hidden, ready for reuse
};

}  // namespace game
