#pragma once

#include <string>

namespace engine {
class Transform;
}

namespace game {

class ShooterSelection;

// Builds the set-piece taker panel over the whole of parent: tab buttons "<name>PenaltyTab" and
// "<name>FreekickTab", rows "<name>Penalty0".."10" (10 the keeper in goal) and
// "<name>Freekick0".."9", and "<name>Close". Built hidden; Open shows it (PanelActivated).
class ShooterSelectionBuilder {
public:
    static ShooterSelection* Build(engine::Transform& parent, const std::string& name);
    static void Open(ShooterSelection& panel);
    static void Close(ShooterSelection& panel);
};

}  // namespace game
