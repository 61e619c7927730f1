/*
 * Builds the manager-mode match screen from one set of builder functions and a table of screen
 * areas for each device shape. Build creates the controller, the match and the commentary feed
 * first and points them at one another; the later steps each add a part of the screen and store
 * what they made in those objects' fields. Taps go back to the controller through callbacks. The
 * order matters: the line-ups and overlays must exist before WireLineups joins them, and the match
 * gets its statistics only after the overlays have made them.
 */
#include "game/scenes/ManagerModeScreen.h"

#include <string>

#include "engine/core/Events.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/manager/GoalsShow.h"
#include "game/manager/HalftimeLoadings.h"
#include "game/manager/ManModeButtons.h"
#include "game/manager/ManModeSoundController.h"
#include "game/manager/ManagerModeCont.h"
#include "game/manager/ManagerModeLineups.h"
#include "game/manager/ManagerModeMatch.h"
#include "game/manager/OpponentAI.h"
#include "game/manager/RefereeTolerance.h"
#include "game/manager/SofaArea.h"
#include "game/manager/Statistics.h"
#include "game/manager/SubsShow.h"
#include "game/manager/TextSpeeker.h"
#include "game/squad/Formation.h"
#include "game/squad/FormationBuilder.h"
#include "game/squad/ShooterSelection.h"
#include "game/squad/ShooterSelectionBuilder.h"
#include "game/squad/Tactics.h"
#include "game/squad/TacticsBuilder.h"
#include "game/squad/TempoSlider.h"
#include "game/ui/FlagGraphic.h"
#include "game/ui/UiKit.h"
#include "game/ui/UiProgressBar.h"

namespace game {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;
using engine::Vector4;

namespace {

// Where each area sits, in fractions of the screen.
struct Area {
    // Lower-left and upper-right corner. The y value grows upward, so the phone score bar's 0.87
    // to 0.995 is a strip along the top.
    Vector2 min, max;
};
// The two tables below fill this by position, so a new or moved member has to be matched in both.
struct Layout {
    Area scoreBar, lineups, pitch, feed, buttons, timeline;
    // Height of one commentary bar in canvas units, unlike the areas, which are fractions.
    // BuildFeed derives the spacing of the bars from it.
    float feedBarHeight;
};

// Three columns: line-ups on the left, buttons on the right, and between them, from the top down,
// score bar, pitch, timeline and feed. The side columns run nearly the full height because the
// score bar spans only the middle one.
const Layout kPhone{{{0.255f, 0.87f}, {0.745f, 0.995f}},
                    {{0.005f, 0.02f}, {0.245f, 0.985f}},
                    {{0.255f, 0.43f}, {0.745f, 0.85f}},
                    {{0.255f, 0.02f}, {0.745f, 0.33f}},
                    {{0.755f, 0.02f}, {0.995f, 0.985f}},
                    {{0.255f, 0.34f}, {0.745f, 0.42f}},
                    54.0f};
// The score bar is wide here, from 0.1 to 0.9, so the side columns stop at 0.895 to stay below it.
// The feed gets a larger share of the height and taller bars, 88 against 54.
const Layout kTablet{{{0.1f, 0.905f}, {0.9f, 0.995f}},
                     {{0.01f, 0.02f}, {0.29f, 0.895f}},
                     {{0.3f, 0.56f}, {0.7f, 0.895f}},
                     {{0.3f, 0.02f}, {0.7f, 0.41f}},
                     {{0.71f, 0.02f}, {0.99f, 0.895f}},
                     {{0.3f, 0.42f}, {0.7f, 0.55f}},
                     88.0f};

const Vector4 kLine{1.0f, 1.0f, 1.0f, 0.55f};
const Vector4 kClear{0, 0, 0, 0};

// In the parameter list Area still names the struct. After this declaration the plain name means
// this function, and the type can only be reached as "struct Area".
engine::Image* Area(engine::Transform& parent, const std::string& name, const Area& a, Vector4 color,
                    float radius = 14.0f) {
    return UiKit::Panel(parent, name, a.min, a.max, color, radius);
}

// Both anchors are the same point, so the size comes from the offsets alone: a half of {24, 16}
// gives a 48 by 32 holder centred on the anchor, the same size whatever the width of the bar. The
// holder is transparent and ignores taps; the FlagGraphic on it draws the flag.
FlagGraphic* Flag(engine::Transform& parent, const std::string& name, Vector2 anchor, Vector2 half) {
    engine::Image* holder = UiKit::Panel(parent, name, anchor, anchor, kClear, 0.0f, -half, half);
    holder->SetRaycastTarget(false);
    return holder->gameObject().AddComponent<FlagGraphic>();
}

// Switches a new panel off and returns its object, so that a field can be given a piece that
// starts out of sight. The caller has to keep the result, as it is what gets switched on later.
GameObject* Hidden(engine::Image* panel) {
    panel->gameObject().SetActive(false);
    return &panel->gameObject();
}

// The widgets are shared out between two owners: the controller gets the flags, names and scores,
// the match gets what goes with the clock, namely the minute, the strengths and the time bar. The
// texts start empty or at 0 and are placeholders until those objects write to them.
void BuildScoreBar(engine::Transform& canvas, const Layout& l, ManagerModeCont& cont,
                   ManagerModeMatch& match) {
    engine::Transform& bar = Area(canvas, "ScoreBar", l.scoreBar, UiKit::kNavyGlass)->transform();
    cont.t1Icon = Flag(bar, "Team1Flag", {0.07f, 0.62f}, {24, 16});
    cont.t2Icon = Flag(bar, "Team2Flag", {0.93f, 0.62f}, {24, 16});
    cont.t1Name = UiKit::Label(bar, "Team1Name", "", 30, UiKit::kWhite, TextAnchor::MiddleLeft,
                               {0.13f, 0.32f}, {0.33f, 0.95f});
    cont.t2Name = UiKit::Label(bar, "Team2Name", "", 30, UiKit::kWhite, TextAnchor::MiddleRight,
                               {0.67f, 0.32f}, {0.87f, 0.95f});
    cont.t1ScoreT = UiKit::Label(bar, "Team1Score", "0", 40, UiKit::kGold, TextAnchor::MiddleRight,
                                 {0.33f, 0.3f}, {0.44f, 0.98f});
    cont.t2ScoreT = UiKit::Label(bar, "Team2Score", "0", 40, UiKit::kGold, TextAnchor::MiddleLeft,
                                 {0.56f, 0.3f}, {0.67f, 0.98f});
    engine::Image* clock = UiKit::Panel(bar, "Clock", {0.45f, 0.38f}, {0.55f, 0.92f}, UiKit::kGold, 10.0f);
    match.timeText =
        UiKit::Label(clock->transform(), "Minute", "0", 28, UiKit::kNavy, TextAnchor::MiddleCenter);
    // Each side's strength under its name, the time bar between them.
    match.t1PowerT = UiKit::Label(bar, "Team1Power", "", 18, UiKit::kGold, TextAnchor::MiddleLeft,
                                  {0.03f, 0.0f}, {0.26f, 0.3f});
    match.t2PowerT = UiKit::Label(bar, "Team2Power", "", 18, UiKit::kGold, TextAnchor::MiddleRight,
                                  {0.74f, 0.0f}, {0.97f, 0.3f});
    // The clear track only reserves the place; the progress bar stretched over it with no margin
    // takes its size from it.
    engine::Image* track = UiKit::Panel(bar, "TimeBar", {0.27f, 0.08f}, {0.73f, 0.24f}, kClear);
    UiProgressBar* time = UiProgressBar::Create(track->transform(), "TimeSlider", UiKit::kGold);
    time->GetComponent<engine::RectTransform>()->Stretch(0.0f);
    match.timeSlider = time;
}

// The pitch picture: team 1 attacks to the right, team 2 to the left; each side's two arrows grow
// toward the goal it attacks, whose mouth marker turns green for a goal and red for a miss.
void BuildPitch(engine::Transform& canvas, const Layout& l, ManagerModeMatch& match) {
    engine::Transform& pitch = Area(canvas, "Pitch", l.pitch, UiKit::kPitch, 10.0f)->transform();
    // Stripes of the mown grass.
    for (int i = 0; i < 8; i += 2) {
        // With i at 0, 2, 4 and 6 the light bands start at 0, 0.25, 0.5 and 0.75 and are 0.125
        // wide, so each is followed by a bare band of equal width.
        const float x = 0.125f * static_cast<float>(i);
        UiKit::Panel(pitch, "Stripe", {x, 0.0f}, {x + 0.125f, 1.0f}, {1, 1, 1, 0.05f})
            ->SetRaycastTarget(false);
    }
    UiKit::Panel(pitch, "Touchline", {0.02f, 0.04f}, {0.98f, 0.96f}, kClear, 4.0f);
    UiKit::Panel(pitch, "HalfwayLine", {0.498f, 0.04f}, {0.502f, 0.96f}, kLine);
    // An 80 by 80 square with a corner radius of 40, half its side, comes out as a disc. Its size
    // is in offsets and not in anchors, so it stays round whatever the shape of the pitch area.
    UiKit::Panel(pitch, "CentreCircle", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 1, 1, 0.18f}, 40.0f, {-40, -40},
                 {40, 40});
    for (const auto& [name, minX, maxX] :
         {std::tuple{"LeftBox", 0.02f, 0.14f}, std::tuple{"RightBox", 0.86f, 0.98f}})
        UiKit::Panel(pitch, name, {minX, 0.25f}, {maxX, 0.75f}, {1, 1, 1, 0.12f}, 2.0f);
    // The marker is named for the side that attacks it, not the one that defends it: team 2 plays
    // to the left, so its marker is on the left edge.
    match.t2Goal = UiKit::Panel(pitch, "Team2GoalMouth", {0.0f, 0.38f}, {0.02f, 0.62f}, UiKit::kWhite, 3.0f);
    match.t1Goal = UiKit::Panel(pitch, "Team1GoalMouth", {0.98f, 0.38f}, {1.0f, 0.62f}, UiKit::kWhite, 3.0f);
    // Makes a bar 0.07 of the pitch high, centred on y, with a text character as its head. The
    // head's box is centred on the tip, from 0.8 to 1.2 of the bar's width when pointing right,
    // and reaches well above and below the thin bar so that the large character has room. The
    // arrow is returned hidden, for the match to show.
    auto arrow = [&pitch](const char* name, float fromX, float toX, float y, Vector4 colour, bool right) {
        engine::Image* body = UiKit::Panel(pitch, name, {fromX, y - 0.035f}, {toX, y + 0.035f}, colour, 6.0f);
        UiKit::Label(body->transform(), "Head", right ? ">" : "<", 34, colour,
                     right ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft, {right ? 0.8f : -0.2f, -1.5f},
                     {right ? 1.2f : 0.2f, 2.5f});
        return Hidden(body);
    };
    const Vector4 home = UiKit::kGold;
    const Vector4 away{0.45f, 0.78f, 1.0f, 1.0f};
    // In each pair the second arrow carries on toward the goal after a gap of 0.02: team 1 goes
    // from 0.3 to 0.58 and then from 0.6 to 0.9, team 2 mirrors this. Each arrow has its own
    // height, and the four bars do not overlap.
    match.t1At1 = arrow("Team1Arrow1", 0.3f, 0.58f, 0.62f, home, true);
    match.t1At2 = arrow("Team1Arrow2", 0.6f, 0.9f, 0.52f, home, true);
    match.t2At1 = arrow("Team2Arrow1", 0.42f, 0.7f, 0.38f, away, false);
    match.t2At2 = arrow("Team2Arrow2", 0.1f, 0.4f, 0.48f, away, false);
}

void BuildFeed(engine::Transform& canvas, const Layout& l, TextSpeeker& feed) {
    engine::Image* panel = Area(canvas, "Commentary", l.feed, UiKit::kNavyGlass);
    GameObject& bars = *GameObject::Create("Bars", &panel->transform());
    bars.AddComponent<engine::RectTransform>()->Stretch(8.0f);
    // Build made the feed directly under the canvas. It moves in here so that the bars are laid
    // out inside the commentary panel; false keeps its local placing rather than its place on the
    // screen.
    feed.transform().SetParent(&bars.transform(), false);
    feed.gameObject().AddComponent<engine::RectTransform>()->Stretch(0.0f);
    const float height = l.feedBarHeight;
    // The step from one bar to the next is a bar's height plus a gap of 5, negative because it
    // goes down: -59 on phones, -93 on tablets.
    feed.barsDownPlusValue = -(height + 5.0f);
    // Half a bar plus 2 below the top edge, 29 on phones and 46 on tablets, so the first bar is
    // not cut off at the top.
    feed.firstBarAnhoredPos = {0.0f, -height / 2.0f - 2.0f};
    // The recipe for one line of commentary, kept by the feed. It captures the height by value
    // because it runs after this function has returned.
    feed.talkBarP = engine::Template{"TalkBar", [height](GameObject& bar) {
                                         auto* rect = bar.AddComponent<engine::RectTransform>();
                                         // Both anchors lie on the top edge, so the bar spans the
                                         // full width of its parent and a size delta of 0 leaves
                                         // that width alone, while its height is fixed. The feed's
                                         // first position and step are measured from this edge.
                                         rect->SetAnchorMin({0.0f, 1.0f});
                                         rect->SetAnchorMax({1.0f, 1.0f});
                                         rect->SetSizeDelta({0.0f, height});
                                         auto* back = bar.AddComponent<engine::Image>();
                                         back->SetColor(UiKit::kSlate);
                                         back->SetCornerRadius(10.0f);
                                         back->SetRaycastTarget(false);
                                         engine::Text* line = UiKit::Label(
                                             bar.transform(), "Line", "", 20, UiKit::kWhite,
                                             TextAnchor::MiddleLeft, {0.02f, 0.0f}, {0.98f, 1.0f});
                                         UiKit::ShrinkToFit(*line, 13);
                                     }};
}

// Holds a piece that fills its parent: the touchline bench, the gauge, the overlays, the charts.
engine::Transform& Holder(engine::Transform& parent, const std::string& name, Vector2 min, Vector2 max) {
    engine::Image* holder = UiKit::Panel(parent, name, min, max, kClear);
    // Being transparent does not stop a panel from taking taps, so it is told not to block what
    // lies beneath.
    holder->SetRaycastTarget(false);
    return holder->transform();
}

// Every shout goes in the events log, taken or refused, with the referee's temper after it.
void LogShouts(ManModeButtons& bench, RefereeTolerance& referee) {
    for (int num = 0; num < static_cast<int>(bench.buttons.size()); ++num) {
        // An empty slot or one without a Button is skipped, but num still counts it, so the logged
        // number remains the index in the bench's list.
        auto* button = bench.buttons[static_cast<size_t>(num)]
                           ? bench.buttons[static_cast<size_t>(num)]->GetComponent<engine::Button>()
                           : nullptr;
        if (!button) continue;
        // The listener holds handles and tests them when tapped: without the bench it logs
        // nothing, without the referee it logs a tolerance of 0.
        engine::Ref<ManModeButtons> b = &bench;
        engine::Ref<RefereeTolerance> r = &referee;
        button->onClick.AddListener([b, r, num] {
            if (!b) return;
            const engine::Image* fill = b->FillImage(num, 0);
            // The tap brings no result with it, so acceptance is read from the bench's state: it
            // must be increasing, with this button selected and its fill still at zero. A missing
            // fill image counts as refused.
            const bool accepted =
                b->increasing && b->selectedBut == num && fill && fill->fillAmount() <= 0.0f;
            engine::Events::Emit({{"event", "mm_button"},
                                  {"button", num},
                                  {"tolerance", r ? r->toleranceValue : 0.0f},
                                  {"accepted", accepted}});
        });
    }
}

void BuildButtons(engine::Transform& canvas, const Layout& l, ManagerModeCont& cont,
                  ManagerModeMatch& match) {
    engine::Transform& side = Area(canvas, "Controls", l.buttons, UiKit::kNavyGlass)->transform();
    // Returns the button's game object, since that is what the controller's fields hold. The
    // callbacks capture cont through a reference parameter and so refer to the component itself,
    // not to a local that ends with this function; the component has to live as long as the
    // buttons.
    auto button = [&side](const char* name, const char* label, Vector2 at, Vector2 size, Vector4 colour,
                          std::function<void()> tap) {
        return &UiKit::Button(side, name, label, at, size, colour, std::move(tap))->gameObject();
    };
    const Vector2 wide{250, 58};
    // Play, Pause and Finish share one spot. Play alone starts active, and code that swaps them
    // must switch the old one off or they lie on top of each other.
    cont.playB =
        button("PlayButton", "Play", {0.5f, 0.93f}, wide, UiKit::kPitch, [&cont] { cont.PlayButton(); });
    cont.stopB =
        button("PauseButton", "Pause", {0.5f, 0.93f}, wide, UiKit::kSlate, [&cont] { cont.StopGame(false); });
    cont.stopB->SetActive(false);
    cont.finishB = button("FinishButton", "Finish", {0.5f, 0.93f}, wide, UiKit::kGold,
                          [&cont] { cont.FinishButtonClick(); });
    cont.finishB->SetActive(false);
    cont.speedButton =
        button("SpeedButton", "", {0.5f, 0.83f}, wide, UiKit::kSlate, [&cont] { cont.SpeedButton(); });
    // The button's own label is empty. Two captions fill the same space instead, so only one may
    // be active at a time; x8 is the one that starts switched on. The button as a whole starts
    // hidden.
    engine::Transform& speed = cont.speedButton->transform();
    cont.doubleSpeedUp =
        &UiKit::Label(speed, "Faster", "Speed x8", 24, UiKit::kWhite, TextAnchor::MiddleCenter)->gameObject();
    cont.doubleSpeedDown =
        &UiKit::Label(speed, "Slower", "Speed x1", 24, UiKit::kGold, TextAnchor::MiddleCenter)->gameObject();
    cont.doubleSpeedDown->SetActive(false);
    cont.speedButton->SetActive(false);
    const Vector2 third{100, 54};
    button("TacticsButton", "Tactics", {0.18f, 0.73f}, third, UiKit::kSlate, [&cont] { cont.OpenTactics(); });
    // The set-piece takers' panel, as the tactic panel's own button opens it.
    button("TakersButton", "Takers", {0.5f, 0.73f}, third, UiKit::kSlate, [&cont] {
        // The panel is looked up at the tap, not here, because BuildOverlays makes it after this
        // function has run.
        if (cont.shooterSelection) ShooterSelectionBuilder::Open(*cont.shooterSelection);
    });
    button("StatisticsButton", "Stats", {0.82f, 0.73f}, third, UiKit::kSlate,
           [&cont] { cont.StatisticsButton(); });

    // The gauge and the bench refer to each other, so both are created first and linked
    // afterwards. LogShouts comes last, as it needs the bench's buttons to exist.
    RefereeTolerance* referee =
        RefereeTolerance::Create(Holder(side, "RefereeArea", {0.03f, 0.02f}, {0.97f, 0.2f}));
    ManModeButtons* bench =
        ManModeButtons::Create(Holder(side, "BenchArea", {0.03f, 0.22f}, {0.97f, 0.66f}), 2);
    bench->managerModeMatch = &match;
    bench->refereeTolerance = referee;
    referee->manModeButtons = bench;
    cont.managerButtons = bench;
    cont.refereeTolerance = referee;
    LogShouts(*bench, *referee);
}

void BuildLineups(engine::Transform& canvas, const Layout& l, ManagerModeCont& cont) {
    engine::Transform& area = Area(canvas, "Lineups", l.lineups, UiKit::kNavyGlass)->transform();
    // Both line-ups lie in the same place, the player's showing and the opponent's switched off.
    // formationsPanels keeps them in this order, index 0 for the player and 1 for the opponent, so
    // the loop must not be turned round.
    for (int panel = 0; panel < 2; ++panel) {
        engine::Image* list = UiKit::Panel(area, "FormationsPanel" + std::to_string(panel), {0.03f, 0.02f},
                                           {0.97f, 0.85f}, kClear);
        list->SetRaycastTarget(false);
        Formation* lineup =
            FormationBuilder::Build(list->transform(), panel == 0 ? "Player" : "Opponent", panel == 0);
        (panel == 0 ? cont.formationPlayer : cont.formationOpponent) = lineup;
        list->gameObject().SetActive(panel == 0);
        cont.formationsPanels.emplace_back(&list->gameObject());
    }
    UiKit::Label(area, "LineupsTitle", "Line-ups", 22, UiKit::kMist, TextAnchor::MiddleCenter, {0.2f, 0.9f},
                 {0.8f, 0.99f});
    cont.currentLineUpT = UiKit::Label(area, "Formation", "", 22, UiKit::kGold, TextAnchor::MiddleLeft,
                                       {0.05f, 0.855f}, {0.3f, 0.9f});
    cont.currentPlStyleT = UiKit::Label(area, "PlayingStyle", "", 16, UiKit::kMist, TextAnchor::MiddleRight,
                                        {0.3f, 0.855f}, {0.95f, 0.9f});
    UiKit::ShrinkToFit(*cont.currentPlStyleT, 11);
    UiKit::Button(area, "LineupLeftButton", "<", {0.09f, 0.945f}, {48, 44}, UiKit::kSlate,
                  [&cont] { cont.FormationsLeftButton(); });
    UiKit::Button(area, "LineupRightButton", ">", {0.91f, 0.945f}, {48, 44}, UiKit::kSlate,
                  [&cont] { cont.FormationsRightButton(); });
    // Made last so that it covers the lists, texts and arrow buttons alike. Unlike the list panels
    // it is not told to ignore taps.
    engine::Image* cover =
        UiKit::Panel(area, "DeactivateFormations", {0, 0}, {1, 1}, {0, 0, 0, 0.35f}, 14.0f);
    cont.deactivateFormations = Hidden(cover);
}

void BuildOverlays(engine::Transform& canvas, engine::Transform& top, const Layout& l,
                   ManagerModeCont& cont) {
    // The event and substitution overlays share one rectangle, the pitch area drawn in by 0.06 at
    // the sides and 0.05 above and below. On phones that is 0.315 to 0.685 across and 0.48 to 0.80
    // up.
    const Vector2 overlayMin{l.pitch.min.x + 0.06f, l.pitch.min.y + 0.05f};
    const Vector2 overlayMax{l.pitch.max.x - 0.06f, l.pitch.max.y - 0.05f};
    // The controller keeps each overlay twice, as its component and as its game object; both must
    // point at the same piece.
    GoalsShow* goals = GoalsShow::Create(Holder(canvas, "EventOverlay", overlayMin, overlayMax));
    cont.goalsShow = goals;
    cont.goal = &goals->gameObject();
    SubsShow* subs = SubsShow::Create(Holder(canvas, "SubOverlay", overlayMin, overlayMax));
    cont.subsShow = subs;
    cont.sub = &subs->gameObject();
    Statistics* stats = Statistics::Create(Holder(canvas, "StatisticsPanel", l.pitch.min, l.pitch.max));
    cont.statistics = stats;
    cont.statisticsPanel = &stats->gameObject();
    // The flags are found by object name, with inactive children included. If Statistics names
    // them differently, the controller's fields stay unset without any error.
    for (FlagGraphic* flag : stats->gameObject().GetComponentsInChildren<FlagGraphic>(true)) {
        if (flag->name() == "t1IconOnStatistic") cont.t1IconOnStatistic = flag;
        if (flag->name() == "t2IconOnStatistic") cont.t2IconOnStatistic = flag;
    }
    stats->gameObject().SetActive(false);
    // Calls the same StatisticsButton as the Stats button in the controls. As a child of the panel
    // it comes and goes with it.
    UiKit::Button(stats->transform(), "StatisticsCloseButton", "x", {0.95f, 0.9f}, {44, 44}, UiKit::kSlate,
                  [&cont] { cont.StatisticsButton(); });

    // The taker panel is built after the tactic panel's button that opens it.
    auto takersRef = std::make_shared<engine::Ref<ShooterSelection>>();
    // The callback shares an empty handle that is filled as soon as the taker panel exists. It
    // holds the shared pointer by value, since this function's locals are gone by the time of a
    // tap; while the handle is empty a tap does nothing.
    Tactics* tactics = TacticsBuilder::Build(canvas, "Tactics", [takersRef] {
        if (*takersRef) ShooterSelectionBuilder::Open(**takersRef);
    });
    ShooterSelection* takers = ShooterSelectionBuilder::Build(canvas, "Takers");
    *takersRef = takers;
    cont.tactics = tactics;
    cont.tacticPanel = tactics->panelO;
    cont.shooterSelection = takers;
    // The tactic panel has a list of its own for the player's line-up. WireLineups pairs it with
    // the list on the main screen.
    cont.formationPlayerTactic = tactics->formation;

    // The tutorial stands over everything, the tactic panel included.
    auto tutorial = [&top](const char* name, const char* text, const char* button, const char* label,
                           std::function<void()> tap) {
        // The shade fills the whole tutorial canvas and holds the card, so hiding it hides the
        // page. Both pages start hidden; the first one's button calls ManagerModeTutoNext, the
        // second one's ManagerModeTutoDone.
        engine::Image* shade = UiKit::Panel(top, name, {0, 0}, {1, 1}, UiKit::kShade);
        engine::Image* card =
            UiKit::Panel(shade->transform(), "Card", {0.22f, 0.22f}, {0.78f, 0.78f}, UiKit::kNavy, 18.0f);
        engine::Text* words = UiKit::Label(card->transform(), "Text", text, 26, UiKit::kWhite,
                                           TextAnchor::MiddleCenter, {0.06f, 0.3f}, {0.94f, 0.94f});
        UiKit::ShrinkToFit(*words, 16);
        UiKit::Button(card->transform(), button, label, {0.5f, 0.15f}, {240, 62}, UiKit::kGold,
                      std::move(tap));
        return Hidden(shade);
    };
    cont.managerTuto1 = tutorial(
        "ManagerTuto1",
        "<b>You are the manager</b>\nThe match plays itself minute by minute from both teams' strength, "
        "formation and style. Press Play to kick off; Speed x8 runs it faster.",
        "ManagerTutoNext", "Next", [&cont] { cont.ManagerModeTutoNext(); });
    cont.managerTuto2 = tutorial(
        "ManagerTuto2",
        "<b>Lead from the touchline</b>\nChange tactics and make substitutions when you like. A foul may "
        "give your team a free kick or a penalty: then you take it yourself.",
        "ManagerTutoDone", "Got it", [&cont] { cont.ManagerModeTutoDone(); });
}

// The lists and the tactic panel reach the match through its line-up seam; the opponent's
// substitutions go through its list.
void WireLineups(GameObject& canvas, ManagerModeCont& cont) {
    auto* link = canvas.AddComponent<ManagerModeLineups>();
    link->managerModeCont = &cont;
    Formation* main = cont.formationPlayer.Get();
    Formation* panel = cont.formationPlayerTactic.Get();
    // All three lists get the same link, so none of them refers to the controller directly. A list
    // that was not built is passed over.
    for (Formation* list : {main, panel, cont.formationOpponent.Get()}) {
        if (list) list->managerModeCont = link;
    }
    // The player's two lists each need to know the other, so the call is made in both directions,
    // and only when both exist.
    if (main && panel) {
        main->tactics = cont.tactics;
        main->PlayerFormationTacticFinder(*panel);
        panel->PlayerFormationTacticFinder(*main);
    }
    if (Tactics* tactics = cont.tactics.Get()) {
        tactics->managerModeCont = link;
        // Despite the field's name the slider gets the line-up link here, not the ManagerModeMatch
        // component.
        if (tactics->tempoSlider) tactics->tempoSlider->managerModeMatch = link;
    }
    auto* opponent = GameObject::Create("OpponentAI", &canvas.transform())->AddComponent<OpponentAI>();
    opponent->opponentFormation = cont.formationOpponent;
    opponent->managerModeCont = link;
    cont.opponentAI = opponent;
}

void Build(GameObject& root, const Layout& l) {
    GameObject* canvas = UiKit::Canvas("ManagerModeCanvas", 10, &root.transform());
    engine::Transform& c = canvas->transform();
    // The opaque backdrop comes first, so that the areas added after it lie in front.
    UiKit::Panel(c, "Backdrop", {0, 0}, {1, 1}, {0.02f, 0.05f, 0.11f, 1.0f});
    auto* cont = GameObject::Create("ManagerModeCont", &c)->AddComponent<ManagerModeCont>();
    auto* match = GameObject::Create("ManagerModeMatch", &c)->AddComponent<ManagerModeMatch>();
    auto* feed = GameObject::Create("TextSpeeker", &c)->AddComponent<TextSpeeker>();
    // These links are set before any part is built, so the builders can rely on the three objects
    // and only have to fill in widgets.
    cont->managerModeMatch = match;
    cont->textSpeeker = feed;
    match->managerModeCont = cont;
    match->textSpeeker = feed;
    feed->managerModeMatch = match;
    BuildScoreBar(c, l, *cont, *match);
    BuildLineups(c, l, *cont);
    BuildPitch(c, l, *match);
    BuildFeed(c, l, *feed);
    BuildButtons(c, l, *cont, *match);
    engine::Transform& timeline = Area(c, "Timeline", l.timeline, UiKit::kNavyGlass, 10.0f)->transform();
    // The gold and light blue of the attack arrows, so each side has one colour across the screen.
    // The blue is written out here and in BuildPitch; change both together.
    SofaArea* sofa = SofaArea::Create(Holder(timeline, "SofaArea", {0.01f, 0.05f}, {0.99f, 0.95f}),
                                      UiKit::kGold, {0.45f, 0.78f, 1.0f, 1.0f});
    cont->sofaArea = sofa;
    match->sofaArea = sofa;
    // A canvas of its own, with order 30 against the match canvas's 10, keeps the tutorial in
    // front of everything on that one.
    GameObject* top = UiKit::Canvas("ManagerTutoCanvas", 30, &root.transform());
    BuildOverlays(c, top->transform(), l, *cont);
    WireLineups(*canvas, *cont);
    match->statistics = cont->statistics;
    match->halfTimeCanvasP = HalftimeLoadings::Template();
    // Sounds play from the screen's root, so hiding the match screen never cuts one off.
    cont->soundController = GameObject::Create("ManModeSoundController", &root.transform())
                                ->AddComponent<ManModeSoundController>();
}

}  // namespace

// Nothing is built here: the template carries the recipe, which runs on the root it is given when
// instantiated. It uses a file-level table and captures nothing, so it can be kept for any length
// of time.
engine::Template ManagerModeScreen::Phones() {
    return engine::Template{"ManagerModePhones", [](GameObject& root) { Build(root, kPhone); }};
}

engine::Template ManagerModeScreen::Tablets() {
    return engine::Template{"ManagerModeTablets", [](GameObject& root) { Build(root, kTablet); }};
}

}  // namespace game
