#pragma once

#include "engine/core/Component.h"

namespace game {

// The rating prompt: never, later, or rate now in the store. Each answer is saved and closes it.
class RateUs : public engine::Component {
public:
    static constexpr int kNever = 0;
    static constexpr int kLater = 1;
    static constexpr int kRate = 2;

    // Without the store page to send the player to, there is nothing to ask.
    void Awake() override;
    void RateButtons(int butNum);
};

}  // namespace game
