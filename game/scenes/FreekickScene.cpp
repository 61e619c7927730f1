/*
 * Assembles the free-kick mode in two forms: a template that fills a given root with it, and a
 * lesson scene that adds a stadium, ground, two squads and three targets. Both go through
 * BuildMode, which puts a FreekickPlayManager on the root and builds the goal, spots, HUD and
 * cameras beneath it. That director is the hub: the HUD, camera and target helpers store their
 * results in it, and the callers set its wall, spot and team fields once BuildMode returns. Order
 * counts inside BuildMode, because the cameras take the spots from the director.
 */
#include "game/scenes/FreekickScene.h"

#include <array>
#include <string>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Autoplay.h"
#include "game/core/FootballerTemplate.h"
#include "game/core/GameManager.h"
#include "game/core/PitchGeometry.h"
#include "game/core/TeamController.h"
#include "game/core/TeamsList.h"
#include "game/core/TeamsScriptable.h"
#include "game/freekick/FreekickBot.h"
#include "game/freekick/FreekickCamera.h"
#include "game/freekick/FreekickPlayManager.h"
#include "game/freekick/FreekickTemplates.h"
#include "game/freekick/HUDFreekick.h"
#include "game/penalty/PenaltyTemplates.h"
#include "game/pitch/Stadium.h"
#include "game/scenes/CoreTemplates.h"
#include "game/training/TrainingLobut.h"
#include "game/ui/OutcomeBanner.h"
#include "game/ui/UiKit.h"

namespace game {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vector3;

namespace {

// Given to both the camera and the virtual camera of each result shot, so the two agree on the
// view.
constexpr float kResultCameraFieldOfView = 40.0f;
// The lesson targets: low and central, a top corner, the other top corner with the keeper back.
constexpr std::array<Vector3, FreekickScene::kLessons> kLessonTargets{
    {{-1.2f, 0.8f, PitchGeometry::kFrameGoalLineZ + 0.15f},
     {2.7f, 1.9f, PitchGeometry::kFrameGoalLineZ + 0.15f},
     {-3.0f, 1.9f, PitchGeometry::kFrameGoalLineZ + 0.15f}}};
// Sizes both the visible ring and its trigger, so the area that registers a hit keeps to the ring
// the player sees.
constexpr float kTargetRadius = 0.55f;

// Creates the HUD canvas under the mode's root and links it both ways that matter: the director
// gets the HUD component, and the component gets the objects it has to show, hide or rewrite.
// Static texts are not stored, so a new piece that must change during play needs a field of its
// own.
void BuildHud(engine::Transform& root, FreekickPlayManager& director) {
    GameObject* canvas = UiKit::Canvas("FreekickHud", 16, &root);
    auto* hud = canvas->AddComponent<HUDFreekick>();
    director.hUDFreekick = hud;
    engine::Transform& c = canvas->transform();

    engine::Image* tutorial =
        UiKit::Panel(c, "FreekickTutorial", {0.22f, 0.1f}, {0.78f, 0.79f}, UiKit::kNavyGlass, 18.0f);
    engine::Transform& t = tutorial->transform();
    UiKit::Label(t, "Title", "<b>Free kick</b>", 40, UiKit::kGold, TextAnchor::MiddleCenter, {0.05f, 0.78f},
                 {0.95f, 0.96f});
    UiKit::Label(t, "Steps",
                 "1. Tap to start the run-up.\n2. The game freezes as the foot meets the ball.\n"
                 "3. Draw the ball's path with one finger:\n    "
                 "bend it round the wall,\n    lift your finger over the goal.",
                 22, UiKit::kWhite, TextAnchor::MiddleLeft, {0.07f, 0.36f}, {0.95f, 0.78f});
    // The time note is kept apart from the steps above it, with its own object in the HUD, so it
    // can be switched without touching the other instructions.
    hud->tutorialTimeNote = &UiKit::Label(t, "TimeNote", "You have 10 seconds for each step.", 22,
                                          UiKit::kWhite, TextAnchor::MiddleLeft, {0.07f, 0.27f}, {0.95f, 0.36f})
                                 ->gameObject();
    UiKit::Button(t, "FreekickTutorialButton", "Got it", {0.5f, 0.14f}, {240, 64}, UiKit::kGold,
                  [hud] { hud->PassTutorial(); });
    hud->tutorial = &tutorial->gameObject();

    engine::Text* clock =
        UiKit::Banner(c, "FreekickClock", "5", 64, UiKit::kGold, {0.45f, 0.67f}, {0.55f, 0.79f});
    hud->shooterTimerT = clock;
    // Banner hands back the text, while the object stored for switching is the text's parent.
    // Turning that off hides the whole banner; turning off the text's own object would leave the
    // parent active. The other banners below are stored in the same way.
    hud->shooterTimerObj = &clock->transform().parent()->gameObject();
    hud->timeOut = &UiKit::Banner(c, "FreekickTimeOut", "<b>Time out!</b>", 64, UiKit::kWhite, {0.32f, 0.42f},
                                 {0.68f, 0.58f}, UiKit::kRed)
                       ->transform()
                       .parent()
                       ->gameObject();
    hud->aimAcross = &UiKit::Banner(c, "AimAcross", "<b>Aim Across</b>\nlift your finger over the goal", 36,
                                   UiKit::kWhite, {0.25f, 0.56f}, {0.75f, 0.74f})
                         ->transform()
                         .parent()
                         ->gameObject();
    hud->lessonMissed = &UiKit::Banner(c, "LessonMissed", "<b>Missed the target</b>\nTry this lesson again",
                                       36, UiKit::kWhite, {0.28f, 0.4f}, {0.72f, 0.6f})
                             ->transform()
                             .parent()
                             ->gameObject();
    hud->outcomeBanner = OutcomeBanner::Create(c);
    engine::Image* phase =
        UiKit::Panel(c, "FreekickPhase", {0.3f, 0.81f}, {0.7f, 0.89f}, UiKit::kNavyGlass, 12.0f);
    hud->phaseText = &phase->gameObject();
    hud->phaseLabel =
        UiKit::Label(phase->transform(), "PhaseLabel", "", 24, UiKit::kWhite, TextAnchor::MiddleCenter);
}

// Makes one result shot: an object carrying a camera and a virtual camera. The object is the
// return value and the virtual camera comes back through the reference parameter, which is
// overwritten whatever it held. The object is left inactive, so the caller can set offsets and
// position before the shot is used.
GameObject* ResultCamera(engine::Transform& root, const char* name, engine::VirtualCamera*& virtualCamera) {
    GameObject* object = GameObject::Create(name, &root);
    auto* camera = object->AddComponent<engine::Camera>();
    camera->fieldOfView = kResultCameraFieldOfView;
    camera->depth = 1;
    virtualCamera = object->AddComponent<engine::VirtualCamera>();
    virtualCamera->fieldOfView = kResultCameraFieldOfView;
    object->SetActive(false);
    return object;
}

// Needs director.shootPoints to be set already, since the value is handed straight on to the
// camera component; called earlier, it would pass on an unset reference.
void BuildCameras(GameObject& root, FreekickPlayManager& director) {
    auto* camera = root.AddComponent<FreekickCamera>();
    camera->shootPoints = director.shootPoints;
    engine::VirtualCamera* onShooter = nullptr;
    engine::VirtualCamera* onKeeper = nullptr;
    camera->shooterCamera = ResultCamera(root.transform(), "ShooterResultCamera", onShooter);
    // The shooter's shot has a follow offset and damping because it trails a moving player. The
    // keeper's shot below gets a fixed position and only a look-at offset.
    onShooter->followOffset = {2.2f, 1.7f, 3.6f};
    onShooter->followDamping = Vector3(0.4f);
    onShooter->lookAtOffset = {0.0f, 1.2f, 0.0f};
    camera->keeperCamera = ResultCamera(root.transform(), "KeeperResultCamera", onKeeper);
    // In front of the goal, a little to the side, looking at the keeper.
    camera->keeperCamera->transform().SetLocalPosition({1.8f, 1.5f, PitchGeometry::kFrameGoalLineZ - 5.5f});
    onKeeper->lookAtOffset = {0.0f, 1.0f, 0.0f};
    camera->shooterVirtualCamera = onShooter;
    camera->keeperVirtualCamera = onKeeper;
    director.freekickCamera = camera;
}

// The director, its goal, spots, layers, templates, HUD and cameras, in the mode's frame.
FreekickPlayManager& BuildMode(GameObject& root) {
    // The root is moved to the frame's origin, so positions given to its children are local to
    // that frame. This is why the goal line, the keeper camera and the lesson targets all use
    // kFrameGoalLineZ rather than a world value.
    root.transform().SetPosition({0.0f, 0.0f, PitchGeometry::kFrameOriginZ});
    auto* director = root.AddComponent<FreekickPlayManager>();
    director->goalLine = {0.0f, 0.0f, PitchGeometry::kFrameGoalLineZ};
    director->cam = engine::Camera::main();
    // Layer constants are indices while these fields hold bit masks, hence the shift: an index of
    // 8 would become 256. Assigning the bare index would select the wrong layers.
    director->shootLayer = 1 << FreekickTemplates::kMiddleLayer;
    director->shootLayerMain = 1 << PenaltyTemplates::kAimLayer;
    director->trailP = FreekickTemplates::Trail();
    director->waypointP = FreekickTemplates::Waypoint();
    director->ballP = FreekickTemplates::Ball();
    director->shootLayerP = FreekickTemplates::ShootLayer();
    director->freekickStarterP = FreekickTemplates::StarterCanvas();
    PenaltyTemplates::BuildGoal(root.transform());
    GameObject* spots = GameObject::Create("ShootPoints", &root.transform());
    FreekickTemplates::BuildSpots(spots->transform());
    // Must come before BuildCameras, which reads this field.
    director->shootPoints = spots;
    BuildHud(root.transform(), *director);
    BuildCameras(root, *director);
    return *director;
}

// Settings for a kick in a match: a wall, and a spot chosen at random. The team fields are not set
// here, unlike in BuildTutorial, which spawns its own squads.
void BuildFreekicks(GameObject& root) {
    FreekickPlayManager& director = BuildMode(root);
    director.isThereWall = true;
    director.randomShootPoint = true;
}

// Creates a squad under the parent and returns its controller. A number outside the table falls
// back to team 0, so 12 in a table of 8 gives the first team. The result is null when the table is
// empty, the record or its prefab is missing, or the squad has no TeamController, so callers must
// allow for null.
TeamController* SpawnTeam(int teamNumber, engine::Transform& parent) {
    const auto& teams = TeamsList::DesignerRecords();
    if (teams.empty()) return nullptr;
    if (teamNumber < 0 || teamNumber >= static_cast<int>(teams.size())) teamNumber = 0;
    const auto& record = teams[static_cast<size_t>(teamNumber)];
    if (!record || !record->teamPrefab) return nullptr;
    GameObject* squad = engine::Instantiate(record->teamPrefab, &parent);
    return squad ? squad->GetComponent<TeamController>() : nullptr;
}

void BuildLessonTargets(GameObject& root, FreekickPlayManager& director) {
    for (int i = 0; i < FreekickScene::kLessons; ++i) {
        GameObject* target = GameObject::Create("TutoLobut" + std::to_string(i), &root.transform());
        target->transform().SetLocalPosition(kLessonTargets[static_cast<size_t>(i)]);
        // One material per target, shared by the ring's renderer and its TrainingLobut, so a
        // change the component makes to it shows on that ring.
        auto material = engine::Material::Transparent({0.15f, 0.55f, 1.0f, 0.85f});
        target->AddComponent<engine::MeshRenderer>(engine::Primitives::Torus(kTargetRadius, 0.06f, 32, 10),
                                                   material);
        // Only the ring is affected by this turn; the trigger is a sphere centred on the same
        // point and reads the same from every side.
        target->transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
        auto* trigger = target->AddComponent<engine::SphereCollider>();
        trigger->radius = kTargetRadius;
        trigger->isTrigger = true;
        auto* lobut = target->AddComponent<TrainingLobut>();
        lobut->lobutMat = material;
        lobut->lobutNum = i;
        lobut->isFreekick = true;
        // Targets start hidden and are appended in lesson order, so the position in tutoLobuts
        // matches lobutNum as long as the list was empty beforehand.
        target->SetActive(false);
        director.tutoLobuts.emplace_back(target);
    }
}

}  // namespace

engine::Template FreekickScene::Freekicks() {
    return engine::Template{"Freekicks", BuildFreekicks};
}

// Builds the whole lesson scene. The game manager is ensured before its pointer is read, and the
// body templates are set before any squad is spawned. The mode comes last, when both team
// controllers are ready to be handed to the director.
void FreekickScene::BuildTutorial() {
    CoreTemplates::EnsureGameManager();
    FootballerTemplate::SetBodyTemplates(PenaltyTemplates::OutfieldBody(), PenaltyTemplates::KeeperBody());
    Stadium::Options options;
    options.streamFans = 0;
    Stadium::Build(options);
    GameObject::Create("Ground")->AddComponent<engine::PlaneCollider>();
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

    GameManager* gm = GameManager::manager;
    // Raises the lesson number to at least 1: 0 becomes 1, while a saved 2 or 3 is kept.
    if (gm && gm->tutoNum < 1) gm->tutoNum = 1;
    GameObject* squads = GameObject::Create("Squads");
    const int home = gm ? gm->selectedCountry : 0;
    TeamController* tc1 = SpawnTeam(home, squads->transform());
    // Picks an opponent other than the home team: home 1 meets 2, any other home meets 1. With
    // only two records, 2 is out of range and SpawnTeam turns it into 0, which still differs from
    // home 1.
    TeamController* tc2 = SpawnTeam(home == 1 ? 2 : 1, squads->transform());
    squads->SetActive(false);

    GameObject* root = GameObject::Create("Freekicks");
    FreekickPlayManager& director = BuildMode(*root);
    director.tutoFreekick = true;
    director.isThereWall = false;
    // Every lesson is taken from the same central spot.
    director.randomShootPoint = false;
    // The middle of the second run of kLanes spots, by whole-number division: 5 lanes would give 5
    // + 2 = 7. It holds only while randomShootPoint is false and the spots keep kLanes to a row.
    director.currentShootPoint = FreekickTemplates::kLanes + FreekickTemplates::kLanes / 2;
    director.tc1 = tc1;
    director.tc2 = tc2;
    BuildLessonTargets(*root, director);
    if (Autoplay::Enabled()) FreekickBot::Add();
}

}  // namespace game
