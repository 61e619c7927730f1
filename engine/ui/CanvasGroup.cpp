#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

// The canvas lists each graphic with the groups' alpha and touch blocking, so a change means a
// new list (and a redraw).
void CanvasGroup::SetAlpha(float value) {
    if (groupAlpha == value) return;
    groupAlpha = value;
    Canvas::SetLayoutDirty(gameObject());
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
    if (groupBlocksRaycasts == value) return;
    groupBlocksRaycasts = value;
    Canvas::SetLayoutDirty(gameObject());
}

void CanvasGroup::OnEnable() {
    Canvas::SetLayoutDirty(gameObject());
}

void CanvasGroup::OnDisable() {
    Canvas::SetLayoutDirty(gameObject());
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        const GameObject& go = t->gameObject();
        // Most objects have no group; the remembered lookup answers that without a list.
        if (!go.GetComponent<CanvasGroup>()) continue;
        for (const CanvasGroup* g : go.GetComponents<CanvasGroup>()) {
            if (g->enabled() && !g->groupInteractable) return false;
        }
    }
    return true;
}

}  // namespace engine
