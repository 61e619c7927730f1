/*
 * Taps through the panel that picks the penalty and free-kick takers, and checks the choice in the
 * team's taker numbers, the check marks on the rows and the events file. A row number is the
 * footballer's slot in shootersList, with 10 for the keeper in goal. The refused taps come first,
 * against the takers set in the constructor, so a refusal shows as an unchanged number.
 */
#include "engine/ui/Text.h"
#include "game/squad/ShooterSelection.h"
#include "game/squad/ShooterSelectionBuilder.h"
#include "tests/game/squad/SquadFixture.h"

namespace game {
namespace {

class TakerPanel : public test::SquadFixture {
protected:
    TakerPanel() {
        // BuildScreen is not used here, so the team and the event system it would make are made by
        // hand.
        team = &Squad();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        panel = ShooterSelectionBuilder::Build(UiKit::Canvas("Canvas", 10)->transform(), "Takers");
        panel->FindTeamController(*team);
        team->penaltyUserNum = 3;
        team->freekickUserNum = 5;
        eng.Step(1);
        ShooterSelectionBuilder::Open(*panel);
        eng.Step(2);
    }
    bool Checked(const std::vector<engine::Ref<engine::GameObject>>& marks, int row) const {
        return marks[static_cast<size_t>(row)]->activeSelf();
    }
    ShooterSelection* panel = nullptr;
};

TEST_F(TakerPanel, ATappedRowBecomesTheTakerUnlessHeCannotPlay) {
    EXPECT_TRUE(Checked(panel->penaltyCheckBoxes, 3));
    EXPECT_EQ(panel->penaltListNames[10]->text(), "Keeper 1");
    EXPECT_EQ(panel->penaltyListOveralls[4]->text(), "6");  // number 6's penalty skill
    team->shootersList[6]->isInjury = true;
    team->shootersList[7]->isRedCard = true;
    Tap("TakersPenalty6");
    Tap("TakersPenalty7");
    EXPECT_EQ(team->penaltyUserNum, 3);
    EXPECT_TRUE(Checked(panel->penaltyCheckBoxes, 3));
    EXPECT_EQ(Messages(), (std::vector<std::string>{ShooterSelection::kNotAvailable, ShooterSelection::kNotAvailable}));
    // The keeper in goal can take them; his own row again keeps him.
    Tap("TakersPenalty10");
    Tap("TakersPenalty10");
    EXPECT_EQ(team->penaltyUserNum, 10);
    EXPECT_TRUE(Checked(panel->penaltyCheckBoxes, 10));
    EXPECT_FALSE(Checked(panel->penaltyCheckBoxes, 3));

    Tap("TakersFreekickTab");
    EXPECT_EQ(panel->freekickListPower[1]->text(), "11.5");  // number 3: 10 + 1.5
    EXPECT_TRUE(panel->freekickListWall[1]->activeSelf());     // number 3 goes over the wall
    EXPECT_FALSE(panel->freekickListTrivela[1]->activeSelf());
    EXPECT_TRUE(panel->freekickListTrivela[2]->activeSelf());  // number 4 curls with the outside
    // Slot 7 still carries the red card given above, so the free-kick list has to refuse him too.
    Tap("TakersFreekick7");
    EXPECT_EQ(team->freekickUserNum, 5);
    Tap("TakersFreekick0");
    EXPECT_EQ(team->freekickUserNum, 0);
    const auto takers = Events("takers");
    // Three is the number of accepted taps, counting the repeated one on the keeper's row; the
    // refused taps add no event.
    ASSERT_EQ(takers.size(), 3u);
    EXPECT_EQ(takers.back()["penalty"], 10);
    EXPECT_EQ(takers.back()["freekick"], 0);

    // Opened again, the panel shows the tab that was open last.
    Tap("TakersClose");
    ShooterSelectionBuilder::Open(*panel);
    eng.Step(2);
    EXPECT_EQ(panel->selectedTabNum, 1);
    EXPECT_TRUE(panel->freekickList->activeSelf());
    EXPECT_FALSE(panel->penaltyList->activeSelf());
    EXPECT_TRUE(Checked(panel->freekickCheckBoxes, 0));
}

}  // namespace
}  // namespace game
