/*
 * Changes a footballer's stamina, minutes and rating during a match; red cards and injuries stop
 * the tiring and the clock.
 */
#include "game/core/Footballer.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace game {

void Footballer::AddTiredness(float teamTiredV) {
    if (isRedCard || isInjury) return;
    tiredValue += teamTiredV * -0.01f * 0.2f;
}

void Footballer::AnotherMinute() {
    if (isRedCard || isInjury || !isPlaying) return;
    playedTimeCounter += 1.0f;
    // Strictly more than 14, so the rating first shows on the fifteenth minute, cut to a whole
    // number: 6.9 reads "6".
    if (playedTimeCounter > kMinutesBeforeRating) {
        ratingStr = std::to_string(static_cast<int>(ratingValue));
        isPlayed = true;
    } else {
        ratingStr.assign(1, '-');  // assign: GCC 12 warns falsely about operator= with a literal here
    }
    tiredValue -= engine::Random::Range(0.0f, isKeeper ? kKeeperMinuteTiring : kOutfieldMinuteTiring);
}

void Footballer::AddRatings(float val) {
    ratingValue = std::min(ratingValue + val, kMaxRating);
}

}  // namespace game
