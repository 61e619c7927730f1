#pragma once

#include <cstdint>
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
//
// A canvas is retained: its layout pass runs only after something in it changed (a rectangle,
// the tree, a graphic shown or hidden, a canvas group, the screen), and then places only the
// rectangles that changed and what they hold. What is drawn is versioned separately, so a new
// colour or text redraws the canvas without laying it out.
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

    // Brings the layout up to date (layout groups, rectangles) and lists its graphics in draw order.
    // Does nothing when nothing changed since the last pass.
    void Rebuild();
    const std::vector<CanvasItem>& Items() const { return items; }

    // The next Rebuild walks the tree again (rectangles marked by RectTransform, graphics shown or
    // hidden, canvas groups and masks changed).
    void SetLayoutDirty() { needsPass = true; }
    // What the canvas draws changed; the draw list is made again.
    void SetVisualsDirty() { ++drawVersion; }
    // Changes whenever what the canvas draws may have changed.
    std::uint64_t DrawVersion() const { return drawVersion; }
    // Layout passes run so far (tests and benchmarks count them).
    std::uint64_t PassCount() const { return passes; }

    // The root canvas above (or on) an object, or null outside every canvas.
    static Canvas* RootOf(const GameObject& object);
    // Marks the root canvas of an object for a layout pass, or for a redraw.
    static void SetLayoutDirty(const GameObject& object);
    static void SetVisualsDirty(const GameObject& object);
    // True while a layout pass runs: changes it makes are placed by the same pass.
    static bool IsLayingOut() { return layingOut; }

    // Lays out every canvas now, so rectangles read right after a change are current.
    static void ForceUpdateCanvases();

private:
    // force: the parent moved or the scale changed, so this rectangle is placed again whatever its
    // own state. grown: rectangles whose height a layout group changed under another layout group,
    // which places them again in the next pass.
    void Visit(Transform& node, const Rect& parentRect, float scale, const Rect& clip, bool clipped,
               float alpha, bool raycasts, bool isRoot, bool force, bool parentHasLayout,
               std::vector<RectTransform*>& grown);

    std::vector<CanvasItem> items;
    Rect laidOutScreen;
    float laidOutScale = 0.0f;
    bool needsPass = true;
    std::uint64_t drawVersion = 1;
    std::uint64_t passes = 0;
    static bool layingOut;
};

}  // namespace engine
