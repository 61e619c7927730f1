/*
 * Measures and places a stack of children by writing their anchors, pivot, position and size.
 * Changing a setting only marks the layout dirty. Measuring and placing go through the same child
 * filter, so the height counts exactly the children that are placed.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
template <class Fn>
void ForEachLaidOutChild(const Transform& parent, Fn&& fn) {
    for (Transform* child : parent.Children()) {
        GameObject& go = child->gameObject();
        if (!go.activeSelf() || go.IsDestroyed()) continue;
        RectTransform* rt = go.GetComponent<RectTransform>();
        if (rt && !rt->ignoreLayout()) fn(*rt);
    }
}
}  // namespace

void VerticalLayoutGroup::Changed() {
    if (RectTransform* rt = GetComponent<RectTransform>()) rt->SetLayoutDirty();
}

float VerticalLayoutGroup::ContentHeight() const {
    float height = settings.paddingTop + settings.paddingBottom;
    int count = 0;
    ForEachLaidOutChild(transform(), [&](RectTransform& rt) {
        height += rt.sizeDelta().y;
        ++count;
    });
    // Gaps lie only between children: three with spacing 10 add 20, one or none adds nothing.
    if (count > 1) height += settings.spacing * static_cast<float>(count - 1);
    return height;
}

void VerticalLayoutGroup::FitSelf(RectTransform& self) const {
    if (settings.fitContentHeight) self.SetSizeDelta({self.sizeDelta().x, ContentHeight()});
}

void VerticalLayoutGroup::ArrangeChildren(RectTransform&) const {
    float y = settings.paddingTop;
    ForEachLaidOutChild(transform(), [&](RectTransform& rt) {
        Vector2 anchorMin = rt.anchorMin(), anchorMax = rt.anchorMax(), pivot = rt.pivot();
        Vector2 position = rt.anchoredPosition(), size = rt.sizeDelta();
        anchorMin.y = 1.0f;
        anchorMax.y = 1.0f;
        pivot.y = 1.0f;
        // Positions run down from the parent's top edge: top padding 8, a first child 40 tall and
        // spacing 4 give -8, then -52.
        position.y = -y;
        if (settings.controlChildWidth) {
            anchorMin.x = 0.0f;
            anchorMax.x = 1.0f;
            pivot.x = 0.5f;
            // With the anchors at both sides, the size is relative to the parent's width. For a
            // parent 300 wide with paddings 20 and 10, -30 gives 270, and moving the centre by 5
            // puts the edges at 20 and 290.
            size.x = -(settings.paddingLeft + settings.paddingRight);
            position.x = 0.5f * (settings.paddingLeft - settings.paddingRight);
        }
        rt.SetAnchors(anchorMin, anchorMax);
        rt.SetPivot(pivot);
        rt.SetAnchoredPosition(position);
        rt.SetSizeDelta(size);
        y += size.y + settings.spacing;
    });
}

}  // namespace engine
