/*
 * Builds two squad screens in code: the hub's tactic panel and the match's pair of line-up lists
 * with a tactic panel. Both take the same path: ensure the game manager, create the camera, event
 * system and canvas, spawn squads from team records, build and link the panels, then fill the
 * formations from the squads. A squad that cannot be spawned ends the build with a notice on the
 * canvas. The links and mode flags are set before the formations are filled.
 */
#include "game/scenes/TacticsScene.h"

#include <memory>

#include "engine/core/Events.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ShooterController.h"
#include "game/core/GameManager.h"
#include "game/core/TeamController.h"
#include "game/core/TeamsList.h"
#include "game/core/TeamsScriptable.h"
#include "game/scenes/CoreTemplates.h"
#include "game/scenes/KickedOffMatch.h"
#include "game/squad/Formation.h"
#include "game/squad/FormationBuilder.h"
#include "game/squad/ShooterSelection.h"
#include "game/squad/ShooterSelectionBuilder.h"
#include "game/squad/Tactics.h"
#include "game/squad/TacticsBot.h"
#include "game/squad/TacticsBuilder.h"
#include "game/squad/TempoSlider.h"
#include "game/ui/UiKit.h"

namespace game {

namespace {

using engine::GameObject;

// Prefers the career's record of a team and falls back to the designer's when there is no manager
// or the career list is too short. With an empty career list, team 5 comes from the designer
// records. A number outside both lists gives null, which SpawnSquad passes on as no squad.
std::shared_ptr<const TeamsScriptable> Record(int teamNumber) {
    const GameManager* gm = GameManager::manager;
    if (gm && teamNumber >= 0 && teamNumber < static_cast<int>(gm->career.teams.size())) {
        return gm->career.teams[static_cast<size_t>(teamNumber)];
    }
    const auto& designer = TeamsList::DesignerRecords();
    if (teamNumber >= 0 && teamNumber < static_cast<int>(designer.size())) return designer[static_cast<size_t>(teamNumber)];
    return nullptr;
}

// The player's squad as the hub spawns it: the saved line-up over the team's own, live footballers.
TeamController* SpawnSquad(int teamNumber, bool savedLineUp) {
    const auto record = Record(teamNumber);
    if (!record || !record->teamPrefab) return nullptr;
    GameObject* squad = engine::Instantiate(record->teamPrefab);
    auto* team = squad ? squad->GetComponent<TeamController>() : nullptr;
    if (!team) return nullptr;
    const GameManager* gm = GameManager::manager;
    // An empty shirt list means there is no saved line-up, and the team keeps its own. The saved
    // choices are handed over before CreateShooterList runs.
    if (savedLineUp && gm && !gm->shirtNumFormationSort.empty()) {
        team->GetSavedInfosFromGM(gm->formationSortNum, gm->playingStyleNum, gm->keeper1ShirtNum, gm->keeper2ShirtNum,
                                  gm->shirtNumFormationSort);
    }
    team->CreateShooterList(false, 0.0f);
    return team;
}

// Creates what a scene needs before any panel can be seen or pressed, and returns the canvas
// transform that the panels hang from. It runs before the squads are spawned, so the notice for a
// missing squad has somewhere to go.
engine::Transform& Screen() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<engine::Camera>()->backgroundColor = UiKit::kNavy;
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    return UiKit::Canvas("SquadCanvas", 10)->transform();
}

ShooterSelection* TakerPanel(engine::Transform& canvas, TeamController& team) {
    ShooterSelection* takers = ShooterSelectionBuilder::Build(canvas, "Takers");
    takers->FindTeamController(team);
    return takers;
}

// Does nothing unless the bot is wanted, so callers need not ask first. The two names repeat those
// the panels were built with, so a panel renamed in the builders must be renamed here too.
void RunBot(Tactics& tactics, ShooterSelection& takers) {
    if (!TacticsBot::Wanted()) return;
    auto* bot = GameObject::Create("TacticsBot")->AddComponent<TacticsBot>();
    bot->tactics = &tactics;
    bot->takers = &takers;
    bot->tacticsName = "Tactics";
    bot->takersName = "Takers";
    engine::Ref<TacticsBot> self = bot;
    // The event goes out first and the application quits 1.5 seconds later on the bot's own timer.
    // The callback holds a Ref and tests it, so a bot that has gone by then is not used.
    bot->onDone = [self] {
        engine::Events::Emit({{"event", "autoplay_done"}, {"scene", "tactics"}});
        if (self) self->After(1.5f, [] { engine::Application::Quit(); });
    };
    // Begins last, once the panels, names and callback are set.
    bot->Begin();
}

void Unavailable(engine::Transform& canvas) {
    UiKit::Label(canvas, "NoSquad", "No squad to show: the team records could not be read.", 28, UiKit::kWhite,
                 engine::TextAnchor::MiddleCenter);
}

}  // namespace

void TacticsScene::Build() {
    CoreTemplates::EnsureGameManager();
    engine::Transform& canvas = Screen();
    const GameManager* gm = GameManager::manager;
    // Without a manager, team 0 is shown.
    TeamController* team = SpawnSquad(gm ? gm->selectedCountry : 0, true);
    if (!team) return Unavailable(canvas);

    // The taker panel is built after the button that opens it.
    auto takersRef = std::make_shared<engine::Ref<ShooterSelection>>();
    // The handler shares the holder and reads it when pressed, so it finds the panel stored after
    // this call. Capturing the Ref itself by value would keep the empty one. Until the holder is
    // filled, a press does nothing.
    Tactics* tactics = TacticsBuilder::Build(canvas, "Tactics", [takersRef] {
        if (*takersRef) ShooterSelectionBuilder::Open(**takersRef);
    });
    ShooterSelection* takers = TakerPanel(canvas, *team);
    *takersRef = takers;
    // These two flags mark the hub's use of the panel. BuildMatch leaves them alone and attaches a
    // match instead.
    tactics->loadoutTactic = true;
    tactics->formation->loadOutFormation = true;
    tactics->teamController = team;
    tactics->formation->SetStartFormation(*team);
    // Behind the panel: what the hub's screen shows once the panel is closed.
    engine::Ref<Tactics> self = tactics;
    engine::Button* reopen = UiKit::Button(canvas, "OpenTactics", "Tactics", {0.5f, 0.5f}, {260, 80}, UiKit::kGold, [self] {
        if (self) self->Open();
    });
    // Siblings are drawn in order, so index 0 puts the button beneath panels that were created
    // before it.
    reopen->transform().SetSiblingIndex(0);
    tactics->Open();
    RunBot(*tactics, *takers);
}

void TacticsScene::BuildMatch() {
    CoreTemplates::EnsureGameManager();
    engine::Transform& canvas = Screen();
    const GameManager* gm = GameManager::manager;
    const int player = gm ? gm->selectedCountry : 0;
    TeamController* team = SpawnSquad(player, true);
    // The opponent is the next team number, wrapping at 37: player 4 meets team 5, and player 36
    // meets team 0. It keeps its own line-up, since the saved one belongs to the player.
    TeamController* opponent = SpawnSquad((player + 1) % 37, false);
    if (!team || !opponent) return Unavailable(canvas);
    // The eleven who kicked off are on the pitch.
    for (int slot = 0; slot < SquadData::kStarters && slot < static_cast<int>(team->shootersList.size()); ++slot) {
        team->shootersList[static_cast<size_t>(slot)]->isPlaying = true;
    }
    if (!team->keepersList.empty()) team->keepersList[0]->isPlaying = true;

    // The tactic panel, its tempo slider and the three line-up lists are all pointed at this one
    // match object below.
    auto* match = GameObject::Create("KickedOffMatch")->AddComponent<KickedOffMatch>();
    match->team = team;
    UiKit::Label(canvas, "MatchTitle", "Match  31'", 30, UiKit::kGold, engine::TextAnchor::MiddleLeft, {0.02f, 0.91f},
                 {0.4f, 0.99f});
    // Builds one list inside a clear area between two fractions of the screen width. The player's
    // list takes 0.02 to 0.41 and the opponent's 0.59 to 0.98, which leaves the middle for the two
    // buttons.
    auto list = [&canvas](const std::string& name, float from, float to, bool main) {
        engine::Image* area = UiKit::Panel(canvas, name + "Area", {from, 0.02f}, {to, 0.89f}, {0, 0, 0, 0});
        return FormationBuilder::Build(area->transform(), name, main);
    };
    Formation* mainList = list("Player", 0.02f, 0.41f, true);
    Formation* opponentList = list("Opponent", 0.59f, 0.98f, false);

    // The taker panel is built after the button that opens it.
    auto takersRef = std::make_shared<engine::Ref<ShooterSelection>>();
    Tactics* tactics = TacticsBuilder::Build(canvas, "Tactics", [takersRef] {
        if (*takersRef) ShooterSelectionBuilder::Open(**takersRef);
    });
    ShooterSelection* takers = TakerPanel(canvas, *team);
    *takersRef = takers;
    Formation* panelList = tactics->formation;
    match->tactics = tactics;
    // The match holds the player's two lists, on the pitch side and in the panel. The opponent's
    // list is given the match but is not held by it.
    match->lists = {mainList, panelList};
    tactics->managerModeCont = match;
    tactics->tempoSlider->managerModeMatch = match;
    tactics->teamController = team;
    for (Formation* f : {mainList, panelList, opponentList}) f->managerModeCont = match;
    mainList->tactics = tactics;
    // Each of the player's lists is handed the other before either is filled, and both then start
    // from the same team.
    mainList->PlayerFormationTacticFinder(*panelList);
    panelList->PlayerFormationTacticFinder(*mainList);
    mainList->SetStartFormation(*team);
    panelList->SetStartFormation(*team);
    opponentList->SetStartFormation(*opponent);
    tactics->LineupButtonSorting(*team);

    // The match screen's own buttons, under the panels.
    engine::Ref<Tactics> self = tactics;
    engine::Button* open = UiKit::Button(canvas, "OpenTactics", "Tactics", {0.5f, 0.6f}, {170, 64}, UiKit::kGold, [self] {
        if (self) self->Open();
    });
    engine::Ref<ShooterSelection> takersSelf = takers;
    engine::Button* openTakers = UiKit::Button(canvas, "OpenTakers", "Set pieces", {0.5f, 0.45f}, {170, 64}, UiKit::kSlate,
                                               [takersSelf] {
                                                   if (takersSelf) ShooterSelectionBuilder::Open(*takersSelf);
                                               });
    // Both buttons go to the bottom of the drawing order. The second call pushes the first button
    // up to index 1, still beneath the panels.
    open->transform().SetSiblingIndex(0);
    openTakers->transform().SetSiblingIndex(0);
    // Unlike the hub, the match screen leaves the tactic panel for its button to open, unless the
    // bot needs it open at once.
    if (TacticsBot::Wanted()) {
        tactics->Open();
        RunBot(*tactics, *takers);
    }
}

}  // namespace game
