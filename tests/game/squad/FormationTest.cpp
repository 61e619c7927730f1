#include <algorithm>

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/squad/LineupRules.h"
#include "game/squad/MainListFormationDrag.h"
#include "game/ui/UiProgressBar.h"
#include "tests/game/squad/SquadFixture.h"

namespace game {
namespace {

using test::SquadFixture;

class Lineups : public SquadFixture {
protected:
    FormationFootballer& PanelRow(int slot) const { return *panelList->Row(slot); }
    FormationFootballer& MainRow(int slot) const { return *mainList->Row(slot); }
    static std::string Text(const engine::Ref<engine::Text>& t) { return t ? t->text() : "?"; }
};

TEST_F(Lineups, AFootballerPlaysAndCountsWithTheStrengthOfThePositionHeIsPut) {
    BuildScreen(false);
    OpenPanel();
    ShooterController& defender = *team->shootersList[0];  // number 2, a defender in a defender's slot
    ShooterController& forward = *team->shootersList[8];   // number 10, a forward up front
    EXPECT_EQ(defender.overall, 80);
    // Tap the defender, then the forward (on the board): each now plays the other's position, at
    // its strength. The first tap shows on the list and on the board.
    Tap("TacticsListRow0");
    EXPECT_TRUE(panelList->shooterSelections[0]->activeSelf());
    EXPECT_TRUE(tactics->Button(1)->selectedO->activeSelf());
    Tap(BoardButton(8));
    EXPECT_FALSE(tactics->Button(1)->selectedO->activeSelf());
    EXPECT_EQ(ShirtAt(8), 2);
    EXPECT_EQ(Text(PanelRow(8).positionFootballer), "F");
    EXPECT_EQ(defender.overall, defender.posPowers[2]);
    EXPECT_EQ(Text(PanelRow(8).overallFootballer), std::to_string(defender.posPowers[2]));
    EXPECT_EQ(Text(PanelRow(0).positionFootballer), "D");
    EXPECT_EQ(forward.overall, forward.posPowers[0]);
    // Back to the bench he is a defender again.
    Tap("TacticsListRow8");
    Tap("TacticsListRow10");
    EXPECT_EQ(ShirtAt(10), 2);
    EXPECT_EQ(Text(PanelRow(10).positionFootballer), "D");
    EXPECT_EQ(defender.overall, defender.posPowers[0]);
    // A red card shows a strength of 0 without touching the footballer's own.
    forward.isRedCard = true;
    panelList->CardShowed(0, 1);
    EXPECT_EQ(Text(PanelRow(0).overallFootballer), "0");
    EXPECT_EQ(forward.overall, forward.posPowers[0]);
    // The tiredness bar turns red below 0.2.
    for (const auto& [tired, red] : {std::pair{0.5f, false}, {0.2f, false}, {0.19f, true}}) {
        team->shootersList[5]->tiredValue = tired;
        panelList->ShowTired();
        EXPECT_TRUE(FormationFootballer::SameColor(
            PanelRow(5).tiredSl->FillColor(),
            red ? FormationFootballer::kTiredRed : FormationFootballer::kGreen))
            << tired;
    }
    // The keeper in goal is shooter number 10 to the match: his own row shows his card.
    team->keepersList[0]->isYellowCard = true;
    panelList->CardShowed(10, 0);
    EXPECT_TRUE(FormationFootballer::SameColor(panelList->KeeperRow(0)->nameFootballer->color(),
                                               FormationFootballer::kYellow));
    EXPECT_TRUE(FormationFootballer::SameColor(PanelRow(10).nameFootballer->color(), UiKit::kWhite));
}

TEST_F(Lineups, RefusedChoicesSayWhyAndLeaveTheLineUpAsItWas) {
    BuildScreen();
    const std::vector<int> before = Shirts();
    // The same row twice swaps it with itself.
    Tap("MainRow3");
    Tap("MainRow3");
    EXPECT_EQ(mainList->prevSelectionNum, -1);
    // An outfield footballer dragged onto the keeper.
    Drag("MainRow4", "MainKeeper0");
    // A keeper tapped, then an outfield footballer.
    Tap("MainKeeper1");
    Tap("MainRow6");
    // A sent-off starter and a substitute, in either order.
    team->shootersList[2]->isRedCard = true;
    Tap("MainRow2");
    Tap("MainRow12");
    Tap("MainRow13");
    Tap("MainRow2");
    // A drag that ends on no row at all: the row goes back where it was.
    const engine::Vector2 home = mainList->Row(5)->GetComponent<engine::RectTransform>()->anchoredPosition();
    engine::Canvas::ForceUpdateCanvases();
    DragPoints(CenterOf("MainRow5"), {1000, 360});
    EXPECT_EQ(mainList->Row(5)->GetComponent<engine::RectTransform>()->anchoredPosition(), home);

    EXPECT_EQ(Shirts(), before);
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{LineupRules::kKeeperRefusal, LineupRules::kKeeperRefusal,
                                        LineupRules::kRedCardRefusal, LineupRules::kRedCardRefusal}));
    EXPECT_EQ(mainList->prevSelectionNum, -1);
    EXPECT_FALSE(mainList->anyKeeperSelected);
    EXPECT_TRUE(Events("mm_sub").empty());
    // A sent-off footballer may still change places with another starter.
    Tap("MainRow2");
    Tap("MainRow7");
    EXPECT_EQ(ShirtAt(7), 4);
}

TEST_F(Lineups, AfterKickOffASwapWithTheBenchIsASubstitutionAndTheFifthLocksTheBench) {
    BuildScreen();
    // By drag and by taps, both lists count every substitution.
    Drag("MainRow10", "MainRow0");
    EXPECT_EQ(ShirtAt(0), 12);
    EXPECT_EQ(mainList->subsCount, 1);
    EXPECT_EQ(panelList->subsCount, 1);
    EXPECT_TRUE(mainList->Row(10)->GetComponent<MainListFormationDrag>()->exited);
    EXPECT_FALSE(MainRow(10).Tappable());
    EXPECT_FALSE(PanelRow(10).Tappable());
    EXPECT_TRUE(tactics->Button(12)->exited);
    EXPECT_TRUE(
        FormationFootballer::SameColor(MainRow(10).nameFootballer->color(), FormationFootballer::kGrey));
    EXPECT_TRUE(team->shootersList[0]->isPlaying);
    EXPECT_FALSE(team->shootersList[10]->isPlaying);
    // The footballer who went off can be neither dragged back nor dropped on.
    Drag("MainRow10", "MainRow1");
    Drag("MainRow2", "MainRow10");
    EXPECT_EQ(ShirtAt(10), 2);
    EXPECT_EQ(mainList->subsCount, 1);

    team->shootersList[3]->isInjury = true;
    for (const auto& [starter, bench] : {std::pair{3, 11}, {4, 12}, {5, 13}, {6, 14}}) {
        Tap("MainRow" + std::to_string(starter));
        Tap("MainRow" + std::to_string(bench));
    }
    EXPECT_EQ(mainList->subsCount, 5);
    // An injured footballer who went off keeps his green name.
    EXPECT_TRUE(
        FormationFootballer::SameColor(MainRow(11).nameFootballer->color(), FormationFootballer::kGreen));
    const auto subs = Events("mm_sub");
    ASSERT_EQ(subs.size(), 5u);
    EXPECT_EQ(subs[0]["team"], 1);  // the player is team 1 here
    EXPECT_EQ(subs[0]["on"], 12);
    EXPECT_EQ(subs[0]["off"], 2);
    EXPECT_EQ(subs[4]["count"], 5);
    EXPECT_EQ(match->subs.size(), 5u);
    EXPECT_EQ(Messages(), std::vector<std::string>{LineupRules::kLimitReached});
    // The one who never came on and the reserve keeper are locked in their own colour.
    for (Formation* list : {mainList, panelList}) {
        EXPECT_TRUE(FormationFootballer::SameColor(list->Row(15)->Background(), list->subsNeverPlayedColor));
        EXPECT_TRUE(
            FormationFootballer::SameColor(list->KeeperRow(1)->Background(), list->subsNeverPlayedColor));
        EXPECT_TRUE(FormationFootballer::SameColor(list->Row(12)->Background(), list->subsExitedColor));
        EXPECT_FALSE(list->Row(15)->Tappable());
    }
    EXPECT_TRUE(tactics->Button(17)->exited);
    EXPECT_TRUE(tactics->Button(11)->exited);
}

TEST_F(Lineups, BeforeKickOffEverySwapIsFreeAndCountsNothing) {
    BuildScreen();
    match->started = false;
    for (int i = 0; i < 7; ++i) {
        Tap("MainRow" + std::to_string(i));
        Tap("MainRow" + std::to_string(10 + i % 6));
    }
    EXPECT_EQ(mainList->subsCount, 0);
    EXPECT_TRUE(Events("mm_sub").empty());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(Lineups, NoRunOfTapsAndDragsLeavesAFootballerTwiceOrMissing) {
    BuildScreen();
    engine::Random::InitState(11);
    std::vector<int> sorted = Shirts();
    std::sort(sorted.begin(), sorted.end());
    const std::vector<std::string> lists = {"Main", "TacticsList"};
    for (int step = 0; step < 120; ++step) {
        if (step == 40) OpenPanel();
        if (step == 80) tactics->TacticExitButton();
        const int kind = engine::Random::Range(0, 4);
        const std::string list = step >= 40 && step < 80 ? "TacticsList" : "Main";
        auto rowName = [&list](int n) {
            return n < 16 ? list + "Row" + std::to_string(n) : list + "Keeper" + std::to_string(n - 16);
        };
        const int a = engine::Random::Range(0, 18), b = engine::Random::Range(0, 18);
        engine::Canvas::ForceUpdateCanvases();
        if (kind == 0) {
            DragPoints(CenterOf(rowName(a)), CenterOf(rowName(b)));
        } else if (kind == 1 && step >= 40 && step < 80) {
            const int ba = engine::Random::Range(0, 18), bb = engine::Random::Range(0, 18);
            DragPoints(CenterOf("TacticsButton" + std::to_string(ba)),
                       CenterOf("TacticsButton" + std::to_string(bb)));
        } else {
            engine::UiTest::Click(rowName(a));
            eng.Step(3);
        }
        std::vector<int> now = Shirts();
        std::sort(now.begin(), now.end());
        ASSERT_EQ(now, sorted) << "step " << step;
        ASSERT_LE(mainList->subsCount, LineupRules::kSubLimit) << "step " << step;
    }
}

}  // namespace
}  // namespace game
