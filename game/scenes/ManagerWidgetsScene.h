#pragma once

namespace engine {
class Transform;
}

namespace game {

// The manager-mode match screen's pieces on one screen, wired to a stand-in match that plays a
// minute a second, for looking at them at phone and tablet sizes: --scene ManagerWidgets.
class ManagerWidgetsScene {
public:
    static constexpr const char* kName = "ManagerWidgets";
    static void Build();
    // The pieces under a screen-filling canvas; tablet lays them out for 4:3.
    static void BuildPieces(engine::Transform& canvas, bool tablet);
};

}  // namespace game
