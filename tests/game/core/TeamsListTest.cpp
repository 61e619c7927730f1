#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/FlagDesign.h"
#include "game/core/TeamsList.h"

namespace game {
namespace {

TEST(TeamsList, EveryScenesListSharesTheRunsRecords) {
    ASSERT_TRUE(TeamsList::LoadError().empty()) << TeamsList::LoadError();
    std::vector<std::shared_ptr<TeamsScriptable>> firstScene;
    {
        engine::Engine eng(engine::EngineSettings{.headless = true, .seed = 1, .seeded = true});
        auto* list = engine::GameObject::Create("Teams")->AddComponent<TeamsList>();
        eng.Step();
        ASSERT_EQ(list->teams.size(), 37u);
        list->teams[12]->groupScores = {3, 2, 1, 0, 5, 1, 4, 7};
        list->teams[30]->groupOppos[0] = 0;
        firstScene = list->teams;
    }
    // A later scene sees what the tournament wrote, until a new career clears the tables.
    engine::Engine eng(engine::EngineSettings{.headless = true, .seed = 1, .seeded = true});
    auto* list = engine::GameObject::Create("Teams")->AddComponent<TeamsList>();
    eng.Step();
    ASSERT_EQ(list->teams.size(), 37u);
    EXPECT_EQ(list->teams[12], firstScene[12]);
    EXPECT_EQ(list->teams[12]->groupScores[7], 7);
    list->ResetScores();
    for (const auto& team : list->teams) EXPECT_EQ(team->groupScores, std::vector<int>(8, 0));
    EXPECT_EQ(list->teams[30]->groupOppos[0], 0);  // only the tables are cleared
}

TEST(TeamsFlag, PatternsPaintTheirColoursWhereExpected) {
    const engine::Vector4 a{1, 0, 0, 1}, b{0, 1, 0, 1}, c{0, 0, 1, 1};
    using P = FlagDesign::Pattern;
    struct Case {
        P pattern;
        std::vector<engine::Vector4> colors;
        float u, v;
        engine::Vector4 expected;
    };
    const Case cases[] = {
        {P::HorizontalStripes, {a, b, c}, 0.5f, 0.1f, a},
        {P::HorizontalStripes, {a, b, c}, 0.5f, 0.5f, b},
        {P::HorizontalStripes, {a, b, c}, 0.5f, 1.0f, c},
        {P::VerticalStripes, {a, b}, 0.2f, 0.5f, a},
        {P::VerticalStripes, {a, b}, 0.9f, 0.5f, b},
        {P::Cross, {a, b}, 0.4f, 0.5f, b},
        {P::Cross, {a, b}, 0.9f, 0.1f, a},
        {P::Cross, {a, b, c}, 0.4f, 0.5f, c},
        {P::Disc, {a, b}, 0.5f, 0.5f, b},
        {P::Disc, {a, b}, 0.05f, 0.05f, a},
        {P::Disc, {a, b, c}, 0.5f, 0.5f, c},
        {P::Diagonal, {a, b}, 0.1f, 0.1f, a},
        {P::Diagonal, {a, b}, 0.9f, 0.9f, b},
        {P::Diagonal, {a, b, c}, 0.5f, 0.5f, b},
        {P::Diagonal, {a, b, c}, 0.95f, 0.95f, c},
    };
    for (const Case& k : cases) {
        const FlagDesign flag{k.pattern, k.colors};
        EXPECT_EQ(flag.ColorAt(k.u, k.v), k.expected)
            << FlagDesign::PatternName(k.pattern) << " " << k.colors.size() << " colours at " << k.u << ","
            << k.v;
    }
    EXPECT_EQ(FlagDesign{}.ColorAt(0.5f, 0.5f), engine::Vector4(1, 1, 1, 1));  // no colours: blank
    for (const P p : {P::HorizontalStripes, P::VerticalStripes, P::Cross, P::Disc, P::Diagonal}) {
        EXPECT_EQ(FlagDesign::PatternFromName(FlagDesign::PatternName(p)), p);
    }
}

}  // namespace
}  // namespace game
