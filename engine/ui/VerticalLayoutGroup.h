#pragma once

#include "engine/core/Component.h"

namespace engine {

class RectTransform;

// Stacks the active children top to bottom, each as tall as its own sizeDelta.y, stretched across
// the width. With fitContentHeight the object takes the stack's height (keep its vertical anchors
// together for that), which is what a scroll view's content needs.
class VerticalLayoutGroup : public Component {
public:
    float paddingLeft = 0.0f;
    float paddingRight = 0.0f;
    float paddingTop = 0.0f;
    float paddingBottom = 0.0f;
    float spacing = 0.0f;
    bool controlChildWidth = true;
    bool fitContentHeight = false;

    // Height of the stack with padding, in canvas units.
    float ContentHeight() const;
    // Called by the canvas's layout pass, before this object's rectangle and then its children's.
    void FitSelf(RectTransform& self) const;
    void ArrangeChildren(RectTransform& self) const;
};

}  // namespace engine
