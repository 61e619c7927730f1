#pragma once

#include <array>
#include <string>

#include "game/core/FootballerAppearance.h"

namespace game {

// What a footballer template holds: the designer values a live footballer starts from.
struct FootballerData {
    std::string actorName;
    int num = 1;                     // shirt number, unique in the squad
    int overall = 0;                 // strength at the position played (line-ups rewrite it)
    int mainPos = 0;                 // 0 defender, 1 midfielder, 2 forward
    std::array<int, 3> posPowers{};  // strength as defender, midfielder, forward
    bool isLeftFoot = false;
    float freekickPower = 0.0f;  // 0 to 20
    float penaltyPower = 0.0f;   // 0 to 20: shot accuracy and the shoot-out order
    float heightVal = 1.8f;      // body height factor
    bool isKeeper = false;
    float tiredValue = 1.0f;   // stamina, 1 fresh; below 0.2 tired
    float ratingValue = 6.0f;  // match rating, at most 10

    // Free-kick skills the taker role reads.
    float shootPower = 12.0f;  // more power: fewer waypoints and a faster ball
    bool canShootTopOfWall = false;
    bool canTrivela = false;  // may curl the shot either way

    // Keeper skills (0 to 20) the free-kick keeper reads: his reach toward the corners and his speed.
    float jumpingReach = 10.0f;
    float reflexes = 10.0f;

    FootballerAppearance appearance;
};

}  // namespace game
