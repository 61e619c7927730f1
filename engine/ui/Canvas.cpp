#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    UiSystem::Get().Register(this);
}

void Canvas::OnDisable() {
    if (UiSystem* ui = UiSystem::Find()) ui->Unregister(this);
    items.clear();
}

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t; t = t->parent()) {
        if (t->gameObject().GetComponent<Canvas>()) return false;
    }
    return true;
}

float Canvas::scaleFactor() const {
    if (const CanvasScaler* scaler = GetComponent<CanvasScaler>()) {
        return scaler->ComputeScaleFactor(Screen::width(), Screen::height());
    }
    return 1.0f;
}

Rect Canvas::ScreenRect() const {
    return Rect{0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void Canvas::Rebuild() {
    items.clear();
    if (!isActiveAndEnabled()) return;
    const Rect screen = ScreenRect();
    Visit(transform(), screen, scaleFactor(), screen, false, 1.0f, true, true);
}

void Canvas::Visit(Transform& node, const Rect& parentRect, float scale, const Rect& clip, bool clipped,
                   float alpha, bool raycasts, bool isRoot) {
    GameObject& go = node.gameObject();
    if (!go.activeInHierarchy() || go.IsDestroyed()) return;
    RectTransform* rt = go.GetComponent<RectTransform>();
    // Objects without a rectangle, and everything under them, are not part of the UI.
    if (!rt) return;

    VerticalLayoutGroup* layout = go.GetComponent<VerticalLayoutGroup>();
    if (layout && !layout->isActiveAndEnabled()) layout = nullptr;
    if (layout) layout->FitSelf(*rt);

    const Rect rect = isRoot ? parentRect : rt->ComputeRect(parentRect, scale);
    for (const CanvasGroup* group : go.GetComponents<CanvasGroup>()) {
        if (!group->enabled()) continue;
        alpha *= group->alpha;
        raycasts = raycasts && group->blocksRaycasts;
    }
    if (Graphic* graphic = go.GetComponent<Graphic>(); graphic && graphic->isActiveAndEnabled()) {
        items.push_back(
            CanvasItem{graphic, &go, rect, clip, clipped, alpha, raycasts && graphic->raycastTarget});
    }
    Rect childClip = clip;
    bool childClipped = clipped;
    if (const RectMask2D* mask = go.GetComponent<RectMask2D>(); mask && mask->isActiveAndEnabled()) {
        childClip = clipped ? clip.Intersect(rect) : rect;
        childClipped = true;
    }
    if (layout) layout->ArrangeChildren(*rt);
    for (Transform* child : node.Children()) {
        Visit(*child, rect, scale, childClip, childClipped, alpha, raycasts, false);
    }
}

void Canvas::ForceUpdateCanvases() {
    if (UiSystem* ui = UiSystem::Find()) ui->RebuildAll();
}

}  // namespace engine
