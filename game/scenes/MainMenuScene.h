#pragma once

namespace game {

// The scene "MainMenu": a floodlit pitch with waving flags and a dancing footballer behind the
// menu layout that suits the device.
class MainMenuScene {
public:
    static constexpr const char* kName = "MainMenu";
    static void Build();
};

}  // namespace game
