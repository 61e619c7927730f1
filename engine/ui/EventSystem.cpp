/*
 * Follows one finger from touch-down to lift and turns it into handler calls on UI objects. Update
 * has the UI rebuilt, then sends the tracked finger to Press, Move or Release by its phase. These
 * share the pointer record: Press picks the owners of the press and the drag, Move starts and
 * feeds the drag, and Release sends the closing events and clears the record for the next finger.
 * The hovered list remembers which objects were entered, so ExitAll can send the matching exits.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiSystem.h"

namespace engine {

EventSystem* EventSystem::current = nullptr;

namespace {
constexpr double kDoubleClickSeconds = 0.3;

GameObject* ParentOf(GameObject* go) {
    Transform* p = go ? go->transform().parent() : nullptr;
    return p ? &p->gameObject() : nullptr;
}

bool IsAncestorOrSelf(GameObject* ancestor, GameObject* go) {
    for (GameObject* g = go; g; g = ParentOf(g)) {
        if (g == ancestor) return true;
    }
    return false;
}
}  // namespace

void EventSystem::Awake() {
    if (!current) {
        current = this;
    } else if (current != this) {
        Log::Warning("a second EventSystem on '", name(), "' stays idle; '", current->name(),
                     "' handles the UI");
    }
}

void EventSystem::OnDestroy() {
    // An idle instance going away must not unregister the live one.
    if (current == this) current = nullptr;
}

EventSystem* EventSystem::EnsureExists() {
    if (current) return current;
    // An instance can exist before its Awake has set current; returning it avoids making a second
    // one.
    if (EventSystem* existing = FindObjectOfType<EventSystem>(true)) return existing;
    GameObject* go = GameObject::Create("EventSystem");
    auto* es = go->AddComponent<EventSystem>();
    DontDestroyOnLoad(go);
    return es;
}

float EventSystem::ScaledDragThreshold() const {
    // A 320 dpi screen doubles the default 10 to 20 pixels; at 120 dpi the ratio is held at 1, so
    // it stays 10.
    return dragThreshold * std::max(1.0f, Screen::dpi() / 160.0f);
}

GameObject* EventSystem::Find(std::string_view objectName) {
    return UiQuery::FindByName(objectName);
}

bool EventSystem::IsPointerOverGameObject() {
    Engine* engine = Engine::CurrentOrNull();
    UiSystem* ui = UiSystem::Find();
    if (!engine || !ui) return false;
    const auto& touches = engine->GetInput().Touches();
    if (touches.empty()) return false;
    Vector2 position = touches.front().position;
    // The finger that drives the UI need not be first in the list, so its own position replaces
    // the first touch's.
    if (current && current->trackedFinger >= 0) {
        for (const Touch& t : touches) {
            if (t.fingerId == current->trackedFinger) position = t.position;
        }
    }
    ui->EnsureLayout();
    return ui->Raycast(position).IsValid();
}

void EventSystem::Update() {
    if (current != this) return;
    UiSystem& ui = UiSystem::Get();
    ui.RebuildAll();
    const auto& touches = Engine::Current().GetInput().Touches();
    // A finger that is already down cannot take over: if the tracked one lifts while another
    // stays, the UI waits until the first touch in the list is one that has just begun.
    if (trackedFinger < 0) {
        // Only the first finger drives the UI; later fingers belong to the game.
        if (!touches.empty() && touches.front().phase == TouchPhase::Began) {
            trackedFinger = touches.front().fingerId;
            Press(touches.front().position);
        }
        return;
    }
    auto it = std::find_if(touches.begin(), touches.end(),
                           [&](const Touch& t) { return t.fingerId == trackedFinger; });
    // The finger vanished without an end phase, so the press is closed as canceled at its last
    // known position: handlers get their up and end-drag, but no click or drop.
    if (it == touches.end()) {
        Release(pointer.position, true);
        return;
    }
    switch (it->phase) {
        case TouchPhase::Moved:
            Move(it->position);
            break;
        case TouchPhase::Ended:
            // Release computes no delta and starts no drag, so a last step that arrives together
            // with the lift goes through Move first.
            if (it->position != pointer.position) Move(it->position);
            Release(it->position, false);
            break;
        case TouchPhase::Canceled:
            Release(it->position, true);
            break;
        default:
            // A resting finger is not raycast again, so UI that slides under it gets no enter or
            // exit until the finger moves.
            pointer.delta = Vector2(0.0f);
            break;
    }
}

void EventSystem::Press(Vector2 position) {
    UiSystem& ui = UiSystem::Get();
    const Ref<GameObject> lastPress = pointer.pointerPress;
    pointer.pointerId = trackedFinger;
    pointer.position = position;
    pointer.pressPosition = position;
    pointer.delta = Vector2(0.0f);
    pointer.eligibleForClick = true;
    pointer.dragging = false;
    pointer.useDragThreshold = true;
    pointer.used = false;
    const RaycastResult hit = ui.Raycast(position);
    pointer.pointerCurrentRaycast = hit;
    pointer.pointerPressRaycast = hit;
    GameObject* target = hit.gameObject.Get();
    UpdateHover(target);

    // The event climbs from the object hit to the nearest parent that handles it, so touching a
    // label inside a button presses the button. Without a down handler, the nearest click handler
    // holds the press instead.
    GameObject* press = GetEventHandler<IPointerDownHandler>(target);
    if (press) {
        Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(pointer); });
    } else {
        press = GetEventHandler<IPointerClickHandler>(target);
    }
    const double now = Time::realtimeSinceStartup();
    pointer.clickCount = (press && press == lastPress.Get() && now - pointer.clickTime < kDoubleClickSeconds)
                             ? pointer.clickCount + 1
                             : 1;
    pointer.clickTime = now;
    pointer.pointerPress = press;
    pointer.rawPointerPress = target;
    // The drag owner is looked up apart from the press owner, so a button can hold the press while
    // the list around it waits to be dragged.
    GameObject* drag = GetEventHandler<IDragHandler>(target);
    pointer.pointerDrag = drag;
    if (drag) {
        Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(pointer); });
    }
}

void EventSystem::Move(Vector2 position) {
    UiSystem& ui = UiSystem::Get();
    // Must come before position is overwritten, or the delta would be zero.
    pointer.delta = position - pointer.position;
    pointer.position = position;
    pointer.pointerCurrentRaycast = ui.Raycast(position);
    UpdateHover(pointer.pointerCurrentRaycast.gameObject.Get());

    GameObject* drag = pointer.pointerDrag.Get();
    if (!drag) return;
    if (!pointer.dragging) {
        // Distance is measured from where the press began, not from the last move, so slow steps
        // add up: three steps of 4 pixels in one direction pass a threshold of 10.
        const bool pastThreshold = glm::length(position - pointer.pressPosition) >= ScaledDragThreshold();
        if (!pointer.useDragThreshold || pastThreshold) {
            // OnBeginDrag still sees dragging as false; the flag is set once it returns, and the
            // same move can then go on to OnDrag below.
            Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(pointer); });
            pointer.dragging = true;
            // A press that turns into someone else's drag (a button in a scroll list) is no click.
            if (GameObject* press = pointer.pointerPress.Get(); press && press != drag) {
                Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer); });
                pointer.eligibleForClick = false;
                pointer.pointerPress = nullptr;
                pointer.rawPointerPress = nullptr;
            }
        }
    }
    // pointerDrag is read again because the handlers called above may have destroyed or cleared
    // the object.
    if (pointer.dragging && pointer.IsPointerMoving() && pointer.pointerDrag) {
        Execute<IDragHandler>(pointer.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(pointer); });
    }
}

void EventSystem::Release(Vector2 position, bool canceled) {
    UiSystem& ui = UiSystem::Get();
    pointer.position = position;
    pointer.pointerCurrentRaycast = ui.Raycast(position);
    GameObject* target = pointer.pointerCurrentRaycast.gameObject.Get();
    GameObject* press = pointer.pointerPress.Get();
    if (press) Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer); });
    GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(target);
    GameObject* drag = pointer.pointerDrag.Get();
    // A click needs the nearest click handler under the lifted finger to be the very object
    // holding the press; sliding off a button before lifting gives it only the up event.
    if (!canceled && press && press == clickHandler && pointer.eligibleForClick) {
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(pointer); });
    } else if (!canceled && drag && pointer.dragging) {
        // The drop goes to whatever lies under the finger, not to the dragged object, and comes
        // before the end-drag. With no drop handler there, Execute gets null and does nothing.
        Execute<IDropHandler>(GetEventHandler<IDropHandler>(target),
                              [&](IDropHandler& h) { h.OnDrop(pointer); });
    }
    // Also sent after a cancel, so a dragged object can always put its own state back.
    if (drag && pointer.dragging) {
        Execute<IEndDragHandler>(pointer.pointerDrag.Get(),
                                 [&](IEndDragHandler& h) { h.OnEndDrag(pointer); });
    }
    // Cleared only after the handlers above have run, since they read these fields through the
    // pointer they are given.
    pointer.eligibleForClick = false;
    pointer.pointerPress = nullptr;
    pointer.rawPointerPress = nullptr;
    pointer.dragging = false;
    pointer.pointerDrag = nullptr;
    pointer.delta = Vector2(0.0f);
    // A lifted finger is no longer over anything.
    ExitAll();
    trackedFinger = -1;
}

void EventSystem::UpdateHover(GameObject* newEnter) {
    if (!newEnter) {
        ExitAll();
        return;
    }
    GameObject* old = pointer.pointerEnter.Get();
    if (old == newEnter) return;
    // Finds the nearest object that contains both the old and the new target. Moving from child B
    // to child C of the same panel exits B and enters C, while the panel hears nothing because the
    // finger never left it.
    GameObject* common = nullptr;
    for (GameObject* g = newEnter; g && !common; g = ParentOf(g)) {
        if (old && IsAncestorOrSelf(g, old)) common = g;
    }
    for (GameObject* g = old; g && g != common; g = ParentOf(g)) {
        Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(pointer); });
        hovered.erase(std::remove_if(hovered.begin(), hovered.end(),
                                     [g](const Ref<GameObject>& r) { return r.Get() == g; }),
                      hovered.end());
    }
    pointer.pointerEnter = newEnter;
    // Parents are entered too, from the innermost outwards, stopping below the shared one, which
    // is already in the list.
    for (GameObject* g = newEnter; g && g != common; g = ParentOf(g)) {
        Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler& h) { h.OnPointerEnter(pointer); });
        hovered.push_back(g);
    }
}

void EventSystem::ExitAll() {
    std::vector<Ref<GameObject>> leaving;
    // The list is emptied before the calls, so a handler that causes another hover change does not
    // alter the list being walked.
    leaving.swap(hovered);
    for (const Ref<GameObject>& g : leaving) {
        Execute<IPointerExitHandler>(g.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(pointer); });
    }
    pointer.pointerEnter = nullptr;
}

}  // namespace engine
