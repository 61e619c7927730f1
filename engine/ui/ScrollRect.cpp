/*
 * Moves the content by changing its anchored position, from the finger during a drag and from
 * LateUpdate otherwise. The drag handlers place the content relative to where the drag began,
 * while LateUpdate measures the resulting speed. Once the drag ends, LateUpdate uses that velocity
 * to glide, or springs back when the content is out of bounds. Both paths ask CalculateOffset for
 * the correction that returns the content to its limits. Rectangles are compared in screen pixels,
 * while positions and velocity are in canvas units.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

namespace {
// Resistance past the ends: the further out, the less the content follows the finger.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}
}  // namespace

void ScrollRect::Start() {
    // Builders set the viewport after the component exists, so the clip is checked here.
    if (RectTransform* view = View(); view && !view->GetComponent<RectMask2D>()) {
        view->gameObject().AddComponent<RectMask2D>();
    }
}

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

// The result is the correction to add, so it points back towards the view: a view top at 100 and a
// tall content's top at 90 give +10 at scale 1. The size test comes first in each condition, so
// content smaller than the view is always pulled to its resting edge, whichever side it has left.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset(0.0f);
    const RectTransform* c = content.Get();
    const RectTransform* v = View();
    if (!c || !v || movementType == MovementType::Unrestricted) return offset;
    const float scale = c->CanvasScale();
    if (scale <= 0.0f) return offset;
    Rect cr = c->GetWorldRect();
    const Rect vr = v->GetWorldRect();
    cr.x += delta.x * scale;
    cr.y += delta.y * scale;
    if (horizontal) {
        if (cr.width < vr.width || cr.xMin() > vr.xMin()) {
            offset.x = vr.xMin() - cr.xMin();  // short content rests at the left
        } else if (cr.xMax() < vr.xMax()) {
            offset.x = vr.xMax() - cr.xMax();
        }
    }
    if (vertical) {
        if (cr.height < vr.height || cr.yMax() < vr.yMax()) {
            offset.y = vr.yMax() - cr.yMax();  // short content rests at the top
        } else if (cr.yMin() > vr.yMin()) {
            offset.y = vr.yMin() - cr.yMin();
        }
    }
    return offset / scale;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    if (!horizontal) position.x = c->anchoredPosition().x;
    if (!vertical) position.y = c->anchoredPosition().y;
    c->SetAnchoredPosition(position);
}

// With a view from 0 to 100 and content 300 high, the range is 200: a content bottom at -200 gives
// 1, at -50 gives 0.25 and at 0 gives 0. The result is not clamped, so it leaves 0..1 while the
// content is pulled past an end.
float ScrollRect::verticalNormalizedPosition() const {
    const RectTransform* c = content.Get();
    const RectTransform* v = View();
    if (!c || !v) return 1.0f;
    const Rect cr = c->GetWorldRect();
    const Rect vr = v->GetWorldRect();
    const float range = cr.height - vr.height;
    if (range <= 0.0f) return cr.yMin() > vr.yMin() ? 1.0f : 0.0f;
    return (vr.yMin() - cr.yMin()) / range;
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    RectTransform* c = content.Get();
    const RectTransform* v = View();
    if (!c || !v) return;
    const Rect cr = c->GetWorldRect();
    const Rect vr = v->GetWorldRect();
    const float range = std::max(0.0f, cr.height - vr.height);
    const float wantedMin = vr.yMin() - Clamp01(value) * range;
    const float scale = c->CanvasScale();
    c->SetAnchoredPosition(c->anchoredPosition() +
                           Vector2(0.0f, (wantedMin - cr.yMin()) / (scale > 0.0f ? scale : 1.0f)));
    // A glide still running would carry the content away from the requested place.
    velocity.y = 0.0f;
}

// This arrives at the press, so touching a gliding list stops it even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    velocity = Vector2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    const RectTransform* c = content.Get();
    if (!c) return;
    dragging = true;
    pointerStart = eventData.position;
    contentStart = c->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* c = content.Get();
    if (!dragging || !c) return;
    const float scale = c->CanvasScale();
    // Measured from the start of the drag rather than added up per event, so corrections made on
    // one event do not build up in the next.
    Vector2 position = contentStart + (eventData.position - pointerStart) / (scale > 0.0f ? scale : 1.0f);
    const Vector2 offset = CalculateOffset(position - c->anchoredPosition());
    // This puts the content exactly at its limit. The elastic case then lets it out again by the
    // damped amount; offset points inwards, so subtracting moves outwards.
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Vector2 viewSize = View()->size();
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewSize.x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewSize.y);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    const float dt = Time::unscaledDeltaTime();
    const Vector2 before = c->anchoredPosition();
    // Without a first sample, the starting position itself would be taken for movement and give a
    // false speed.
    if (!hasPrevious) {
        previousPosition = before;
        hasPrevious = true;
    }
    const Vector2 offset = CalculateOffset(Vector2(0.0f));
    if (!dragging && dt > 0.0f && (offset != Vector2(0.0f) || velocity != Vector2(0.0f))) {
        Vector2 position = before;
        for (int axis = 0; axis < 2; ++axis) {
            if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) {
                velocity[axis] = 0.0f;
                continue;
            }
            if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = velocity[axis];
                position[axis] =
                    SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
                velocity[axis] = std::fabs(speed) < 1.0f ? 0.0f : speed;
            } else if (inertia) {
                // The power makes the slowdown independent of frame rate: the factors over one
                // second multiply to decelerationRate, however many frames it holds.
                velocity[axis] *= std::pow(decelerationRate, dt);
                if (std::fabs(velocity[axis]) < 1.0f) velocity[axis] = 0.0f;
                position[axis] += velocity[axis] * dt;
            } else {
                velocity[axis] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - before);
        SetContentPosition(position);
    }
    if (dragging && inertia && dt > 0.0f) {
        const Vector2 newVelocity = (c->anchoredPosition() - previousPosition) / dt;
        // Blending smooths out uneven finger samples. At 60 frames per second each frame
        // contributes about a sixth of the new speed; from 0.1 seconds up, the new speed replaces
        // the old.
        velocity = glm::mix(velocity, newVelocity, std::min(1.0f, dt * 10.0f));
    }
    previousPosition = c->anchoredPosition();
    if (c->anchoredPosition() != before) onValueChanged.Invoke(Vector2(0.0f, verticalNormalizedPosition()));
}

}  // namespace engine
