#pragma once

namespace game {

// The player's level, 1 to 10, from experience, and the range of the hub's bar toward the next.
class PlayerLevel {
public:
    struct Band {
        int level = 1;
        int sliderMin = 0;
        int sliderMax = 300;
        bool operator==(const Band&) const = default;
    };

    static Band For(int exp);
};

}  // namespace game
