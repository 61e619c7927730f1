/*
 * Registers the tournament screens as scenes and builds each one when it is loaded. A scene is
 * made in two steps: BuildTourScene creates the game manager, the camera, the event system and a
 * TourSceneStart that holds a build function, and its Awake then runs that function, when the
 * career can be read. BuildScreens is the shared second step: it prepares the career, fills a
 * Stage with the canvas, team list and hub, lets the scene's own lambda build and wire its screen,
 * and only then activates it. The America cup has its own second step, because it uses its own
 * teams and record and no hub.
 */
#include "game/scenes/TourScenes.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/career/AmericaCup.h"
#include "game/career/AmericaCupSc.h"
#include "game/career/Fixtures.h"
#include "game/career/Groups.h"
#include "game/career/MatchDayPanel.h"
#include "game/career/Playoffs.h"
#include "game/career/ZuvoPlayoffs.h"
#include "game/core/GameManager.h"
#include "game/core/GsWorld.h"
#include "game/core/TeamsList.h"
#include "game/scenes/AmericaCupLayout.h"
#include "game/scenes/BracketLayout.h"
#include "game/scenes/CoreTemplates.h"
#include "game/scenes/FixturesLayout.h"
#include "game/scenes/GroupsLayout.h"
#include "game/scenes/PlayoffRoundsLayout.h"
#include "game/scenes/TourDemo.h"
#include "game/scenes/TourDevHub.h"
#include "game/scenes/TourLayout.h"
#include "game/ui/UiKit.h"

namespace game {

using engine::TextAnchor;

namespace {

// What BuildScreens hands to a scene's lambda. It is a local of BuildScreens and is gone when that
// returns, so a callback that outlives the build must copy the pointers it needs and not capture
// the Stage.
struct Stage {
    engine::Transform* root = nullptr;
    TeamsList* teams = nullptr;
    TourDevHub* hub = nullptr;
    bool tablet = false;
    std::function<void()> opened;  // once the screen is open
};

// The match-day and eliminated panels of the stand-in hub, on a canvas over the screen's.
TourDevHub* BuildDevHub(engine::GameObject& holder, bool tablet) {
    auto* hub = holder.AddComponent<TourDevHub>();
    engine::GameObject* canvas = UiKit::Canvas("HubCanvas", 10);
    // A tablet lays its canvas out against 1024 by 768, which is 4:3. The hub's canvas and the
    // screen's canvas get the same resolution, so sizes match between them.
    if (tablet) canvas->GetComponent<engine::CanvasScaler>()->SetReferenceResolution({1024.0f, 768.0f});
    hub->matchDay = TourLayout::MatchDay(canvas->transform());

    // Anchors 0 to 1 stretch the shade over the whole canvas. The panel is switched off only after
    // its notice is built, and the hub keeps the pointer by which it can be shown later.
    engine::Image* out = UiKit::Panel(canvas->transform(), "EliminatedPanel", {0, 0}, {1, 1}, UiKit::kShade);
    TourLayout::Notice(out->transform(), "EliminatedText", "ELIMINATED", UiKit::kRed);
    hub->eliminated = &out->gameObject();
    out->gameObject().SetActive(false);
    return hub;
}

// Back to the main menu, on the grass at the bottom left.
void MenuButton(engine::Transform& canvas) {
    UiKit::Button(canvas, "MenuButton", "Menu", {0, 0}, {130, 48}, UiKit::kSlate,
                  [] {
                      // The manager is looked up at the click and not captured, so a press while
                      // there is none does nothing.
                      if (GameManager::manager) GameManager::manager->LoadSceneWithName("MainMenu", false);
                  })
        ->GetComponent<engine::RectTransform>()
        ->SetAnchoredPosition({85, 30});
}

// The game manager wakes at the end of the scene's build; the screen is built once it has, from
// the career it holds.
class TourSceneStart : public engine::Component {
public:
    // Assigned after AddComponent has returned, so the scene relies on Awake coming later, at the
    // end of the scene's build. If Awake ran inside AddComponent, build would still be empty and
    // no screen would appear.
    std::function<void()> build;
    void Awake() override {
        if (build) build();
    }
};

// Builds one hub screen from the running career. The order is fixed: career first, then the Stage,
// then the scene's lambda, and activation at the end. Without a game manager it returns at once
// and leaves only the camera and the event system.
void BuildScreens(int firstRound, int lastRound, int demoRound, int defaultTeam,
                  const std::function<engine::GameObject*(Stage&)>& buildScreen) {
    GameManager* gm = GameManager::manager;
    if (!gm) return;
    // Has to come before career.teams is read below, since it may be what puts a career at the
    // right rounds in place.
    TourDemo::Ensure(*gm, firstRound, lastRound, demoRound, defaultTeam);

    Stage stage;
    stage.tablet = !gm->isItPhone;
    engine::GameObject* hubObject = engine::GameObject::Create("Tour");
    auto* teams = hubObject->AddComponent<TeamsList>();
    teams->teams = gm->career.teams;
    stage.teams = teams;
    stage.hub = BuildDevHub(*hubObject, stage.tablet);
    engine::GameObject* canvas = UiKit::Canvas("TourCanvas", 0);
    if (stage.tablet) canvas->GetComponent<engine::CanvasScaler>()->SetReferenceResolution({1024.0f, 768.0f});
    stage.root = &canvas->transform();
    engine::GameObject* screen = buildScreen(stage);
    // The hub learns its screen before the screen is activated, so whatever runs on activation
    // finds the hub complete.
    stage.hub->screen = screen;
    UiKit::Button(canvas->transform(), "MenuButton", "Menu", {0, 0}, {130, 48}, UiKit::kSlate,
                  [] {
                      if (GameManager::manager) GameManager::manager->LoadSceneWithName("MainMenu", false);
                  })
        ->GetComponent<engine::RectTransform>()
        ->SetAnchoredPosition({85, 30});
    // Activated last, when the lambda has set the team list and hub on the screen. The opened
    // callback follows, because it acts on a screen that is already active.
    if (screen) screen->SetActive(true);
    if (stage.opened) stage.opened();
}

// The common first step of every scene here. TourSceneStart is created after the game manager, and
// both build functions read GameManager::manager and return quietly if it is still null.
void BuildTourScene(std::function<void()> build) {
    CoreTemplates::EnsureGameManager();
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<engine::Camera>()->backgroundColor = UiKit::kNavy;
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject::Create("TourSceneStart")->AddComponent<TourSceneStart>()->build = std::move(build);
}

// Wraps BuildScreens into the plain build function of the overload above. Everything is captured
// by value, and buildScreen is moved in, because the closure runs in Awake, long after these
// parameters are gone.
void BuildTourScene(int firstRound, int lastRound, int demoRound, int defaultTeam,
                    std::function<engine::GameObject*(Stage&)> buildScreen) {
    BuildTourScene([firstRound, lastRound, demoRound, defaultTeam, buildScreen = std::move(buildScreen)] {
        BuildScreens(firstRound, lastRound, demoRound, defaultTeam, buildScreen);
    });
}

// Builds the fixture panel on the stage's canvas and gives it the stage's team list and hub, the
// same ones WireGroups uses, so both screens work on shared objects.
Fixtures* WireFixtures(Stage& s) {
    Fixtures* fixtures = FixturesLayout::Build(*s.root, s.tablet);
    fixtures->teamsList = s.teams;
    fixtures->loadoutSc = s.hub;
    return fixtures;
}

// fixturesPanel may be null: the Groups scene has no fixture panel, and the Fixtures scene sets
// groups->fixtures itself once the panel exists.
Groups* WireGroups(Stage& s, engine::GameObject* fixturesPanel) {
    Groups* groups = GroupsLayout::Build(*s.root, s.tablet, fixturesPanel);
    groups->teamsList = s.teams;
    groups->loadoutSc = s.hub;
    return groups;
}

// The America cup: its own ten teams, numbered 0 to 9, with the rows its record keeps.
void BuildAmericaCup() {
    GameManager* gm = GameManager::manager;
    if (!gm) return;
    const bool tablet = !gm->isItPhone;
    const std::vector<int> entrants = AmericaCup::Entrants(gm->career.teams);
    // An empty list of entrants means the cup can't be played, so an error is shown and no cup
    // object or canvas is created.
    if (entrants.empty()) {
        gm->ShowLoadingWithErrorMessage("The America cup needs ten teams marked in the team records");
        return;
    }
    engine::GameObject* holder = engine::GameObject::Create("AmericaCup");
    auto* teams = holder->AddComponent<TeamsList>();
    teams->teams = AmericaCup::CupTeams(gm->career.teams, entrants);
    // Works on the list CupTeams has just made, so it must follow that call and come before the
    // layout is built from those teams.
    AmericaCup::LoadRows(gm->career.america, teams->teams);
    engine::GameObject* canvas = UiKit::Canvas("AmericaCupCanvas", 0);
    if (tablet) canvas->GetComponent<engine::CanvasScaler>()->SetReferenceResolution({1024.0f, 768.0f});
    AmericaCupSc* cup = AmericaCupLayout::Build(canvas->transform(), tablet, *teams, gm->career.america);
    cup->entrants = entrants;
    MenuButton(canvas->transform());
    // Switched on only after entrants is set, so the cup never becomes active without them.
    cup->gameObject().SetActive(true);
}

}  // namespace

// Ties each scene name to its builder. Nothing is built here; the lambdas run when a scene is
// loaded.
void TourScenes::Register() {
    engine::SceneManager::Register("AmericaCup", [] { BuildTourScene(BuildAmericaCup); });
    engine::SceneManager::Register("ZuvoPlayoffs", [] {
        BuildTourScene(0, 4, 1, 1, [](Stage& s) {
            ZuvoPlayoffs* playoffs = PlayoffRoundsLayout::Build(*s.root, s.tablet);
            playoffs->teamsList = s.teams;
            playoffs->loadoutSc = s.hub;
            return &playoffs->gameObject();
        });
    });
    // The tables with the match-day's fixture panel open over them.
    engine::SceneManager::Register("Fixtures", [] {
        // Covers the three group rounds, with the middle one as the demo round.
        BuildTourScene(GsWorld::kFirstGroupRound, GsWorld::kFirstGroupRound + 2,
                       GsWorld::kFirstGroupRound + 1, TourDemo::kDefaultTeam, [](Stage& s) {
                           // The tables are built before the fixture panel that lies over them,
                           // which is why they start with a null panel and get the pointer two
                           // lines on.
                           Groups* groups = WireGroups(s, nullptr);
                           Fixtures* fixtures = WireFixtures(s);
                           groups->fixtures = &fixtures->gameObject();
                           UiKit::Button(fixtures->transform(), "ShowTables", "TABLES", {0.85f, 0.15f},
                                         {200, 64}, UiKit::kPitch, [groups] { groups->OpenGroups(true); });
                           // The scene starts with OpenGroups(false), while the TABLES button
                           // calls it with true. Both lambdas copy the groups pointer, as the
                           // Stage won't outlive the build.
                           s.opened = [groups] { groups->OpenGroups(false); };
                           return &groups->gameObject();
                       });
    });
    engine::SceneManager::Register("Groups", [] {
        // Starts one round later than the Fixtures scene, at the second group round, and its demo
        // career stands at the last 16.
        BuildTourScene(GsWorld::kFirstGroupRound + 1, GsWorld::kLast16Round, GsWorld::kLast16Round,
                       TourDemo::kDefaultTeam,
                       [](Stage& s) { return &WireGroups(s, nullptr)->gameObject(); });
    });
    engine::SceneManager::Register("Playoffs", [] {
        // Accepts a career from the last 16 to the final; the demo career stands at the
        // semi-final.
        BuildTourScene(GsWorld::kLast16Round, GsWorld::kFinalRound, GsWorld::kSemiFinalRound,
                       TourDemo::kDefaultTeam, [](Stage& s) {
                           Playoffs* bracket = BracketLayout::Build(*s.root, s.tablet);
                           bracket->teamsList = s.teams;
                           bracket->loadoutSc = s.hub;
                           return &bracket->gameObject();
                       });
    });
}

}  // namespace game
