#pragma once

#include <nlohmann/json.hpp>

namespace game {

class PlayerData;

// The save record as readable JSON, member by member in the file's order, for players and support.
nlohmann::ordered_json PlayerDataToJson(const PlayerData& data);

}  // namespace game
