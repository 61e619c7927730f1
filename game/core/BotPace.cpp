/*
 * Adds up frame times; Due keeps returning true until Acted restarts the count.
 */
#include "game/core/BotPace.h"

namespace game {

bool BotPace::Due(float realSeconds) {
    since += realSeconds;
    return since >= kInterval;
}

void BotPace::Acted() {
    since = 0.0f;
}

}  // namespace game
