/*
 * Lays out a UI tree and lists its graphics in draw order. Rebuild returns early unless a pass was
 * asked for or the screen or scale changed; otherwise Visit walks the tree depth first, handing
 * rectangle, clip, alpha and raycast state down to the children. Rectangles are placed again only
 * when marked or when their parent moved, but the list is refilled on every pass. The static dirty
 * calls climb to the topmost canvas, since that one owns the layout.
 */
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

bool Canvas::layingOut = false;

void Canvas::Awake() {
    // Visit skips objects without a RectTransform, so a canvas lacking one would lay out nothing.
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    UiSystem::Get().Register(this);
    needsPass = true;
    SetVisualsDirty();
}

void Canvas::OnDisable() {
    if (UiSystem* ui = UiSystem::Find()) ui->Unregister(this);
    // The items hold raw pointers to graphics and objects, so they are dropped while the canvas
    // takes no part.
    items.clear();
    needsPass = true;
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

Canvas* Canvas::RootOf(const GameObject& object) {
    Canvas* root = nullptr;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        // The climb goes on after a match, so the outermost canvas wins over nested ones.
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) root = c;
    }
    return root;
}

void Canvas::SetLayoutDirty(const GameObject& object) {
    if (Canvas* root = RootOf(object)) root->SetLayoutDirty();
}

void Canvas::SetVisualsDirty(const GameObject& object) {
    if (Canvas* root = RootOf(object)) root->SetVisualsDirty();
}

void Canvas::Rebuild() {
    if (!isActiveAndEnabled()) {
        items.clear();
        return;
    }
    const Rect screen = ScreenRect();
    const float scale = scaleFactor();
    const bool resized = screen != laidOutScreen || scale != laidOutScale;
    if (!needsPass && !resized) return;
    // Cleared before the walk, so a SetLayoutDirty that arrives during it still brings another
    // pass.
    needsPass = false;
    laidOutScreen = screen;
    laidOutScale = scale;
    ++passes;
    items.clear();
    std::vector<RectTransform*> grown;
    layingOut = true;
    Visit(transform(), screen, scale, screen, false, 1.0f, true, true, resized, false, grown);
    layingOut = false;
    // Their layout groups placed them at their old height; the next pass places them again.
    for (RectTransform* rt : grown) rt->SetLayoutDirty();
    SetVisualsDirty();
}

void Canvas::Visit(Transform& node, const Rect& parentRect, float scale, const Rect& clip, bool clipped,
                   float alpha, bool raycasts, bool isRoot, bool force, bool parentHasLayout,
                   std::vector<RectTransform*>& grown) {
    GameObject& go = node.gameObject();
    if (!go.activeInHierarchy() || go.IsDestroyed()) return;
    RectTransform* rt = go.GetComponent<RectTransform>();
    // Objects without a rectangle, and everything under them, are not part of the UI.
    if (!rt) return;

    VerticalLayoutGroup* layout = go.GetComponent<VerticalLayoutGroup>();
    if (layout && !layout->isActiveAndEnabled()) layout = nullptr;
    const bool place = force || rt->layoutDirty;
    bool moved = false;
    if (place) {
        if (layout) {
            // Kept to see whether FitSelf changes the height, which the parent's layout group has
            // already used to place this object.
            const float height = rt->sizeDelta().y;
            layout->FitSelf(*rt);
            if (parentHasLayout && rt->sizeDelta().y != height) grown.push_back(rt);
        }
        const Rect placed = isRoot ? parentRect : rt->ComputeRect(parentRect, scale);
        // An unchanged rectangle stops the forcing here, so unmarked children keep their places.
        moved = placed != rt->laidOut;
        rt->laidOut = placed;
        rt->layoutDirty = false;
    }
    const Rect& rect = rt->laidOut;

    if (go.GetComponent<CanvasGroup>()) {
        for (const CanvasGroup* group : go.GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            // Nested groups multiply: 0.5 inside 0.5 draws at 0.25.
            alpha *= group->alpha();
            raycasts = raycasts && group->blocksRaycasts();
        }
    }
    if (Graphic* graphic = go.GetComponent<Graphic>(); graphic && graphic->isActiveAndEnabled()) {
        // Added before the children are visited, so they draw on top of it.
        items.push_back(
            CanvasItem{graphic, &go, rect, clip, clipped, alpha, raycasts && graphic->raycastTarget()});
    }
    Rect childClip = clip;
    bool childClipped = clipped;
    if (const RectMask2D* mask = go.GetComponent<RectMask2D>(); mask && mask->isActiveAndEnabled()) {
        // Nested masks narrow the clip to their overlap. Only the children get it; this object's
        // own graphic was listed with the outer clip.
        childClip = clipped ? clip.Intersect(rect) : rect;
        childClipped = true;
    }
    // Must come before the loop, so that the children are placed from what the layout group just
    // set.
    if (place && layout) layout->ArrangeChildren(*rt);
    for (Transform* child : node.Children()) {
        Visit(*child, rect, scale, childClip, childClipped, alpha, raycasts, false, force || moved,
              layout != nullptr, grown);
    }
}

void Canvas::ForceUpdateCanvases() {
    if (UiSystem* ui = UiSystem::Find()) ui->RebuildAll();
}

}  // namespace engine
