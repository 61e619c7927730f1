#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A scroll view: content moves inside a clipping viewport by dragging, keeps gliding with
// inertia after the finger lifts and springs back at the ends. All on unscaled time.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // this object when not set; clipped by a RectMask2D
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity left after one second
    UiEvent<Vector2> onValueChanged;
    Vector2 velocity{0.0f};  // canvas units per second

    void Start() override;
    void LateUpdate() override;

    // 1 shows the top of the content, 0 the bottom.
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    bool IsDragging() const { return dragging; }
    void StopMovement() { velocity = Vector2(0.0f); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

private:
    RectTransform* View() const;
    // How far (canvas units) the content, moved by delta, sits outside where it may rest.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 position);

    bool dragging = false;
    Vector2 pointerStart{0.0f};
    Vector2 contentStart{0.0f};
    Vector2 previousPosition{0.0f};
    bool hasPrevious = false;
};

}  // namespace engine
