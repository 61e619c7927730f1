#pragma once

namespace engine {

class GameObject;

// A screen with one of every control, for looking at the UI on phone and tablet screens:
// a title with bold text, buttons (one disabled), a slider, bar and radial fills, a scrolling
// commentary list and two line-up lists whose entries swap by drag and drop.
class UiDemoScreen {
public:
    // Builds it under a new root canvas and returns the canvas object.
    static GameObject* Build();
};

}  // namespace engine
