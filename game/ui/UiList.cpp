/*
 * Keeps a vector of shown rows in step with the children of a scroll view's content. InsertRow
 * takes a row from the spare pool or builds one, places it among its siblings, records it and then
 * fills it; RemoveRow hides the row and puts it in the pool. A row's position in `rows` is its
 * index, and a tap looks it up there when it comes.
 */
#include "game/ui/UiList.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "game/ui/UiKit.h"

namespace game {

UiList* UiList::Create(engine::Transform& parent, const std::string& name, float rowHeight, RowMaker makeRow,
                       RowFiller fillRow) {
    engine::ScrollRect* scroll = engine::UiFactory::CreateScrollView(name, &parent, kRowSpacing);
    scroll->GetComponent<engine::Image>()->SetColor(UiKit::kNavyGlass);
    auto* list = scroll->gameObject().AddComponent<UiList>();
    list->rowHeight = rowHeight;
    list->makeRow = std::move(makeRow);
    list->fillRow = std::move(fillRow);
    list->content = scroll->content;
    return list;
}

engine::RectTransform* UiList::TakeRow() {
    // The most recently removed row is reused first. A reference that no longer points to a row is
    // dropped and the next one tried.
    while (!spare.empty()) {
        engine::RectTransform* row = spare.back().Get();
        spare.pop_back();
        if (!row) continue;
        row->gameObject().SetActive(true);
        return row;
    }
    engine::Image* face =
        engine::UiFactory::CreateImage(name() + "Row", &content->transform(), UiKit::kSlate);
    face->SetCornerRadius(6.0f);
    engine::RectTransform* row = face->rectTransform();
    row->SetSizeDelta({row->sizeDelta().x, rowHeight});
    auto* button = face->gameObject().AddComponent<engine::Button>();
    button->targetGraphic = face;
    // The row finds its index when tapped, so rows moved by an insert need no new listener.
    engine::Ref<UiList> self = this;
    button->onClick.AddListener([self, row] {
        if (self) self->Tapped(*row);
    });
    // Reached for new objects only; a reused row keeps its children and its tap listener.
    if (makeRow) makeRow(*row);
    return row;
}

void UiList::SetRowCount(int count) {
    count = std::max(0, count);
    while (RowCount() < count) InsertRow(RowCount());
    while (RowCount() > count) RemoveRow(RowCount() - 1);
}

void UiList::InsertRow(int index) {
    if (index < 0 || index > RowCount() || !content) return;
    engine::RectTransform* row = TakeRow();
    engine::Transform& t = row->transform();
    // Hidden spares share the content; only the order among shown rows matters to the layout.
    t.SetAsLastSibling();
    // Starting from the last place matters: a spare at sibling 1 moved straight to the index of a
    // `next` at 3 would end up after it, because leaving its old place shifts `next` down to 2.
    if (index < RowCount()) {
        if (const engine::RectTransform* next = rows[static_cast<size_t>(index)].Get())
            t.SetSiblingIndex(next->transform().GetSiblingIndex());
    }
    // Recorded before filling, so Row and IndexOf already find the row from inside fillRow.
    rows.insert(rows.begin() + index, row);
    if (fillRow) fillRow(*row, index);
}

void UiList::RemoveRow(int index) {
    if (index < 0 || index >= RowCount()) return;
    // A copy of the reference, because the erase below destroys the one in the vector.
    engine::Ref<engine::RectTransform> row = rows[static_cast<size_t>(index)];
    rows.erase(rows.begin() + index);
    if (!row) return;
    row->gameObject().SetActive(false);
    spare.push_back(std::move(row));
}

void UiList::RefreshRow(int index) {
    if (engine::RectTransform* row = Row(index); row && fillRow) fillRow(*row, index);
}

engine::RectTransform* UiList::Row(int index) const {
    if (index < 0 || index >= RowCount()) return nullptr;
    return rows[static_cast<size_t>(index)].Get();
}

int UiList::IndexOf(const engine::RectTransform& row) const {
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const engine::Ref<engine::RectTransform>& r) {
        return r.Get() == &row;
    });
    return it == rows.end() ? -1 : static_cast<int>(it - rows.begin());
}

engine::ScrollRect* UiList::Scroll() const {
    return GetComponent<engine::ScrollRect>();
}

void UiList::Tapped(const engine::RectTransform& row) {
    // A row that is not among the shown ones gives -1 and raises no event.
    if (const int index = IndexOf(row); index >= 0) onRowTapped.Invoke(index);
}

}  // namespace game
