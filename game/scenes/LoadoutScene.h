#pragma once

namespace game {

// The scene "Loadout": the career's hub between matches, in the layout that suits the device.
class LoadoutScene {
public:
    static constexpr const char* kName = "Loadout";
    static void Build();
};

}  // namespace game
