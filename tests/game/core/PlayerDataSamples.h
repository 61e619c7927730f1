#pragma once

#include <string>

#include "game/core/PlayerData.h"

namespace game::test {

class PlayerDataSamples {
public:
    // Every field away from its default, arrays at the live tournament sizes.
    static PlayerData Filled();
    // key=value lines in member order, the same text the save-file peer prints.
    static std::string Dump(const PlayerData& data);
};

}  // namespace game::test
