/*
 * Stands in for a real side in match tests. The constructor fills an even squad, and the overrides
 * hand out or write public fields, so a test can weaken, remove or inspect footballers directly.
 */
#pragma once

#include <array>
#include <string>

#include "game/manager/MatchSide.h"

namespace game::test {

// A squad of plain footballers: ten starters and a keeper, each of the given strength.
class PlainSide : public MatchSide {
public:
    explicit PlainSide(int each = 80, std::string name = "Home") {
        for (int n = 0; n <= kKeeperNum; ++n) {
            players[static_cast<size_t>(n)].overall = each;
            players[static_cast<size_t>(n)].num = n + 1;
            players[static_cast<size_t>(n)].actorName = name + " " + std::to_string(n);
        }
        flagName = name;
        flagNameShort = name.substr(0, 3);
    }
    // A negative number gives null. One past the keeper is clamped to him before the missing flag
    // is read, so marking him missing makes higher numbers null too.
    Footballer* Shooter(int shooterN) override {
        if (shooterN < 0) return nullptr;
        if (missing[static_cast<size_t>(std::min(shooterN, kKeeperNum))]) return nullptr;
        return &players[static_cast<size_t>(std::min(shooterN, kKeeperNum))];
    }
    SquadData& Squad() override { return squad; }
    void AddMinuteToShooters() override { ++minutes; }
    void ReplaceLostTakers(int shooterN) override { lostTaker = shooterN; }

    std::array<Footballer, kKeeperNum + 1> players{};
    std::array<bool, kKeeperNum + 1> missing{};
    SquadData squad;
    int minutes = 0;
    int lostTaker = -1;
};

}  // namespace game::test
