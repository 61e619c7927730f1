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
        if (rt && !rt->ignoreLayout) fn(*rt);
    }
}
}  // namespace

float VerticalLayoutGroup::ContentHeight() const {
    float height = paddingTop + paddingBottom;
    int count = 0;
    ForEachLaidOutChild(transform(), [&](RectTransform& rt) {
        height += rt.sizeDelta.y;
        ++count;
    });
    if (count > 1) height += spacing * static_cast<float>(count - 1);
    return height;
}

void VerticalLayoutGroup::FitSelf(RectTransform& self) const {
    if (fitContentHeight) self.sizeDelta.y = ContentHeight();
}

void VerticalLayoutGroup::ArrangeChildren(RectTransform&) const {
    float y = paddingTop;
    ForEachLaidOutChild(transform(), [&](RectTransform& rt) {
        rt.anchorMin.y = 1.0f;
        rt.anchorMax.y = 1.0f;
        rt.pivot.y = 1.0f;
        rt.anchoredPosition.y = -y;
        if (controlChildWidth) {
            rt.anchorMin.x = 0.0f;
            rt.anchorMax.x = 1.0f;
            rt.pivot.x = 0.5f;
            rt.sizeDelta.x = -(paddingLeft + paddingRight);
            rt.anchoredPosition.x = 0.5f * (paddingLeft - paddingRight);
        }
        y += rt.sizeDelta.y + spacing;
    });
}

}  // namespace engine
