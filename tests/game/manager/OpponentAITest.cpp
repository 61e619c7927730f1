#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/manager/OpponentAI.h"
#include "tests/game/squad/SquadFixture.h"

namespace game {
namespace {

// The opponent's list in a match that has kicked off, with its manager.
class OpponentManager : public test::SquadFixture {
protected:
    OpponentManager() {
        opponent = &Squad();
        engine::Transform& canvas = UiKit::Canvas("Canvas", 10)->transform();
        list = FormationBuilder::Build(canvas, "Opponent", false);
        match = engine::GameObject::Create("Match")->AddComponent<KickedOffMatch>();
        list->managerModeCont = match;
        list->SetStartFormation(*opponent);
        ai = engine::GameObject::Create("OpponentAI")->AddComponent<OpponentAI>();
        ai->opponentFormation = list;
        ai->managerModeCont = match;
        ai->InitTeamCont(*opponent);
        eng.Step(1);
    }
    int ShirtAt(int slot) const { return opponent->shootersList[static_cast<size_t>(slot)]->num; }

    TeamController* opponent = nullptr;
    Formation* list = nullptr;
    OpponentAI* ai = nullptr;
};

TEST_F(OpponentManager, AnInjuredFootballerMakesWayForOneOfHisPositionWhileAnyIsLeft) {
    // Midfielders in slots 4 to 7; the bench's midfielders sit in 12 and 13.
    for (int starter : {4, 5, 6}) ai->SubThisPlayer(starter);
    const auto subs = Events("mm_sub");
    ASSERT_EQ(subs.size(), 3u);
    EXPECT_EQ(subs[0]["team"], 2);  // the player is team 1 here
    // The first two came from the midfield bench, the third from what was left.
    for (int i = 0; i < 2; ++i) {
        const int on = subs[static_cast<size_t>(i)]["on"];
        EXPECT_TRUE(on == 14 || on == 15) << on;  // numbers of slots 12 and 13
    }
    const int third = subs[2]["on"];
    EXPECT_TRUE(third == 12 || third == 13 || third == 16 || third == 17) << third;
    EXPECT_EQ(ai->bench.subsCount, 3);
    EXPECT_EQ(list->subsCount, 3);
}

TEST_F(OpponentManager, FiveSubstitutionsAtMostAndNobodyComesOnTwice) {
    for (int i = 0; i < 9; ++i) ai->SubThisPlayer(i % 10);
    EXPECT_EQ(ai->bench.subsCount, 5);
    const auto subs = Events("mm_sub");
    ASSERT_EQ(subs.size(), 5u);
    std::vector<int> cameOn;
    for (const auto& s : subs) {
        const int on = s["on"];
        EXPECT_EQ(std::count(cameOn.begin(), cameOn.end(), on), 0) << on;
        cameOn.push_back(on);
        // A footballer taken off never comes back on.
        for (const auto& later : subs) EXPECT_NE(later["on"], s["off"]);
    }
    // The bench is locked at five, without a message to the player.
    EXPECT_TRUE(FormationFootballer::SameColor(list->KeeperRow(1)->Background(), list->subsNeverPlayedColor));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(OpponentManager, DrawnMinutesChangeTwoTimesInThreeAndNeverTheSameSlotTwice) {
    engine::Random::InitState(5);
    int made = 0;
    for (int minute = 0; minute < 30 && ai->bench.BudgetLeft(); ++minute) {
        const int before = ai->bench.subsCount;
        ai->ChangeRandomPlayers();
        made += ai->bench.subsCount - before;
    }
    EXPECT_EQ(made, 5);
    std::vector<int> changed = ai->bench.changedPlayers;
    std::sort(changed.begin(), changed.end());
    EXPECT_EQ(std::unique(changed.begin(), changed.end()), changed.end());
    for (int slot : changed) EXPECT_LE(slot, 10);
}

TEST_F(OpponentManager, ATiredFootballerIsReplacedOneTimeInThreeAFewSecondsLater) {
    ShooterController& tired = *opponent->shootersList[8];
    int scheduled = 0;
    for (int seed = 1; seed <= 300; ++seed) {
        engine::Random::InitState(static_cast<std::uint64_t>(seed));
        ai->SubThisPlayerWSC(tired);
        if (ai->IsInvoking(&OpponentAI::ChangePlayerLate)) {
            ++scheduled;
            ai->CancelInvoke(&OpponentAI::ChangePlayerLate);
        }
    }
    EXPECT_NEAR(scheduled / 300.0, 1.0 / 3.0, 0.08);
    // Through the list: the bar turns red, and the change follows 3 to 7 seconds of match time later.
    for (int seed = 1;; ++seed) {
        engine::Random::InitState(static_cast<std::uint64_t>(seed));
        tired.tiredValue = 0.1f;
        list->Row(8)->tiredPlayerChanged = false;
        list->ShowTired();
        if (ai->IsInvoking(&OpponentAI::ChangePlayerLate)) break;
        ASSERT_LT(seed, 100);
    }
    eng.Step(170);  // under 3 s at 60 frames a second
    EXPECT_EQ(ShirtAt(8), 10);
    eng.Step(300);
    EXPECT_NE(ShirtAt(8), 10);
    EXPECT_EQ(Events("mm_sub").size(), 1u);
    // He sits on the bench now: tired or not, nobody replaces him again.
    list->ShowTired();
    EXPECT_FALSE(ai->IsInvoking(&OpponentAI::ChangePlayerLate));
}

TEST_F(OpponentManager, ASentOffFootballerIsNeitherReplacedNorCountedAndThePlayerIsToldNothing) {
    for (int slot = 0; slot <= 9; ++slot)
        opponent->shootersList[static_cast<size_t>(slot)]->isRedCard = slot != 4;
    ai->SubThisPlayer(2);
    for (int minute = 0; minute < 20; ++minute) ai->ChangeRandomPlayers();
    EXPECT_TRUE(Messages().empty());
    // Only the one still on the pitch, and the bench swap of slot 10, were ever changed.
    for (int slot : ai->bench.changedPlayers) EXPECT_TRUE(slot == 4 || slot == 10) << slot;
    // Every change counted was made: a substitution, or the bench swap that uses one too.
    const auto benchSwaps = std::count(ai->bench.changedPlayers.begin(), ai->bench.changedPlayers.end(), 10);
    EXPECT_EQ(ai->bench.subsCount,
              static_cast<int>(Events("mm_sub").size() + static_cast<size_t>(benchSwaps)));
}

TEST_F(OpponentManager, NothingChangesOnceTheMatchIsOver) {
    match->over = true;
    ai->SubThisPlayer(3);
    EXPECT_TRUE(Events("mm_sub").empty());
}

}  // namespace
}  // namespace game
