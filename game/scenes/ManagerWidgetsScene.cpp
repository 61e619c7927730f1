#include "game/scenes/ManagerWidgetsScene.h"

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/FlagDesign.h"
#include "game/manager/GoalsShow.h"
#include "game/manager/HalftimeLoadings.h"
#include "game/manager/ManModeButtons.h"
#include "game/manager/ManagerMatchSeam.h"
#include "game/manager/RefereeTolerance.h"
#include "game/manager/SofaArea.h"
#include "game/manager/Statistics.h"
#include "game/manager/SubsShow.h"
#include "game/ui/FlagGraphic.h"
#include "game/ui/UiKit.h"

namespace game {

using engine::TextAnchor;
using engine::Vector2;
using engine::Vector4;

namespace {

const FlagDesign kHomeFlag{FlagDesign::Pattern::VerticalStripes,
                           {{0.1f, 0.3f, 0.8f, 1}, {1, 1, 1, 1}, {0.9f, 0.1f, 0.1f, 1}}};
const FlagDesign kAwayFlag{FlagDesign::Pattern::Disc, {{1, 1, 1, 1}, {0.8f, 0.05f, 0.1f, 1}}};
const Vector4 kHomeColor{0.36f, 0.72f, 0.98f, 1.0f};
const Vector4 kAwayColor = UiKit::kMist;

// A match that only pretends: a minute a second of game time, a seeded side on the ball, a goal
// or a card now and then; it names the touchline instructions it is given.
class StandInMatch : public ManagerMatchSeam {
public:
    // BuildPieces sets these after creating the component; until the first two are set, minutes
    // pass without any events.
    engine::Ref<Statistics> statistics;
    engine::Ref<SofaArea> sofaArea;
    engine::Ref<engine::Text> messageT;
    float timeCount = 0.0f;
    // Only minutes without a goal or an attack are counted here.
    int team1HasBallMinutes = 0;
    // The last whole minute played; 0 means that the opening hour is still to come.
    int lastMinute = 0;

    void ManagerModeButtonClicked(int butN) override {
        // A number outside the label list is ignored, which keeps the lookup within bounds.
        if (butN >= 0 && butN < static_cast<int>(ManModeButtons::kLabels.size()))
            Say(std::string("The bench shouts: ") + ManModeButtons::kLabels[static_cast<size_t>(butN)]);
    }
    void StartSinglePenalty() override { Say("The penalty would be taken now"); }
    void StartFreekick() override { Say("The free kick would be taken now"); }
    float GetTimeCount() const override { return timeCount; }
    int GetTeam1HasBallMinutes() const override { return team1HasBallMinutes; }

    // The first call plays minutes 1.02 to 60.02 in one go; the extra 0.02 keeps each value clear
    // of the whole number when PlayMinute cuts it to an int. After that the clock gains a minute
    // per second, and the next event comes once it passes lastMinute + 1, for example 61 after the
    // opening hour.
    void Update() override {
        // The first hour at once, so the timeline has something to show from the first frame.
        if (lastMinute == 0) {
            while (lastMinute < 60) PlayMinute(static_cast<float>(lastMinute + 1) + 0.02f);
            // PlayMinute leaves the clock alone when the pieces are not linked, so it is set here
            // too.
            timeCount = 60.02f;
        }
        // From minute 90 on the clock stands still and nothing more happens.
        if (lastMinute >= 90) return;
        timeCount += engine::Time::deltaTime();
        if (timeCount > static_cast<float>(lastMinute + 1)) PlayMinute(timeCount);
    }

private:
    void PlayMinute(float minute) {
        // Set before the check below, because the loop in Update waits for this value: if it
        // returned first with no pieces linked, that loop would never end.
        lastMinute = static_cast<int>(minute);
        if (!statistics || !sofaArea) return;
        const bool team1 = engine::Random::Range(0, 10) < 6;
        // One roll decides the minute: 0 is a goal, 1 or 2 an attack, 3 a quiet minute with a
        // yellow card, anything higher just a quiet minute. The timeline values rise with the
        // event: 1 to 3 when quiet, 4 to 8 for an attack, 8 to 10 for a goal.
        const int roll = engine::Random::Range(0, 30);
        if (roll == 0) {
            (team1 ? statistics->t1Score : statistics->t2Score) += 1;
            sofaArea->ShowInSofaArea(team1, minute, engine::Random::Range(8.0f, 10.0f));
            sofaArea->ShowIconOnSofa(minute, SofaArea::kGoalIcon);
        } else if (roll < 3) {
            (team1 ? statistics->team1Att : statistics->team2Att) += 1;
            sofaArea->ShowInSofaArea(team1, minute, engine::Random::Range(4.0f, 8.0f));
        } else {
            if (team1) ++team1HasBallMinutes;
            // The card goes to the side without the ball: with team 1 on it, team 2 is booked.
            if (roll == 3) {
                (team1 ? statistics->team2YellowCards : statistics->team1YellowCards) += 1;
                sofaArea->ShowIconOnSofa(minute, SofaArea::kYellowCardIcon);
            }
            sofaArea->ShowInSofaArea(team1, minute, engine::Random::Range(1.0f, 3.0f));
        }
        // The clock moves before the statistics are shown, as the panel holds this match as its
        // managerModeMatch and can ask it for the time.
        timeCount = minute;
        statistics->ShowStatistic();
    }

    void Say(const std::string& line) { UiKit::Write(messageT, line); }
};

// A transparent holder with the given anchors, for a piece to fill.
engine::Transform& Area(engine::Transform& parent, const std::string& name, Vector2 min, Vector2 max) {
    engine::Image* area = UiKit::Panel(parent, name, min, max, {0, 0, 0, 0});
    area->SetRaycastTarget(false);
    return area->transform();
}

// Lower-left and upper-right anchors for each piece. The tables below fill them by position, so
// the order here must match theirs.
struct Places {
    Vector2 statsMin, statsMax, eventMin, eventMax, subMin, subMax, gaugeMin, gaugeMax, benchMin, benchMax,
        sofaMin, sofaMax;
    int benchColumns;
};

// Phones are wide and short: three columns. Tablets have the height for the timeline across the
// bottom and the bench in three columns.
const Places kPhone{{0.01f, 0.02f},
                    {0.26f, 0.86f},
                    {0.28f, 0.61f},
                    {0.72f, 0.86f},
                    {0.28f, 0.33f},
                    {0.72f, 0.58f},
                    {0.74f, 0.72f},
                    {0.99f, 0.86f},
                    {0.74f, 0.02f},
                    {0.99f, 0.70f},
                    {0.28f, 0.02f},
                    {0.72f, 0.30f},
                    2};
const Places kTablet{{0.01f, 0.28f},
                     {0.32f, 0.86f},
                     {0.34f, 0.69f},
                     {0.66f, 0.86f},
                     {0.67f, 0.69f},
                     {0.99f, 0.86f},
                     {0.34f, 0.56f},
                     {0.99f, 0.67f},
                     {0.34f, 0.28f},
                     {0.99f, 0.54f},
                     {0.01f, 0.02f},
                     {0.99f, 0.26f},
                     3};

}  // namespace

void ManagerWidgetsScene::Build() {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<engine::Camera>()->backgroundColor = UiKit::kNavy;
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject* canvas = UiKit::Canvas("ManagerWidgets", 0);
    // Lighter than the pieces' glass, as the stands would be behind them.
    UiKit::Panel(canvas->transform(), "Backdrop", {0, 0}, {1, 1}, {0.1f, 0.2f, 0.3f, 1.0f})
        ->SetRaycastTarget(false);
    const float aspect =
        static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    // A screen of 4:3, about 1.33, gets the tablet places; one of 16:9, about 1.78, gets the phone
    // ones.
    BuildPieces(canvas->transform(), aspect < 1.6f);
}

void ManagerWidgetsScene::BuildPieces(engine::Transform& canvas, bool tablet) {
    const Places& at = tablet ? kTablet : kPhone;
    engine::Text* message = UiKit::Label(canvas, "MatchMessage", "", 18, UiKit::kMist, TextAnchor::MiddleLeft,
                                         {0.01f, 0.88f}, {0.5f, 0.98f});
    UiKit::ShrinkToLine(*message, 11);

    auto* match = engine::GameObject::Create("StandInMatch")->AddComponent<StandInMatch>();
    match->messageT = message;
    Statistics* stats = Statistics::Create(Area(canvas, "StatisticsArea", at.statsMin, at.statsMax));
    stats->managerModeMatch = match;
    for (const char* name : {"t1IconOnStatistic", "t2IconOnStatistic"}) {
        // The search goes by object name, so it has to come after Statistics::Create, which must
        // have made both flags. The second character of the name, 1 or 2, picks the home or the
        // away design.
        auto* flag = engine::GameObject::Find(name)->GetComponent<FlagGraphic>();
        flag->SetDesign(name[1] == '1' ? kHomeFlag : kAwayFlag, {54, 36});
    }
    match->statistics = stats;
    match->sofaArea =
        SofaArea::Create(Area(canvas, "SofaAreaArea", at.sofaMin, at.sofaMax), kHomeColor, kAwayColor);

    GoalsShow* goals = GoalsShow::Create(Area(canvas, "GoalsShowArea", at.eventMin, at.eventMax));
    // Both cards are filled with sample names and switched on by hand, so that they can be seen
    // from the start.
    goals->ShowAnEvent(0, kHomeFlag, "Ravel");
    goals->gameObject().SetActive(true);
    SubsShow* subs = SubsShow::Create(Area(canvas, "SubsShowArea", at.subMin, at.subMax));
    subs->ShowSub(kAwayFlag, "BRE", "Okafor", "Lindqvist");
    subs->gameObject().SetActive(true);

    RefereeTolerance* referee =
        RefereeTolerance::Create(Area(canvas, "RefereeArea", at.gaugeMin, at.gaugeMax));
    ManModeButtons* bench =
        ManModeButtons::Create(Area(canvas, "BenchArea", at.benchMin, at.benchMax), at.benchColumns);
    bench->managerModeMatch = match;
    bench->refereeTolerance = referee;
    referee->manModeButtons = bench;
    // The Pause control below flips the first flag and copies it to the second, so both have to
    // start out the same.
    bench->isGameOn = true;
    referee->isPlaying = true;

    // Developer controls along the top: each shows one more of the pieces' states.
    struct Control {
        const char* name;
        const char* label;
        std::function<void()> press;
    };
    int kind = 0;
    const Control controls[] = {
        {"ShowEventButton", "Event",
         [goals, kind]() mutable {
             // The lambda has its own copy of kind, which it keeps between presses. Event 0 is
             // already on show, so the presses give 1, 2, 3, 0 and so on, with the away flag on
             // odd numbers.
             kind = (kind + 1) % 4;
             const char* who[] = {"Ravel", "Kessler", "Moreau", "Dunne"};
             goals->ShowAnEvent(kind, kind % 2 ? kAwayFlag : kHomeFlag, who[kind]);
         }},
        {"HalfTimeButton", "Half Time",
         [] {
             engine::Instantiate(HalftimeLoadings::Template())
                 ->GetComponent<HalftimeLoadings>()
                 ->ShowHalftTimeLoading("Half Time");
         }},
        {"PenaltyButton", "Penalty",
         [match] {
             engine::Instantiate(HalftimeLoadings::Template())
                 ->GetComponent<HalftimeLoadings>()
                 ->PlayModeLoading(match, 1);
         }},
        {"PauseButton", "Pause",
         [bench, referee] {
             // Play resumes only if it was paused and no red card is set. The gauge and the time
             // scale are taken from isGameOn after the call, so they follow the state the bench
             // has ended up in.
             bench->IsPlaying(!bench->isGameOn && !bench->isRedCard);
             referee->isPlaying = bench->isGameOn;
             engine::Time::SetTimeScale(bench->isGameOn ? 1.0f : 0.0f);
         }},
    };
    // The buttons share the strip from 0.52 to 0.99, to the right of the message. Four of them
    // give a step of 0.1175, and the added half step centres each in its slot, the first at about
    // 0.579 and the last at about 0.931.
    const float step = 0.47f / static_cast<float>(std::size(controls));
    for (size_t i = 0; i < std::size(controls); ++i) {
        const float x = 0.52f + step * (static_cast<float>(i) + 0.5f);
        UiKit::Button(canvas, controls[i].name, controls[i].label, {x, 0.93f}, {116, 44}, UiKit::kSlate,
                      controls[i].press);
    }
}

}  // namespace game
