/*
 * Adds up seconds only while running: Stop keeps the count, Start clears it, and nothing halts it
 * at ten.
 */
#include "game/pitch/ShotClock.h"

#include <cmath>

namespace game {

void ShotClock::Start() {
    elapsed = 0.0f;
    running = true;
}

void ShotClock::Stop() {
    running = false;
}

void ShotClock::Tick(float seconds) {
    if (running) elapsed += seconds;
}

int ShotClock::SecondsShown() const {
    return static_cast<int>(std::nearbyint(kSeconds - elapsed));
}

}  // namespace game
