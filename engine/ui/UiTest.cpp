/*
 * Works out where a finger could reach a UI object and injects a touch there. A click by name
 * looks the object up, TapPoint takes the middle of its visible part and checks by raycast that
 * the object or something inside it would receive the touch, and only then does TapAt send the
 * down and up.
 */
#include "engine/ui/UiTest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
bool IsSelfOrChild(const GameObject& parent, const GameObject* go) {
    for (const Transform* t = go ? &go->transform() : nullptr; t; t = t->parent()) {
        if (&t->gameObject() == &parent) return true;
    }
    return false;
}

// The visible part of the object's rectangle: clipped by scroll views above it.
Rect VisibleRect(GameObject& object) {
    // The pointer is used unchecked: the caller must know the object has a RectTransform, as
    // TapPoint does.
    const auto* rt = object.GetComponent<RectTransform>();
    Rect r = rt->GetWorldRect();
    for (Canvas* c : UiSystem::Get().SortedCanvases()) {
        for (const CanvasItem& item : c->Items()) {
            if (item.object == &object && item.clipped) return r.Intersect(item.clip);
        }
    }
    return r;
}
}  // namespace

std::optional<Vector2> UiTest::TapPoint(GameObject& object) {
    if (!object.activeInHierarchy() || !object.GetComponent<RectTransform>()) return std::nullopt;
    UiSystem& ui = UiSystem::Get();
    // A full layout rather than EnsureLayout, so that changes made since this frame's layout
    // count.
    ui.RebuildAll();
    const Rect visible = VisibleRect(object);
    if (visible.Empty()) return std::nullopt;
    const Vector2 p = visible.center();
    const RaycastResult hit = ui.Raycast(p);
    // A hit on a child counts, so a button whose label catches the touch can still be tapped. When
    // nothing is hit the object is null and the test fails.
    if (!IsSelfOrChild(object, hit.gameObject.Get())) return std::nullopt;
    return p;
}

bool UiTest::Click(std::string_view objectName) {
    GameObject* go = UiQuery::FindByName(objectName);
    if (!go) {
        Log::Warning("UI tap: no active UI object named '", objectName, "'");
        return false;
    }
    return Click(*go);
}

bool UiTest::Click(GameObject& object) {
    const std::optional<Vector2> p = TapPoint(object);
    if (!p) {
        UiSystem& ui = UiSystem::Get();
        const auto* rt = object.GetComponent<RectTransform>();
        // For the log this looks at the middle of the whole rectangle, not of its visible part.
        const RaycastResult hit = rt ? ui.Raycast(rt->GetWorldRect().center()) : RaycastResult{};
        Log::Warning("UI tap: '", object.name, "' cannot be reached",
                     hit.gameObject ? std::string(" (covered by '") + hit.gameObject->name + "')"
                                    : std::string(" (hidden, off screen or not catching touches)"));
        return false;
    }
    TapAt(*p);
    return true;
}

void UiTest::TapAt(Vector2 p) {
    Input::InjectTouch(kFinger, PointerAction::Down, p);
    Input::InjectTouch(kFinger, PointerAction::Up, p);
}

}  // namespace engine
