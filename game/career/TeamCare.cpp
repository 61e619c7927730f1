/*
 * Prices two team treatments, massage against tiredness and the other kind for motivation, and
 * words their messages. Costs and effects come from UpgradeLines::Values, and nothing is stored or
 * charged here. FitnessQuestion and Refusal return an empty string when there is no objection.
 */
#include "game/career/TeamCare.h"

namespace game {

namespace {
// Appended in order (a prefix added in front of a temporary trips a false alarm of GCC 12).
std::string Joined(const char* before, int number, const char* after = "") {
    std::string out = before;
    out += std::to_string(number);
    out += after;
    return out;
}
}  // namespace

std::string TeamCare::FitnessQuestion(float motivation, float tired) {
    // Motivation is tested first, so a team failing both limits gets only this message. A value
    // exactly on either limit passes.
    if (motivation < kLowestMotivation) return "Your team need some motivation";
    if (tired > kMostTired) return "Your team too tired";
    return "";
}

std::string TeamCare::Refusal(Kind kind, int cash, float motivation, float tired,
                              const UpgradeLines::Values& values) {
    // Cash equal to the cost is enough. Lack of money is reported even when the treatment is not
    // needed.
    if (cash < Cost(kind, values)) return "Not enough money!";
    const bool needed = kind == Kind::Massage ? tired > 0.0f : motivation < 100.0f;
    return needed ? "" : "No need to do this";
}

int TeamCare::Cost(Kind kind, const UpgradeLines::Values& values) {
    return kind == Kind::Massage ? values.tirCost : values.motCost;
}

std::string TeamCare::CostLine(Kind kind, const UpgradeLines::Values& values) {
    return Joined(" Cost : ", Cost(kind, values));
}

std::string TeamCare::ValueLine(Kind kind, const UpgradeLines::Values& values) {
    return kind == Kind::Massage ? Joined(" Tiredness : -", values.tirUp) : Joined(" Motivation : +", values.motUp);
}

std::string TeamCare::DoneLine(Kind kind, const UpgradeLines::Values& values) {
    return kind == Kind::Massage ? Joined("-", values.tirUp, " Tiredness") : Joined("+", values.motUp, " Motivation");
}

}  // namespace game
