#pragma once

#include <string>

namespace game {

// A scene whose screens have not been built yet: it names itself, says what will be here, and
// offers the way back to the main menu.
class PlaceholderScene {
public:
    static void Build(const std::string& sceneName, const std::string& title, const std::string& description);
};

}  // namespace game
