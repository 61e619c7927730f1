#pragma once

#include <string>

#include "engine/core/MathTypes.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
class Transform;

// Builders for the usual controls, wired the way the controls expect (a button with its label, a
// slider with its fill and handle, a scroll view with its viewport and stacking content).
// Every object starts centred in its parent at 100 x 100 canvas units; Place sets it.
class UiFactory {
public:
    // A root canvas scaled from a reference resolution.
    static GameObject* CreateCanvas(const std::string& name, Vector2 referenceResolution = {1280.0f, 720.0f},
                                    float matchWidthOrHeight = 0.5f, int sortOrder = 0);
    static RectTransform* CreateRect(const std::string& name, Transform* parent);
    static Image* CreateImage(const std::string& name, Transform* parent, Vector4 color);
    static Text* CreateText(const std::string& name, Transform* parent, const std::string& text,
                            float fontSize, TextAnchor alignment = TextAnchor::MiddleCenter);
    // An image with a Button and a centred label child named "Label".
    static Button* CreateButton(const std::string& name, Transform* parent, const std::string& label,
                                Vector4 color = {0.16f, 0.45f, 0.85f, 1.0f});
    // Children "Background", "Fill Area/Fill" and "Handle Slide Area/Handle".
    static Slider* CreateSlider(const std::string& name, Transform* parent, float minValue = 0.0f,
                                float maxValue = 1.0f, float value = 0.0f);
    // Children "Viewport/Content"; the content stacks its children from the top.
    static ScrollRect* CreateScrollView(const std::string& name, Transform* parent, float spacing = 4.0f);

    // Point anchor (0..1 in the parent), pivot at the same place, position and size in canvas units.
    static void Place(RectTransform& rect, Vector2 anchor, Vector2 position, Vector2 size);
};

}  // namespace engine
