#pragma once

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class RectTransform;
}

namespace game {

class Formation;

// What the main list's rows and the tactic board's buttons share: a footballer is dragged by his
// row or button and dropped on another to swap the two. While dragged it lets touches through, so
// the one under the finger takes the drop; when let go it goes back, and the swap shows as
// exchanged texts. A substituted footballer can be neither dragged nor dropped on.
class LineupDragHandle : public engine::Component,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler,
                         public engine::IDropHandler {
public:
    int butNum = 0;  // outfield slot 0-15, or keeper slot 0-1
    engine::Ref<Formation> formation;
    bool isKeeper = false;
    bool isOnDropOtherButton = false;  // when set, stays where it was dropped
    bool exited = false;

    void Awake() override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnDrop(engine::PointerEventData& eventData) override;
    // Where it stood before the drag; asking keeps it where it was dropped.
    engine::Vector2 GetFirstPos();
    bool Dragging() const { return dragging; }

protected:
    // Only a handle of the same kind is taken as a drop.
    virtual bool Accepts(const LineupDragHandle& dragged) const = 0;
    virtual void ShowDragged(bool /*dragged*/) {}

private:
    void LetTouchesThrough(bool through);

    engine::Ref<engine::RectTransform> rect;
    engine::Vector2 firstPos{0.0f};
    bool dragging = false;
};

}  // namespace game
