#pragma once

#include "engine/core/Component.h"

namespace engine {

class RectTransform;

// Stacks the active children top to bottom, each as tall as its own sizeDelta.y, stretched across
// the width. With fitContentHeight the object takes the stack's height (keep its vertical anchors
// together for that), which is what a scroll view's content needs.
class VerticalLayoutGroup : public Component {
public:
    float paddingLeft() const { return settings.paddingLeft; }
    float paddingRight() const { return settings.paddingRight; }
    float paddingTop() const { return settings.paddingTop; }
    float paddingBottom() const { return settings.paddingBottom; }
    float spacing() const { return settings.spacing; }
    bool controlChildWidth() const { return settings.controlChildWidth; }
    bool fitContentHeight() const { return settings.fitContentHeight; }
    void SetPaddingLeft(float value) { Assign(settings.paddingLeft, value); }
    void SetPaddingRight(float value) { Assign(settings.paddingRight, value); }
    void SetPaddingTop(float value) { Assign(settings.paddingTop, value); }
    void SetPaddingBottom(float value) { Assign(settings.paddingBottom, value); }
    void SetSpacing(float value) { Assign(settings.spacing, value); }
    void SetControlChildWidth(bool value) { Assign(settings.controlChildWidth, value); }
    void SetFitContentHeight(bool value) { Assign(settings.fitContentHeight, value); }

    // Height of the stack with padding, in canvas units.
    float ContentHeight() const;
    // Called by the canvas's layout pass, before this object's rectangle and then its children's.
    void FitSelf(RectTransform& self) const;
    void ArrangeChildren(RectTransform& self) const;

    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }

private:
    template <class T>
    void Assign(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Changed();
    }
    // The stack is placed again in the next layout pass.
    void Changed();

    struct Settings {
        float paddingLeft = 0.0f;
        float paddingRight = 0.0f;
        float paddingTop = 0.0f;
        float paddingBottom = 0.0f;
        float spacing = 0.0f;
        bool controlChildWidth = true;
        bool fitContentHeight = false;
    };
    Settings settings;
};

}  // namespace engine
