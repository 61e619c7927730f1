#pragma once

#include <string>

#include "game/core/FootballerData.h"

namespace game {

// A footballer as a match sees him: his template's data and his condition in the current match.
// Plain data, so a simulated match can play whole squads without spawning anything.
struct Footballer : FootballerData {
    // Match condition; lives for one match, never saved.
    bool isRedCard = false;
    bool isYellowCard = false;
    bool isInjury = false;
    bool isPlaying = false;  // on the pitch in the current manager-mode match
    bool isPlayed = false;   // more than 14 minutes played
    std::string ratingStr = "-";
    float playedTimeCounter = 0.0f;  // minutes on the pitch

    static constexpr float kKeeperMinuteTiring = 0.005f;
    static constexpr float kOutfieldMinuteTiring = 0.03f;
    static constexpr float kMaxRating = 10.0f;
    static constexpr float kMinutesBeforeRating = 14.0f;

    // Lowers stamina by the team's tiredness (0 to 100 takes up to 0.2); not when sent off or injured.
    void AddTiredness(float teamTiredV);
    // One simulated minute on the pitch: time, rating text and a little stamina.
    void AnotherMinute();
    void AddRatings(float val);
};

}  // namespace game
