#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "game/core/BotPace.h"

namespace game {

class MenuScript;

// Plays the main menu for --autoplay mode=quick or mode=career: opens the mode, browses to the
// team with the arrows, buys it when it is locked and affordable, and starts. Only taps.
class MenuBot : public engine::Component {
public:
    bool quickMatch = true;
    std::optional<int> team;  // none: a random open team

    void Start() override;
    void Update() override;

private:
    // One decision; false when the bot has nothing more to do.
    bool Act(MenuScript& menu);
    void Stop(const std::string& why);

    BotPace pace;
    bool modeChosen = false;
    bool started = false;
    bool stopped = false;
    int target = -1;
};

}  // namespace game
