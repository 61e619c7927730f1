#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/squad/LineupRules.h"
#include "game/squad/TempoSlider.h"
#include "tests/game/squad/SquadFixture.h"

namespace game {
namespace {

using test::SquadFixture;

class TacticBoard : public SquadFixture {};

TEST_F(TacticBoard, TheBoardStandsInTheFormationsShapeAndFollowsItsButtons) {
    BuildScreen(false);
    OpenPanel();
    for (int f : {1, 4, 8}) {
        Tap("TacticsFormation" + std::to_string(f));
        EXPECT_EQ(team->formationSortNum, f);
        EXPECT_EQ(tactics->currentLineUpT->text(), FormationTable::Label(f));
        const auto shape = *FormationTable::Find(f);
        // The last defender's button stands below the first forward's, on the screen too.
        const float defender = CenterOf(BoardButton(shape.defenders - 1)).y;
        const float forward = CenterOf(BoardButton(9)).y;
        EXPECT_LT(defender, forward) << f;
        EXPECT_LT(CenterOf("TacticsButton0").y, defender) << f;
    }
    Tap("TacticsStyle4");
    EXPECT_EQ(team->playingStyle, 4);
    EXPECT_EQ(tactics->currentPlStyleT->text(), "Everybody come to the defence");
}

TEST_F(TacticBoard, PendingSwapsAreMarkedAndTheirReversalLeavesNoMark) {
    BuildScreen();
    OpenPanel();
    EXPECT_TRUE(tactics->holdChanges);
    EXPECT_FALSE(match->started);
    Drag(BoardButton(12), BoardButton(2));  // number 14 on for number 4
    EXPECT_EQ(ShirtAt(2), 14);
    EXPECT_TRUE(tactics->HasChangeMark(3));
    EXPECT_TRUE(tactics->HasChangeMark(14));
    EXPECT_EQ(mainList->subsCount, 0);
    // A card mark follows its footballer on every swap, pending or not.
    tactics->ShowCardInjuryToPlayer(0, 4);  // button 4: slot 3
    Drag(BoardButton(3), BoardButton(5));
    EXPECT_TRUE(tactics->Button(6)->yellowCardO->activeSelf());
    EXPECT_FALSE(tactics->Button(4)->yellowCardO->activeSelf());
    EXPECT_EQ(tactics->pending.PendingExits(), 1);
    // And back again: nothing pending, no mark.
    Drag(BoardButton(12), BoardButton(2));
    EXPECT_EQ(ShirtAt(2), 4);
    EXPECT_TRUE(tactics->pending.Empty());
    for (int b = 0; b < FormationTable::kButtons; ++b) EXPECT_FALSE(tactics->HasChangeMark(b)) << b;
    tactics->TacticExitButton();
    eng.Step(2);
    EXPECT_TRUE(Events("mm_sub").empty());
    EXPECT_EQ(match->continues, 1);
}

TEST_F(TacticBoard, ClosingMakesThePendingPairsInOrderAndThenTheKeeperChange) {
    BuildScreen();
    OpenPanel();
    Drag(BoardButton(13), BoardButton(7));  // 15 on for 9
    Drag(BoardButton(10), BoardButton(1));  // 12 on for 3
    Drag("TacticsButton11", "TacticsButton0");  // keeper 18 on for 1
    EXPECT_EQ(team->keepersList[0]->num, 18);
    EXPECT_TRUE(Events("mm_sub").empty());
    Tap("TacticsClose");
    const auto subs = Events("mm_sub");
    ASSERT_EQ(subs.size(), 3u);
    const int expected[3][3] = {{15, 9, 1}, {12, 3, 2}, {18, 1, 3}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(subs[i]["on"], expected[i][0]) << i;
        EXPECT_EQ(subs[i]["off"], expected[i][1]) << i;
        EXPECT_EQ(subs[i]["count"], expected[i][2]) << i;
    }
    EXPECT_EQ(subs[2]["keeper"], true);
    ASSERT_EQ(match->subs.size(), 3u);
    EXPECT_EQ(match->subs[2].on, "Keeper 18");
    EXPECT_EQ(mainList->subsCount, 3);
    EXPECT_FALSE(match->tacticOpen);
    EXPECT_FALSE(tactics->IsOpen());
    // The ones who went off are out for good, on both lists and the board.
    EXPECT_TRUE(tactics->Button(11)->exited);
    EXPECT_TRUE(tactics->Button(FormationTable::ButtonOfSlot(13))->exited);
    EXPECT_FALSE(mainList->KeeperRow(1)->Tappable());
    EXPECT_FALSE(mainList->Row(10)->Tappable());
    EXPECT_FALSE(team->keepersList[1]->isPlaying);
    eng.Step(30);
    EXPECT_FALSE(tactics->holdChanges);
}

TEST_F(TacticBoard, ThePendingKeeperChangeCountsTowardTheLimit) {
    BuildScreen();
    // Three substitutions made on the match screen.
    for (const auto& [starter, bench] : {std::pair{0, 10}, {1, 11}, {2, 12}}) {
        Tap("MainRow" + std::to_string(starter));
        Tap("MainRow" + std::to_string(bench));
    }
    ASSERT_EQ(mainList->subsCount, 3);
    OpenPanel();
    Drag(BoardButton(13), BoardButton(5));      // a fourth, pending
    Drag("TacticsButton11", "TacticsButton0");  // and the keeper change
    const std::vector<int> before = Shirts();
    Drag(BoardButton(14), BoardButton(6));  // would be the sixth
    EXPECT_EQ(Shirts(), before);
    EXPECT_EQ(Messages(), std::vector<std::string>{LineupRules::kSubLimitRefusal});
    // The two footballers of the pending pair may still change places.
    Drag(BoardButton(13), BoardButton(5));
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(ShirtAt(5), 7);
    EXPECT_EQ(tactics->pending.PendingExits(), 0);
    // Without the fourth, the keeper change still fits: a fresh fourth is allowed.
    Drag(BoardButton(14), BoardButton(6));
    EXPECT_EQ(ShirtAt(6), 16);
    Tap("TacticsClose");
    EXPECT_EQ(mainList->subsCount, 5);
    EXPECT_EQ(Events("mm_sub").size(), 5u);
}

TEST_F(TacticBoard, TempoSliderStartsFromTheSavedTempoThenThePlayedOneAndShowsItsColour) {
    BuildScreen();
    match->tempo = 0.75f;
    OpenPanel();
    engine::Slider& slider = *tactics->tempoSlider->tempoSli;
    // The first time in a match: the saved tempo (no career here: the slider's own 0.25).
    EXPECT_FLOAT_EQ(slider.value(), 0.25f);
    eng.Step(1);
    const engine::Vector4 quarter = tactics->tempoSlider->fillImg->color();
    EXPECT_FLOAT_EQ(quarter.x, 0.5f);
    EXPECT_FLOAT_EQ(quarter.y, 1.0f);
    Tap("TacticsClose");
    EXPECT_FLOAT_EQ(match->tempo, 0.25f);
    match->tempo = 0.75f;
    OpenPanel();
    EXPECT_FLOAT_EQ(slider.value(), 0.75f);
    eng.Step(1);
    const engine::Vector4 fast = tactics->tempoSlider->fillImg->color();
    EXPECT_FLOAT_EQ(fast.x, 1.0f);
    EXPECT_FLOAT_EQ(fast.y, 0.25f);
}

}  // namespace
}  // namespace game
