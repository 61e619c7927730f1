#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/CrowdRenderer.h"
#include "game/pitch/Stadium.h"

namespace game::test {
namespace {

struct Built {
    std::vector<engine::CrowdMember> home, away;
    bool hasAway = false;
    int nextDraw = 0;  // the match's stream just after the build
};

Built BuildWith(const Stadium::Options& options, std::uint64_t seed) {
    engine::Engine eng{engine::EngineSettings{.headless = true, .seed = seed, .seeded = true}};
    const Stadium::Parts parts = Stadium::Build(options);
    Built built;
    built.home = parts.homeEnd->members;
    built.hasAway = parts.awayEnd != nullptr;
    if (parts.awayEnd) built.away = parts.awayEnd->members;
    built.nextDraw = engine::Random::Range(0, 1 << 30);
    return built;
}

// Seeded runs replay only if the stadium takes the same draws from the match's stream however it
// dresses its stands; and the fans must not depend on that stream, or a replay would change them.
TEST(Stadium, DressingTheStandsNeitherMovesNorFollowsTheMatchStream) {
    engine::Log::SetQuiet(true);
    Stadium::Options full;
    Stadium::Options sparse = full;
    sparse.crowdShare = 0.2f;
    Stadium::Options training = full;
    training.trainingGround = true;
    const Built a = BuildWith(full, 3), b = BuildWith(sparse, 3), c = BuildWith(training, 3), d = BuildWith(full, 4);
    EXPECT_EQ(a.nextDraw, b.nextDraw);
    EXPECT_EQ(a.nextDraw, c.nextDraw);
    ASSERT_EQ(a.home.size(), d.home.size());
    for (size_t i = 0; i < a.home.size(); ++i) ASSERT_EQ(a.home[i].position, d.home[i].position) << i;

    // The share is of the seats: a full stadium holds thousands, a sparse one a fifth as many.
    EXPECT_GT(a.home.size() + a.away.size(), 5000u);
    EXPECT_NEAR(static_cast<float>(b.home.size()) / static_cast<float>(a.home.size()), 0.2f / 0.92f, 0.04f);
    // The training ground is a club's: one small stand of the home side's supporters.
    EXPECT_FALSE(c.hasAway);
    EXPECT_GT(c.home.size(), 100u);
    EXPECT_LT(c.home.size(), a.home.size() / 8);
    engine::Log::SetQuiet(false);
}

}  // namespace
}  // namespace game::test
