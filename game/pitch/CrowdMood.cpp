/*
 * Models the crowd as levels that React raises and Step runs down, while the volume getters only
 * read them. Step needs the elapsed seconds regularly, or reactions and run-ups would not end.
 */
#include "game/pitch/CrowdMood.h"

#include <algorithm>

namespace game {

namespace {

struct Effect {
    float stir;     // at least this stirred
    float fervour;  // this much more fervent
    bool reaction;  // the stands roar or groan before they sing again
};

Effect EffectOf(CrowdMood::Moment moment) {
    switch (moment) {
        case CrowdMood::Moment::Goal:
            return {1.0f, 0.35f, true};
        case CrowdMood::Moment::NearMiss:
            return {0.8f, 0.2f, true};
        case CrowdMood::Moment::Save:
            return {0.7f, 0.15f, true};
        case CrowdMood::Moment::Miss:
            return {0.45f, 0.1f, true};
        case CrowdMood::Moment::RunUp:
            break;
    }
    return {0.5f, 0.0f, false};
}

}  // namespace

void CrowdMood::React(Moment moment) {
    const Effect e = EffectOf(moment);
    // Stir takes the larger value, so a miss (0.45) just after a goal (1.0) leaves it at 1.0,
    // whereas fervour adds up to a cap of 1.
    stir = std::max(stir, e.stir);
    fervour = std::min(1.0f, fervour + e.fervour);
    // Any moment other than a run-up ends the hush at once.
    runUp = moment == Moment::RunUp ? kLongestRunUp : 0.0f;
    if (e.reaction) reacting = kReactionSeconds;
}

void CrowdMood::Step(float seconds) {
    seconds = std::max(0.0f, seconds);
    stir = std::max(kCalmStir, stir - kSettlePerSecond * seconds);
    // This is 0.8 / 60, about 0.013 a second, so the 0.35 from a goal takes some 26 seconds to
    // cool.
    fervour = std::max(kCoolestFervour, fervour - (1.0f - kCoolestFervour) / kCoolingSeconds * seconds);
    reacting = std::max(0.0f, reacting - seconds);
    runUp = std::max(0.0f, runUp - seconds);
}

float CrowdMood::BedVolume() const {
    return 0.7f + 0.8f * (stir - kCalmStir);
}

bool CrowdMood::SongsWanted() const {
    return runUp <= 0.0f && reacting <= 0.0f;
}

float CrowdMood::SongVolume() const {
    return SongsWanted() ? 0.3f + 0.7f * fervour : 0.0f;
}

}  // namespace game
