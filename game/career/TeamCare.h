#pragma once

#include <string>

#include "game/career/UpgradeLines.h"

namespace game {

// Looking after the squad between matches: the fitness check before a round, the massage and the
// speech that trade cash for less tiredness and more motivation, and what a match takes.
class TeamCare {
public:
    static constexpr float kLowestMotivation = 20.0f;
    static constexpr float kMostTired = 80.0f;

    enum class Kind { Massage, Speech };

    // The question asked before a round with an unfit team, or "" when it is fit to play.
    static std::string FitnessQuestion(float motivation, float tired);
    // Why the care cannot be given ("Not enough money!", "No need to do this"), or "" when the
    // question may be asked.
    static std::string Refusal(Kind kind, int cash, float motivation, float tired,
                               const UpgradeLines::Values& values);
    static int Cost(Kind kind, const UpgradeLines::Values& values);
    // The question's two lines, " Cost : 200" and " Tiredness : -15" or " Motivation : +20".
    static std::string CostLine(Kind kind, const UpgradeLines::Values& values);
    static std::string ValueLine(Kind kind, const UpgradeLines::Values& values);
    // What the dialog says once it is done: "-15 Tiredness" or "+20 Motivation".
    static std::string DoneLine(Kind kind, const UpgradeLines::Values& values);
};

}  // namespace game
