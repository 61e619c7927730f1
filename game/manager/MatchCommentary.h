/*
 * Turns a moment of the match into one commentary line, chosen with the caller's random generator
 * and returned by value; the simulation and the shows pass it to their own Talk, which drops an
 * empty line.
 */
#pragma once

#include <string>

namespace engine {
class RandomGenerator;
}

namespace game {

// The text commentator's lines: each moment has its templates, picked by a uniform index. An empty
// line means the pick said nothing.
class MatchCommentary {
public:
    using Rng = engine::RandomGenerator;

    // The simulation hands in the same generator that decides its attacks and fouls, so a line
    // that draws from it shifts the draws that follow.
    static std::string Opening(Rng& rng);
    static std::string Possession(Rng& rng, const std::string& team);
    static std::string HalfTime(Rng& rng);
    static std::string Winner(Rng& rng, const std::string& team);
    static std::string Draw(Rng& rng);
    static std::string Corner(Rng& rng, const std::string& attacker, const std::string& defender);
    static std::string Offside(Rng& rng, const std::string& attacker, const std::string& defender);
    static std::string Miss(Rng& rng, const std::string& attacker, const std::string& defender,
                            bool team1Attacks);
    // The shows pass keeperScored as true when the shooter number is above 9.
    static std::string Goal(Rng& rng, const std::string& scorer, bool keeperScored);
    static std::string Substitution(Rng& rng, const std::string& entering, const std::string& exiting);
    static std::string Yellow(Rng& rng, const std::string& player);
    static std::string Red(Rng& rng, const std::string& player);
    static std::string Injury(Rng& rng, const std::string& player);
    static std::string FreekickAwarded(Rng& rng, const std::string& team);
    static std::string PenaltyAwarded(Rng& rng, const std::string& team);
    static std::string FreekickMissed(Rng& rng);
    static std::string PenaltyMissed(Rng& rng);
};

}  // namespace game
