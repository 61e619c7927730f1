#pragma once

namespace game {

class FreekickKeeper;
class Freekicker;
class ShooterController;
class WallMan;

// The free-kick mode's switches of a spawned footballer into its roles. Each role is made the first
// time and reused after; the footballer keeps a reference to it.
class FreekickRoles {
public:
    // Leaves the penalty taker's role and takes the free kick: his Freekicker, set from his skills.
    static Freekicker* ActivateFreekickerMode(ShooterController& footballer);
    // Stands in the free-kick wall: his WallMan, with the wall's animations.
    static WallMan* ActivateWallManMode(ShooterController& footballer);
    // The keeper faces a free kick: his FreekickKeeper takes over from the penalty keeper, with
    // wider hands.
    static FreekickKeeper* ActivateKeeperMode(ShooterController& keeper);

    static constexpr float kFreekickHandRadius = 0.2f;
};

}  // namespace game
