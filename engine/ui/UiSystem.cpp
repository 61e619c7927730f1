/*
 * Keeps the registered canvases and finds the graphics under a point. A layout pass has each
 * active root canvas rebuild itself, and the raycasts then read the canvases' item lists without
 * laying anything out, so a caller that needs current positions runs EnsureLayout or RebuildAll
 * first. Canvases are held as plain pointers, so each must be unregistered before it is destroyed.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

UiSystem& UiSystem::Get() {
    return Engine::Current().GetOrAddSystem<UiSystem>();
}

UiSystem* UiSystem::Find() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->GetSystem<UiSystem>() : nullptr;
}

void UiSystem::Register(Canvas* canvas) {
    // A canvas already in the list keeps its place, so registering it twice does not change the
    // draw order.
    if (std::find(canvases.begin(), canvases.end(), canvas) == canvases.end()) canvases.push_back(canvas);
}

void UiSystem::Unregister(Canvas* canvas) {
    canvases.erase(std::remove(canvases.begin(), canvases.end(), canvas), canvases.end());
}

std::vector<Canvas*> UiSystem::SortedCanvases() const {
    std::vector<Canvas*> roots;
    for (Canvas* c : canvases) {
        if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
    }
    // Equal orders keep their registration order: canvases with sort orders 0, 5, 0 come out as
    // first, third, second.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return roots;
}

void UiSystem::RebuildAll() {
    for (Canvas* c : SortedCanvases()) c->Rebuild();
    // EnsureLayout compares against this frame number, so changes made after a layout in the same
    // frame show up only through RebuildAll.
    layoutFrame = Time::frameCount();
}

void UiSystem::EnsureLayout() {
    if (layoutFrame != Time::frameCount()) RebuildAll();
}

namespace {
bool Hits(const CanvasItem& item, Vector2 p) {
    return item.raycastable && item.rect.Contains(p) && (!item.clipped || item.clip.Contains(p)) &&
           item.graphic->IsRaycastLocationValid(p, item.rect);
}
}  // namespace

RaycastResult UiSystem::Raycast(Vector2 p) const {
    const std::vector<Canvas*> roots = SortedCanvases();
    // Canvases and their items are both walked backwards, so the first hit is the one on top.
    for (auto c = roots.rbegin(); c != roots.rend(); ++c) {
        const auto& items = (*c)->Items();
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            if (Hits(*it, p)) return RaycastResult{it->object, it->graphic, p};
        }
    }
    return {};
}

std::vector<RaycastResult> UiSystem::RaycastAll(Vector2 p) const {
    std::vector<RaycastResult> out;
    const std::vector<Canvas*> roots = SortedCanvases();
    for (auto c = roots.rbegin(); c != roots.rend(); ++c) {
        const auto& items = (*c)->Items();
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            if (Hits(*it, p)) out.push_back(RaycastResult{it->object, it->graphic, p});
        }
    }
    return out;
}

void UiSystem::BeginFrame() {
    if (!canvases.empty()) EventSystem::EnsureExists();
}

}  // namespace engine
