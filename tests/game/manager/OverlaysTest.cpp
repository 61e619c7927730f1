/*
 * Checks the pieces shown over a match: the event and substitution overlays, the phase overlay,
 * the statistics panel and the timeline chart. Each test builds its piece under one canvas, feeds
 * it values directly or through a FakeMatch, lets the engine run some frames where timing or
 * layout matters, and reads back texts, colours, sizes and positions. The phase overlay also
 * changes the engine's time scale and destroys itself when its time is up, so its tests hold it by
 * a Ref and test that before use. The timeline tests add a fixture with a chart of known width, so
 * that positions can be turned back into minutes.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/FlagDesign.h"
#include "game/manager/GoalsShow.h"
#include "game/manager/HalftimeLoadings.h"
#include "game/manager/SofaArea.h"
#include "game/manager/Statistics.h"
#include "game/manager/SubsShow.h"
#include "game/ui/FlagGraphic.h"
#include "game/ui/UiKit.h"
#include "game/ui/UiProgressBar.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/game/manager/FakeMatch.h"

namespace game::test {
namespace {

using engine::Vector2;

// Three stripes in three colours: the overlay tests check the pattern and the number of colours to
// see that the whole design arrived.
const FlagDesign kTricolour{FlagDesign::Pattern::VerticalStripes,
                            {{0.1f, 0.3f, 0.8f, 1}, {1, 1, 1, 1}, {0.9f, 0.1f, 0.1f, 1}}};

class Overlays : public uitest::UiFixture {
protected:
    Overlays() { canvas = &UiKit::Canvas("Match", 0)->transform(); }
    // A holder of a fixed size in the middle of the screen, for a piece to fill.
    engine::Transform& Area(const std::string& name, Vector2 size) {
        // Both anchors sit on the centre and the offsets are half the size each way, so the holder
        // keeps its size on any screen. A size of 560 x 220 runs from -280 to 280 and from -110 to
        // 110.
        return UiKit::Panel(*canvas, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0, 0, 0}, 0.0f, -size * 0.5f,
                            size * 0.5f)
            ->transform();
    }
    engine::Transform* canvas = nullptr;
};

// --- Event and substitution overlays ---

TEST_F(Overlays, TheEventOverlayNamesTheKindTheSideAndTheFootballer) {
    GoalsShow* show = GoalsShow::Create(Area("Event", {560, 220}));
    EXPECT_FALSE(show->gameObject().activeSelf()) << "the controller shows it";
    const struct {
        int kind;
        const char* title;
    } kinds[] = {{0, "Goal"}, {1, "Yellow Card"}, {2, "Red Card"}, {3, "Injury"}};
    for (const auto& k : kinds) {
        // The name carries the kind's number, so a label left over from the pass before cannot
        // match.
        show->ShowAnEvent(k.kind, kTricolour, "Ravel " + std::to_string(k.kind));
        EXPECT_EQ(show->titleT->text(), k.title);
        EXPECT_EQ(show->footballerT->text(), "Ravel " + std::to_string(k.kind));
        EXPECT_EQ(show->titleImg->color(), show->titleColors[static_cast<size_t>(k.kind)]);
    }
    // The red card's ribbon is red, the yellow card's yellow.
    EXPECT_GT(show->titleColors[2].x, 0.8f);
    EXPECT_LT(show->titleColors[2].y, 0.3f);
    EXPECT_GT(show->titleColors[1].y, 0.8f);
    // An unknown kind names the footballer but keeps the last title.
    show->ShowAnEvent(9, kTricolour, "Kessler");
    EXPECT_EQ(show->titleT->text(), "Injury");
    EXPECT_EQ(show->footballerT->text(), "Kessler");
    EXPECT_EQ(show->teamFlagImg->design.colors.size(), 3u);
}

TEST_F(Overlays, TheSubstitutionOverlaySaysWhoComesOnAndWhoGoesOff) {
    SubsShow* show = SubsShow::Create(Area("Sub", {560, 220}));
    // The footballer coming on is passed before the one going off. Two different names show up a
    // swap.
    show->ShowSub(kTricolour, "ALD", "Ravel", "Kessler");
    EXPECT_EQ(show->teamName->text(), "ALD");
    EXPECT_EQ(show->enterPlayerName->text(), "Ravel");
    EXPECT_EQ(show->exitPlayerName->text(), "Kessler");
    EXPECT_EQ(show->teamIcon->design.pattern, FlagDesign::Pattern::VerticalStripes);
}

// --- The phase overlay ---

TEST_F(Overlays, ThePhaseOverlayHoldsTheGameStillForTwoRealSeconds) {
    FakeMatch* match = engine::GameObject::Create("Match")->AddComponent<FakeMatch>();
    const struct {
        int playMode;  // 0: half time
        const char* text;
        // Running totals, as one match serves all three phases: the free kick row still expects
        // the 1 penalty started in the row before.
        int penalties, freekicks;
    } phases[] = {{0, "Half Time", 0, 0}, {1, "Penalty", 1, 0}, {2, "Freekick", 1, 1}};
    for (const auto& phase : phases) {
        SCOPED_TRACE(phase.text);
        engine::Time::SetTimeScale(8.0f);  // whatever the speed before
        // Held weakly: once its time is up the overlay is destroyed and freed.
        engine::Ref<engine::GameObject> overlay = engine::Instantiate(HalftimeLoadings::Template());
        auto* loading = overlay->GetComponent<HalftimeLoadings>();
        // Half time has no play mode to start, so it takes just a text and no match.
        if (phase.playMode == 0)
            loading->ShowHalftTimeLoading("Half Time");
        else
            loading->PlayModeLoading(match, phase.playMode);
        EXPECT_EQ(loading->halfTimeT->text(), phase.text);
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        // Taken after the overlay has stopped the clock, to be compared with the game time almost
        // two seconds later.
        const float gameTime = engine::Time::time();
        const int started = match->penaltiesStarted + match->freekicksStarted;
        // At 60 frames a second the two seconds are 120 frames. 118 stop just short of them and
        // the next 4 go just past, so the end is pinned down to within a few frames. The overlay
        // must count real time, because game time stands still.
        eng.Step(118);
        EXPECT_TRUE(overlay && !overlay->IsDestroyed());
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        EXPECT_EQ(engine::Time::time(), gameTime) << "no game time passes";
        EXPECT_EQ(match->penaltiesStarted + match->freekicksStarted, started) << "the play mode waits";
        eng.Step(4);
        // Once the object is freed the Ref reads as empty, and before that it is marked as
        // destroyed. Either one means that the overlay has gone. The loading pointer must not be
        // used from here on.
        EXPECT_TRUE(!overlay || overlay->IsDestroyed());
        // The speed goes to 1 and not back to the 8 set before the overlay came.
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_EQ(match->penaltiesStarted, phase.penalties);
        EXPECT_EQ(match->freekicksStarted, phase.freekicks);
    }
}

TEST_F(Overlays, ThePhaseOverlayCanBeRestartedAndOutlivesTheMatchScene) {
    // An empty scene to change to, so that whatever is still there afterwards came through the
    // change.
    engine::SceneManager::Register("Elsewhere", [] {});
    engine::Ref<engine::GameObject> overlay = engine::Instantiate(HalftimeLoadings::Template());
    auto* loading = overlay->GetComponent<HalftimeLoadings>();
    FakeMatch* match = engine::GameObject::Create("Match")->AddComponent<FakeMatch>();
    loading->PlayModeLoading(match, 1);
    eng.Step(90);
    // Starts the two seconds again after 90 frames. 100 frames later 190 have passed in all, more
    // than 120, yet the overlay must still be there with its text unchanged.
    loading->StartTimer();
    eng.Step(100);
    EXPECT_TRUE(overlay && !overlay->IsDestroyed());
    EXPECT_EQ(loading->halfTimeT->text(), "Penalty");
    // The scene changes before the time is up: the match is gone, the overlay stays, and when its
    // time is up the game goes on.
    eng.LoadSceneNow("Elsewhere");
    EXPECT_EQ(engine::GameObject::Find("Match"), nullptr);
    ASSERT_TRUE(overlay && !overlay->IsDestroyed());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // These 30 frames and the 100 before the scene change make 130 since the restart, which is
    // past the two seconds. The match given to PlayModeLoading no longer exists, so the end must
    // not depend on it.
    eng.Step(30);
    EXPECT_TRUE(!overlay || overlay->IsDestroyed());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// --- Statistics ---

TEST_F(Overlays, ThePossessionRowSharesTheWholeMinutesPlayed) {
    Statistics* stats = Statistics::Create(Area("Stats", {360, 460}));
    FakeMatch* match = engine::GameObject::Create("Match")->AddComponent<FakeMatch>();
    stats->managerModeMatch = match;
    const struct {
        // Minutes with the ball are divided by the whole part of the clock plus 0.001, which keeps
        // minute 0 from dividing by zero. The texts cut off the fraction: 5 x 100 / 10.001 is
        // 49.995 and shows as 49, and the other side's 50.005 shows as 50.
        int minutes;
        float timeCount;
        const char *team1, *team2;
    } cases[] = {
        {12, 30.4f, "%39", "%60"},  // 12 x 100 / 30.001
        {0, 0.0f, "%00", "%100"},   // before the first minute
        {0, 0.9f, "%00", "%100"},  {5, 10.2f, "%49", "%50"}, {45, 45.5f, "%99", "%00"},
    };
    for (const auto& c : cases) {
        match->team1HasBallMinutes = c.minutes;
        match->timeCount = c.timeCount;
        stats->ShowStatistic();
        // The values behind the labels add up to 100, but the cut-off texts need not: 39 and 60
        // make 99.
        EXPECT_FLOAT_EQ(stats->team1BallPossession + stats->team2BallPossession, 100.0f) << c.minutes;
        EXPECT_EQ(stats->t1BallPossT->text(), c.team1) << c.minutes;
        EXPECT_EQ(stats->t2BallPossT->text(), c.team2) << c.minutes;
        // The bar takes a share from 0 to 1, not a percentage.
        EXPECT_NEAR(stats->possessionBar->Value(), stats->team1BallPossession / 100.0f, 1e-5f);
    }
}

TEST_F(Overlays, TheStatisticsPanelShowsEveryCountButTheFouls) {
    Statistics* stats = Statistics::Create(Area("Stats", {360, 460}));
    FakeMatch* match = engine::GameObject::Create("Match")->AddComponent<FakeMatch>();
    stats->managerModeMatch = match;
    // Read before the first ShowStatistic, so these are the texts the panel is built with.
    EXPECT_EQ(stats->t1BallPossT->text(), "%00") << "an empty panel before kick-off";
    EXPECT_EQ(stats->t2BallPossT->text(), "%100");
    // The two sides of a row get different numbers, so labels that were swapped between the teams
    // would be caught.
    stats->t1Score = 2, stats->t2Score = 1;
    stats->team1Att = 11, stats->team2Att = 7;
    stats->team1OnTarget = 5, stats->team2OnTarget = 3;
    stats->team1Corners = 4, stats->team2Corners = 6;
    stats->team1Offsides = 1, stats->team2Offsides = 8;
    stats->team1YellowCards = 3, stats->team2YellowCards = 0;
    stats->team1RedCards = 0, stats->team2RedCards = 1;
    // No other count is 77 or 78, so finding either in a text of the scene would mean that the
    // fouls are shown.
    stats->team1Fouls = 77, stats->team2Fouls = 78;
    match->timeCount = 30.4f;
    match->team1HasBallMinutes = 12;
    stats->ShowStatistic();
    const std::pair<const engine::Ref<engine::Text>*, const char*> shown[] = {
        {&stats->t1ScoreT, "2"},      {&stats->t2ScoreT, "1"},      {&stats->t1AttT, "11"},
        {&stats->t2AttT, "7"},        {&stats->t1OnTargetT, "5"},   {&stats->t2OnTargetT, "3"},
        {&stats->t1CornersT, "4"},    {&stats->t2CornersT, "6"},    {&stats->t1OffsideT, "1"},
        {&stats->t2OffsideT, "8"},    {&stats->t1YellowCardT, "3"}, {&stats->t2YellowCardT, "0"},
        {&stats->t1RedCardT, "0"},    {&stats->t2RedCardT, "1"},    {&stats->t1BallPossT, "%39"},
        {&stats->t2BallPossT, "%60"},
    };
    for (const auto& [label, text] : shown) EXPECT_EQ((*label)->text(), text) << (*label)->name();
    for (const engine::Text* text : engine::FindObjectsOfType<engine::Text>()) {
        EXPECT_NE(text->text(), "77");
        EXPECT_NE(text->text(), "78");
    }
    // The icons are looked up by these exact names, so renaming them in the panel breaks this
    // check.
    EXPECT_NE(engine::GameObject::Find("t1IconOnStatistic"), nullptr);
    EXPECT_NE(engine::GameObject::Find("t2IconOnStatistic"), nullptr);
}

// --- The timeline ---

// A chart 900 canvas units between minute 0 and minute 90: ten units a minute.
class Timeline : public Overlays {
protected:
    // A holder 928 wide leaves 900 between the chart's end points. The one frame lets the layout
    // settle before a test measures.
    Timeline() {
        sofa = SofaArea::Create(Area("Chart", {928, 120}), UiKit::kGold, UiKit::kMist);
        eng.Step(1);
    }
    // Every child of an attack panel counts as a bar, so nothing else may be put into those
    // panels.
    int Bars(bool team1) const {
        return (team1 ? sofa->team1AttackPanel : sofa->team2AttackPanel)->transform().childCount();
    }
    int Icons() const { return sofa->middleLine->transform().childCount(); }
    // New pieces are added at the end, so the last child is the newest. The holder must not be
    // empty, or the index would be -1.
    static engine::RectTransform& Last(const engine::Ref<engine::GameObject>& holder) {
        engine::Transform& t = holder->transform();
        return *t.GetChild(t.childCount() - 1)->gameObject().GetComponent<engine::RectTransform>();
    }
    // Where a piece sits on the screen, in canvas units from minute 0.
    float MinuteOf(engine::RectTransform& piece) const {
        // The distance on the screen is divided by the canvas scale to get canvas units, and then
        // by the units per minute, so the result is a minute: 10.2 units give 1.02. This checks
        // the place really drawn, apart from the anchored position.
        const float x = piece.GetWorldRect().center().x - sofa->leftPoint->GetWorldRect().center().x;
        return x / piece.CanvasScale() / sofa->fitXValue;
    }
    SofaArea* sofa = nullptr;
};

TEST_F(Timeline, ABarAMinuteForTheSideThatHadTheBall) {
    EXPECT_FLOAT_EQ(sofa->areaWidth, 900.0f);
    EXPECT_FLOAT_EQ(sofa->fitXValue, 10.0f);
    // The last argument sets the height at 5 units a point: 2 gives a bar 10 high and 8 gives 40.
    // The width is one minute, 10 units.
    sofa->ShowInSofaArea(true, 1.02f, 2.0f);
    sofa->ShowInSofaArea(false, 2.01f, 8.0f);
    eng.Step(1);
    ASSERT_EQ(Bars(true), 1);
    ASSERT_EQ(Bars(false), 1);
    engine::RectTransform& first = Last(sofa->team1AttackPanel);
    EXPECT_EQ(first.sizeDelta(), Vector2(10.0f, 10.0f));
    // Minute 1.02 lies 10.2 units from the left end. Positions count from the middle of the chart,
    // so half its width, 450, comes off.
    EXPECT_FLOAT_EQ(first.anchoredPosition().x, 10.2f - 450.0f);
    EXPECT_NEAR(MinuteOf(first), 1.02f, 0.01f);
    engine::RectTransform& second = Last(sofa->team2AttackPanel);
    EXPECT_EQ(second.sizeDelta(), Vector2(10.0f, 40.0f));
    EXPECT_NEAR(MinuteOf(second), 2.01f, 0.01f);
    // Team 1 above the middle line, team 2 below it.
    const float line = sofa->middleLine->GetComponent<engine::RectTransform>()->GetWorldRect().center().y;
    EXPECT_GE(first.GetWorldRect().yMin(), line - 1.5f);
    EXPECT_LE(second.GetWorldRect().yMax(), line + 1.5f);
    EXPECT_TRUE(!sofa->tempLastTeam);
    // Counts the bars drawn so far for both sides together, which here equals the minute.
    EXPECT_EQ(sofa->lastTimeCount, 2);
}

TEST_F(Timeline, TwoRequestsInAMinuteDrawOneBarUnlessTheChartLagsBehind) {
    // A bar is drawn while the count of bars is below the whole minute. The first request in
    // minute 1 takes the count from 0 to 1, and the second finds 1 and draws nothing.
    sofa->ShowInSofaArea(true, 1.1f, 5.0f);   // a free kick
    sofa->ShowInSofaArea(false, 1.1f, 2.0f);  // that minute's possession
    EXPECT_EQ(Bars(true) + Bars(false), 1);
    // Minutes 2 and 3 drew nothing; minute 4's two requests both draw, a step at a time.
    sofa->ShowInSofaArea(true, 4.05f, 9.0f);
    sofa->ShowInSofaArea(false, 4.05f, 1.0f);
    EXPECT_EQ(Bars(true) + Bars(false), 3);
    // The two requests at 4.05 moved the count from 1 to 2 and from 2 to 3. It goes up by one per
    // bar and does not jump to the current minute.
    EXPECT_EQ(sofa->lastTimeCount, 3);
    // After minute 90 the chart is full.
    sofa->lastTimeCount = 89;
    // 90.2 is past the end and draws nothing, and it leaves the count at 89. That is why the
    // request at exactly 90.0 still gets its bar.
    sofa->ShowInSofaArea(true, 90.2f, 3.0f);
    EXPECT_EQ(Bars(true) + Bars(false), 3);
    sofa->ShowInSofaArea(true, 90.0f, 3.0f);
    EXPECT_EQ(Bars(true) + Bars(false), 4);
}

TEST_F(Timeline, AChartKeptHiddenSinceItWasBuiltStillPlacesItsBars) {
    engine::Transform& tab = Area("HiddenTab", {928, 120});
    // Hidden before the chart is built, so the chart has had no frame on the screen from which to
    // learn its width.
    tab.gameObject().SetActive(false);
    SofaArea* hidden = SofaArea::Create(tab, UiKit::kGold, UiKit::kMist, "HiddenSofa");
    eng.Step(2);
    // The bar is drawn while hidden and measured after the tab is shown. A width of 10 and an x of
    // 453 - 450 = 3 show that the scale was right from the start.
    hidden->ShowInSofaArea(true, 45.3f, 2.0f);
    tab.gameObject().SetActive(true);
    eng.Step(1);
    engine::RectTransform& bar = Last(hidden->team1AttackPanel);
    EXPECT_EQ(bar.sizeDelta(), Vector2(10.0f, 10.0f));
    EXPECT_FLOAT_EQ(bar.anchoredPosition().x, 453.0f - 450.0f);
}

TEST_F(Timeline, GoalsAndCardsGetIconsOnTheLine) {
    sofa->ShowIconOnSofa(30.0f, SofaArea::kGoalIcon);
    sofa->ShowIconOnSofa(45.5f, SofaArea::kYellowCardIcon);
    sofa->ShowIconOnSofa(80.0f, SofaArea::kRedCardIcon);
    sofa->ShowIconOnSofa(91.0f, SofaArea::kGoalIcon);  // past the chart
    sofa->ShowIconOnSofa(50.0f, 3);                    // no such icon
    eng.Step(1);
    // Five requests, three icons: the one past minute 90 and the one of an unknown kind leave
    // nothing. The loop below reads three children, so a wrong count has to stop the test here.
    ASSERT_EQ(Icons(), 3);
    engine::Transform& line = sofa->middleLine->transform();
    const float minutes[] = {30.0f, 45.5f, 80.0f};
    for (int i = 0; i < 3; ++i) {
        auto& icon = *line.GetChild(i)->gameObject().GetComponent<engine::RectTransform>();
        // The children stand in the order of the requests, so each can be compared with its minute
        // by index.
        EXPECT_NEAR(MinuteOf(icon), minutes[i], 0.01f) << i;
    }
    // The two requests that were turned down came last, and tempIcon must still be the red card's
    // icon.
    EXPECT_EQ(sofa->tempIcon.Get(), &line.GetChild(2)->gameObject());
    // The coloured part of a card icon is a child named Card, and its colour is what tells red
    // from yellow.
    const auto* red = line.GetChild(2)->Find("Card")->gameObject().GetComponent<engine::Image>();
    EXPECT_GT(red->color().x, 0.8f);
    EXPECT_LT(red->color().y, 0.3f);
}

}  // namespace
}  // namespace game::test
