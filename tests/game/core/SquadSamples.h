#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/FootballerTemplate.h"
#include "game/core/SquadData.h"

namespace game::test {

// Small hand-made squads: footballer templates with just the values a test looks at.
inline FootballerTemplate Footballer(int num, float penaltyPower, bool keeper = false) {
    auto data = std::make_shared<FootballerData>();
    data->actorName = (keeper ? "Keeper " : "Player ") + std::to_string(num);
    data->num = num;
    data->penaltyPower = penaltyPower;
    data->isKeeper = keeper;
    data->overall = 70;
    return FootballerTemplate(data);
}

// Sixteen outfield footballers numbered 2 to 17 with the given penalty skills (the rest 0), and
// keepers numbered 1 and 18.
inline SquadData Squad(const std::vector<float>& penaltyPowers = {}) {
    SquadData squad;
    for (int i = 0; i < SquadData::kOutfieldSize; ++i) {
        const float power =
            i < static_cast<int>(penaltyPowers.size()) ? penaltyPowers[static_cast<size_t>(i)] : 0.0f;
        squad.shooters.push_back(Footballer(i + 2, power));
    }
    squad.keeper = Footballer(1, 4.0f, true);
    squad.keeper2 = Footballer(18, 3.0f, true);
    return squad;
}

inline std::vector<float> PenaltyPowers(const std::vector<FootballerTemplate>& shooters) {
    std::vector<float> out;
    for (const auto& s : shooters) out.push_back(s->penaltyPower);
    return out;
}

inline std::vector<int> ShirtNumbers(const std::vector<FootballerTemplate>& shooters) {
    std::vector<int> out;
    for (const auto& s : shooters) out.push_back(s->num);
    return out;
}

}  // namespace game::test
