#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/MathTypes.h"

namespace engine {
class CrowdRenderer;
class Texture;
class Transform;
}  // namespace engine

namespace game {

// The fans on a stadium's seats. Their look comes from a generator of their own, so that dressing
// the stands never moves the match's random stream; `SpendMatchDraws` keeps that stream where the
// first stadiums, which drew their fans from it, left it, so seeded runs replay as they always have.
class StadiumCrowd {
public:
    struct Support {
        engine::Vector4 team;   // most of them wear it
        engine::Vector4 other;  // a few neutrals in the other side's colours
    };

    // A renderer under `parent` with a fan on `share` of the seats.
    static engine::CrowdRenderer* Fill(const char* name, const std::vector<engine::Vector3>& seats, float share,
                                       const Support& support, std::uint64_t seed, engine::Transform& parent);

    // The draws the first stadium took from the match's stream for `fans` fans in its two crowds.
    static void SpendMatchDraws(int fans);

    static std::shared_ptr<engine::Texture> Atlas();
    static constexpr int kAtlasColumns = 8;
};

}  // namespace game
