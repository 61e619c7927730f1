/*
 * Moves a row or button with the finger and passes a valid drop on to Formation, which makes the
 * swap. The dragged handle gets begin, drag and end, while the handle it is dropped on gets
 * OnDrop. Between those calls firstPos and dragging carry the state.
 */
#include "game/squad/LineupDragHandle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/squad/Formation.h"

namespace game {

void LineupDragHandle::Awake() {
    rect = GetComponent<engine::RectTransform>();
    // LetTouchesThrough works on this group and does nothing without one.
    if (!GetComponent<engine::CanvasGroup>()) gameObject().AddComponent<engine::CanvasGroup>();
}

void LineupDragHandle::LetTouchesThrough(bool through) {
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->SetBlocksRaycasts(!through);
}

void LineupDragHandle::OnBeginDrag(engine::PointerEventData&) {
    if (exited || !rect) return;
    LetTouchesThrough(true);
    firstPos = rect->anchoredPosition();
    isOnDropOtherButton = false;
    dragging = true;
    ShowDragged(true);
}

void LineupDragHandle::OnDrag(engine::PointerEventData& eventData) {
    if (exited || !dragging || !rect) return;
    const float scale = rect->CanvasScale();
    // Divided by the canvas scale to keep pace with the finger: a delta of 30 at scale 1.5 moves
    // it 20. A scale of zero or less counts as 1.
    rect->SetAnchoredPosition(rect->anchoredPosition() + eventData.delta / (scale > 0.0f ? scale : 1.0f));
}

void LineupDragHandle::OnEndDrag(engine::PointerEventData&) {
    // exited is not tested here, so a footballer taken off in mid-drag still goes back and blocks
    // touches again.
    if (!dragging) return;
    dragging = false;
    LetTouchesThrough(false);
    if (!isOnDropOtherButton && rect) rect->SetAnchoredPosition(firstPos);
    ShowDragged(false);
}

void LineupDragHandle::OnDrop(engine::PointerEventData& eventData) {
    if (exited || !eventData.pointerDrag || !formation) return;
    const LineupDragHandle* dragged = eventData.pointerDrag->GetComponent<LineupDragHandle>();
    if (!dragged || dragged == this || dragged->exited || !Accepts(*dragged)) return;
    formation->ChangeWithDragButtons(dragged->butNum, butNum, dragged->isKeeper, isKeeper);
}

engine::Vector2 LineupDragHandle::GetFirstPos() {
    isOnDropOtherButton = true;
    return firstPos;
}

}  // namespace game
