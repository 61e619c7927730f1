#pragma once

#include <string>

#include "engine/core/MathTypes.h"

namespace game {

struct Footballer;

// The line-up's rules as plain code: the strength a footballer plays with in a position, the
// substitution limit, who may not leave, and the tempo slider's colour.
class LineupRules {
public:
    static constexpr int kSubLimit = 5;
    static constexpr float kTiredBelow = 0.2f;

    static inline const std::string kKeeperRefusal = "Unless necessary, players cannot be goalkeepers.";
    static inline const std::string kSubLimitRefusal = "Sub Limit";
    static inline const std::string kRedCardRefusal = "A player with a red card cannot leave";
    static inline const std::string kLimitReached = "Subtitution limit";

    // "D", "M" or "F" for position 0-2; position 3 takes his main position's; "" when unknown.
    static std::string Letter(int posNum, int mainPos);
    // The footballer plays position posNum (3 his own): overall becomes that position's strength,
    // so he counts in his side's strength as what he plays. An unknown position changes nothing.
    static void PlayPosition(Footballer& footballer, int posNum);

    // A starter/substitute swap would pass the limit: made plus pending substitutions already
    // number five, or four while a keeper change is pending (it will count as one).
    static bool OutfieldLimitReached(int pendingExits, int subsCount, bool keeperChangePending);
    static bool KeeperLimitReached(int pendingExits, int subsCount);
    // A sent-off starter may change places with another starter, never with the bench.
    static bool RedCardBlocks(bool firstRed, int firstSlot, bool secondRed, int secondSlot);

    // The tempo slider's fill: green for a slow game through yellow to red for a fast one.
    static engine::Vector4 TempoColor(float tempo);
};

}  // namespace game
