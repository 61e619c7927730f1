#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class Graphic;
class GameObject;
class RectTransform;
class Transform;

// One graphic of a canvas, placed by the layout pass, in draw order.
struct CanvasItem {
    Graphic* graphic = nullptr;
    GameObject* object = nullptr;
    Rect rect;  // screen pixels
    Rect clip;  // valid when clipped
    bool clipped = false;
    float alpha = 1.0f;       // product of the canvas groups above
    bool raycastable = true;  // the graphic wants touches and no group above blocks them
};

// The root of a screen-space UI tree. The whole screen is its rectangle; a CanvasScaler on the
// same object sets the scale. Root canvases draw in sortOrder (higher on top), and inside one
// canvas later siblings draw over earlier ones. A canvas under another canvas is part of it.
class Canvas : public Component {
public:
    int sortOrder = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool isRootCanvas() const;
    // Screen pixels per canvas unit.
    float scaleFactor() const;
    Rect ScreenRect() const;

    // Lays out the tree (layout groups, rectangles) and lists its graphics in draw order.
    void Rebuild();
    const std::vector<CanvasItem>& Items() const { return items; }

    // Lays out every canvas now, so rectangles read right after a change are current.
    static void ForceUpdateCanvases();

private:
    void Visit(Transform& node, const Rect& parentRect, float scale, const Rect& clip, bool clipped,
               float alpha, bool raycasts, bool isRoot);

    std::vector<CanvasItem> items;
};

}  // namespace engine
