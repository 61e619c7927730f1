/*
 * Turns a list of seats into a drawn crowd. Each fan's place, build, shirt and variation come from
 * a generator seeded by the caller, so the same seed, seats and share give the same crowd.
 * SpendMatchDraws makes no fans: it takes numbers from the shared engine::Random stream and drops
 * them. Fill never touches that stream, and the crowds it makes share one atlas.
 */
#include "game/pitch/StadiumCrowd.h"

#include <algorithm>
#include <array>

#include "engine/core/Random.h"
#include "engine/render/ArenaBuilder.h"
#include "engine/render/CrowdRenderer.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/Texture.h"
#include "game/core/PitchGeometry.h"

namespace game {

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

engine::CrowdRenderer* StadiumCrowd::Fill(const char* name, const std::vector<Vector3>& seats, float share,
                                          const Support& support, std::uint64_t seed, engine::Transform& parent) {
    engine::CrowdRenderer* renderer = engine::ArenaBuilder::Crowd(name, Atlas(), kAtlasColumns, 0.35f, &parent);
    engine::RandomGenerator random(seed);
    const auto unit = [&random] { return random.RangeFloat(0.0f, 1.0f); };
    for (const Vector3& seat : seats) {
        // An empty seat uses up one draw and a taken one several more, so changing the share
        // alters the look of later fans as well as their number.
        if (unit() >= share) continue;
        engine::CrowdMember m;
        m.position = seat + Vector3(random.RangeFloat(-0.12f, 0.12f), -0.1f, random.RangeFloat(-0.1f, 0.1f));
        // Grown-ups of every build, and now and then a child.
        const float scale = unit() < 0.07f ? random.RangeFloat(0.68f, 0.8f) : random.RangeFloat(0.9f, 1.12f);
        m.size = Vector2(0.55f * random.RangeFloat(0.9f, 1.15f), 0.85f) * scale;
        const float pick = unit();
        // Of 100 fans about 72 wear the team's colour, 12 the other side's and 16 dark grey; a
        // pick of 0.8 gives the other side's.
        const Vector4 shirt = pick < 0.72f ? support.team : pick < 0.84f ? support.other : Vector4(0.2f, 0.2f, 0.22f, 1.0f);
        m.color = shirt * Vector4(Vector3(random.RangeFloat(0.78f, 1.0f)), 1.0f);
        m.variation = unit();
        renderer->members.push_back(m);
    }
    renderer->MarkChanged();
    return renderer;
}

void StadiumCrowd::SpendMatchDraws(int fans) {
    // The first stadium's four stands, with its spacing: the seats it chose among.
    struct Stand {
        float length;
        int tiers;
    };
    constexpr float kSides = 2.0f * PitchGeometry::kGoalLineZ + 2.0f;
    const std::array<std::array<Stand, 2>, 2> crowds = {{{{{88.0f, 14}, {kSides, 12}}}, {{{kSides, 12}, {88.0f, 8}}}}};
    for (const auto& stands : crowds) {
        int seats = 0;
        for (const Stand& stand : stands) {
            int perTier = 0;
            for (float along = 0.6f; along < stand.length - 0.6f; along += 0.62f) ++perTier;
            seats += perTier * stand.tiers;
        }
        // Seven calls for each fan, in this order; with 2600 fans each crowd goes round at most
        // 1300 times. Adding or dropping a call would shift every later draw of the match.
        for (int i = std::min(seats, fans / 2); i > 0; --i) {
            engine::Random::Range(0, seats);
            engine::Random::Range(-0.2f, 0.2f);
            engine::Random::Range(-0.1f, 0.1f);
            engine::Random::Range(0.9f, 1.1f);
            engine::Random::value();
            engine::Random::Range(0.8f, 1.0f);
            engine::Random::value();
        }
    }
}

std::shared_ptr<engine::Texture> StadiumCrowd::Atlas() {
    static std::shared_ptr<engine::Texture> atlas = engine::ProceduralTextures::CrowdAtlas(kAtlasColumns, 32, 64);
    return atlas;
}

}  // namespace game
