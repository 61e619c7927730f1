/*
 * Checks the shoot-out rule first on its own and then through the score table. The first test
 * replays written kick strings through ShootoutRule::Decide and compares both the kick that ended
 * the shoot-out and its outcome. The fixture builds a table from bare images and texts linked to a
 * match, and its tests feed single kicks in through GiveColourstoBalls. What comes out is read
 * from the icon colours, the visible rows, the score texts and the match's finished flag.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/penalty/MatchScript.h"
#include "game/penalty/ScoreManager.h"

namespace game::test {
namespace {

using Outcome = ScoreManager::Outcome;

struct Decided {
    int kick = 0;  // 1-based kick after which the shoot-out ended, 0 when it did not
    Outcome outcome = Outcome::PlayOn;
};

// Kicks alternate from the side that starts; 'G' a goal, 'M' a miss.
Decided Play(const std::string& kicks, bool playerFirst) {
    // t1 counts the player's goals and t2 the opponent's, whoever kicks first.
    int t1 = 0, t2 = 0;
    for (size_t i = 0; i < kicks.size(); ++i) {
        // With the opponent starting, kick 0 gives true == false, so it is theirs, and kick 1
        // gives false == false, so it is the player's.
        const bool playerKicks = (i % 2 == 0) == playerFirst;
        if (kicks[i] == 'G') (playerKicks ? t1 : t2) += 1;
        // Decide gets the number of kicks taken so far, this one included. The loop stops at the
        // first decision, so an expected kick of 9 also proves that the eight before it left the
        // shoot-out open.
        const Outcome o = ShootoutRule::Decide(static_cast<int>(i) + 1, t1, t2, playerFirst);
        if (o != Outcome::PlayOn) return {static_cast<int>(i) + 1, o};
    }
    return {};
}

TEST(ShootoutDecision, FullSequences) {
    struct Case {
        const char* name;
        std::string kicks;
        bool playerFirst;
        int kick;
        Outcome outcome;
    };
    // "GGGMGMMG" gives the player G, G, G, M and the opponent G, M, M, G, so 3:2 after eight. A
    // ninth goal makes it 4:2 with one opposing kick left, which is decided. In the first case 3:0
    // after six leaves the opponent two kicks, one too few, while after five they still have
    // three, so the last case plays on. The split literals join into one string.
    const Case cases[] = {
        {"3:0 after six kicks", "GMGMGM", true, 6, Outcome::Won},
        {"3:2 then a ninth goal",
         "GGGMGMMG"
         "G",
         true, 9, Outcome::Won},
        {"3:2, ninth missed, tenth missed",
         "GGGMGMMG"
         "MM",
         true, 10, Outcome::Won},
        {"3:2, ninth missed, tenth scored: sudden death",
         "GGGMGMMG"
         "MG",
         true, 0, Outcome::PlayOn},
        {"5:5 then the eleventh decides nothing",
         "GGGGGGGGGG"
         "G",
         true, 0, Outcome::PlayOn},
        {"5:5 then 6:5",
         "GGGGGGGGGG"
         "GM",
         true, 12, Outcome::Won},
        {"5:5 then 5:6",
         "GGGGGGGGGG"
         "MG",
         true, 12, Outcome::Lost},
        {"5:5 then 6:6 plays on",
         "GGGGGGGGGG"
         "GG",
         true, 0, Outcome::PlayOn},
        {"opponent first, 3:0 to them", "GMGMGM", false, 6, Outcome::Lost},
        {"opponent first, they miss three and the player scores three", "MGMGMG", false, 6, Outcome::Won},
        {"opponent first, 4:4 then player misses the tenth",
         "GGGGGGGG"
         "GM",
         false, 10, Outcome::Lost},
        {"nothing is out of reach before six kicks", "GMGMG", true, 0, Outcome::PlayOn},
    };
    for (const Case& c : cases) {
        const Decided d = Play(c.kicks, c.playerFirst);
        EXPECT_EQ(d.kick, c.kick) << c.name;
        EXPECT_EQ(d.outcome, c.outcome) << c.name;
    }
}

// A table with its icon rows and score texts, and a flow to tell.
class ShootoutTable : public ::testing::Test {
protected:
    ShootoutTable() {
        engine::GameObject* root = engine::GameObject::Create("Penalties");
        match = root->AddComponent<MatchScript>();
        table = root->AddComponent<ScoreManager>();
        table->matchScript = match;
        for (ScoreManager::IconRow* row :
             {&table->t1GoalIcon, &table->t2GoalIcon, &table->t1GoalIconAway, &table->t2GoalIconAway}) {
            // The reference matters: it fills the table's own slots. Each icon sits on its own
            // object because the tests ask whether that object is active.
            for (auto& icon : *row)
                icon = engine::GameObject::Create("Icon", &root->transform())->AddComponent<engine::Image>();
        }
        table->team1ScoreText = root->AddComponent<engine::Text>();
        table->team2ScoreText =
            engine::GameObject::Create("Second", &root->transform())->AddComponent<engine::Text>();
    }
    // As a member, the engine is built before the constructor body creates objects in it.
    engine::Engine eng{engine::EngineSettings{.headless = true, .seed = 1, .seeded = true}};
    MatchScript* match = nullptr;
    ScoreManager* table = nullptr;
};

// The first argument says whether the kick was a goal, the second whether the player took it. So
// the opponent scores here, then the player misses.
TEST_F(ShootoutTable, TheOpponentFirstSwitchesTheLayoutAndLeadsTheScoreTexts) {
    table->GiveColourstoBalls(true, false);
    table->GiveColourstoBalls(false, true);
    EXPECT_FALSE(table->t1GoalIcon[0]->gameObject().activeSelf());
    EXPECT_FALSE(table->t2GoalIcon[0]->gameObject().activeSelf());
    EXPECT_TRUE(table->t1GoalIconAway[0]->gameObject().activeSelf());
    EXPECT_EQ(table->t2GoalIconAway[0]->color(), table->green);
    EXPECT_EQ(table->t1GoalIconAway[0]->color(), table->red);
    // The icon in the hidden row keeps its white, so only the row on show is coloured.
    EXPECT_EQ(table->t2GoalIcon[0]->color(), (engine::Vector4{1, 1, 1, 1}));
    EXPECT_EQ(table->team1ScoreText->text(), "1");  // the opponent, who kicked first
    EXPECT_EQ(table->team2ScoreText->text(), "0");
}

TEST_F(ShootoutTable, FiveLevelPairsCleanTheRowsAndTheDecisionReachesTheFlow) {
    for (int pair = 0; pair < 5; ++pair) {
        table->GiveColourstoBalls(true, true);
        table->GiveColourstoBalls(true, false);
    }
    // Ten goals make 5:5, and both rows start again at slot 0 with white icons, leaving room for
    // the sudden-death kicks.
    EXPECT_EQ(table->t1IconNum, 0);
    EXPECT_EQ(table->t2IconNum, 0);
    EXPECT_EQ(table->t1GoalIcon[4]->color(), (engine::Vector4{1, 1, 1, 1}));
    EXPECT_FALSE(match->matchFinished);
    table->GiveColourstoBalls(true, true);
    EXPECT_EQ(table->t1GoalIcon[0]->color(), table->green);
    // Kick eleven made it 6:5, and this miss on kick twelve completes the pair, so the table has
    // to tell the match.
    table->GiveColourstoBalls(false, false);
    EXPECT_TRUE(match->matchFinished);
}

}  // namespace
}  // namespace game::test
