/*
 * Builds the penalty training scene and wires it to TrainingManager, which gets its ball template,
 * spot, camera, footballer, hint, controls, text and sound from here. Build sets up the stadium
 * first, because its camera is the one the lesson uses, and BuildFrame then hangs the goal,
 * footballer, targets, hint and HUD under one frame object. Positions are local to that frame, so
 * it must be placed before anything is converted to world space. The steps also feed each other:
 * the penalty spot must exist before the HUD, and the shooting controls before the HUD takes its
 * power button. BuildLobut is public so that other lessons can make the same targets.
 */
#include "game/scenes/TrainingGroundScene.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/HumanoidLook.h"
#include "engine/animation/HumanoidRig.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AudioManager.h"
#include "game/core/Autoplay.h"
#include "game/core/GameManager.h"
#include "game/core/PitchGeometry.h"
#include "game/core/TeamsList.h"
#include "game/penalty/BallScript.h"
#include "game/penalty/Hud.h"
#include "game/penalty/PenaltyTemplates.h"
#include "game/penalty/PowerButton.h"
#include "game/penalty/SwipeTrail.h"
#include "game/pitch/BallBody.h"
#include "game/pitch/Stadium.h"
#include "game/scenes/CoreTemplates.h"
#include "game/scenes/PauseControls.h"
#include "game/scenes/ShootingControls.h"
#include "game/training/TrainingAnimators.h"
#include "game/training/TrainingBall.h"
#include "game/training/TrainingBot.h"
#include "game/training/TrainingLobut.h"
#include "game/training/TrainingManager.h"
#include "game/training/TrainingPlayer.h"
#include "game/ui/UiKit.h"

namespace game {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vector3;
using engine::Vector4;

namespace {

// The ball's spot in the frame's own coordinates. The footballer, the camera, the spot marker and
// the hint's start are all set from it, so they move together if it changes.
constexpr float kSpotZ = PitchGeometry::kPenaltySpotZ;
// He stands so that his right foot meets the ball at the kick's contact frame.
const Vector3 kShooterCenter{-0.15f, 0.0f, kSpotZ - 1.2f};
// Behind and to the right of the footballer, so the ball and the goal show past him; a tablet
// moves it TrainingManager::kTabletCameraForward closer.
const Vector3 kCameraAt{1.1f, 2.5f, kSpotZ - 8.6f};
// Tilted down so that the ball sits above the lesson panel and the goal fills the upper half.
const Vector3 kCameraLooksAt{0.3f, -1.4f, PitchGeometry::kFrameGoalLineZ};
constexpr float kCameraFov = 42.0f;
const Vector4 kHintGold{1.0f, 0.85f, 0.3f, 1.0f};

// An empty object at a position local to its parent. Some callers use it only as a place, others
// add a renderer to it.
GameObject* Marker(engine::Transform& parent, const char* name, const Vector3& at) {
    GameObject* marker = GameObject::Create(name, &parent);
    marker->transform().SetLocalPosition(at);
    return marker;
}

// A recipe for a ball, not a ball: the lambda fills in the object it is given. The collision body
// and the capsule for the webs come from the same BallBody, so their sizes agree.
engine::Template TrainingBallTemplate() {
    return engine::Template{
        "TrainingBall", [](GameObject& object) {
            const BallBody body{BallScript::kRadius, BallScript::kMass, BallScript::kDrag};
            body.AddTo(object);
            object.AddComponent<TrainingBall>()->ballCapsuleForWebsP = body.CapsuleForWebs();
        }};
}

// Both constants are in frame coordinates and are turned into world points here, so the frame must
// already stand in its place. The position is set before LookAt, because the direction is taken
// from where the camera is.
void PlaceCamera(engine::Camera& camera, const engine::Transform& frame) {
    camera.transform().SetPosition(frame.TransformPoint(kCameraAt));
    camera.transform().LookAt(frame.TransformPoint(kCameraLooksAt));
    camera.fieldOfView = kCameraFov;
}

// The look in the selected team's colours, used for the footballer and for the stadium's home
// colour. When there is no usable record or squad, the default look is returned unchanged.
engine::HumanoidLook PlayerLook() {
    engine::HumanoidLook look;
    const auto& teams = TeamsList::DesignerRecords();
    const GameManager* gm = GameManager::manager;
    const int team = gm ? gm->selectedCountry : 0;
    // The range is tested before the list is indexed, and the record before its squad. A selection
    // of -1, or one equal to the number of records, therefore keeps the default colours.
    if (team >= 0 && team < static_cast<int>(teams.size()) && teams[static_cast<size_t>(team)] &&
        teams[static_cast<size_t>(team)]->squad) {
        look.shirtColour = teams[static_cast<size_t>(team)]->squad->teamMainShirtColor;
        look.socksColour = look.shirtColour;
    }
    return look;
}

TrainingPlayer* BuildFootballer(engine::Transform& frame) {
    // Only this marker is put at kShooterCenter. The footballer's own object gets no position
    // here; TrainingPlayer is handed the marker instead.
    GameObject* center = Marker(frame, "ShooterCenter", kShooterCenter);
    GameObject* shooter = GameObject::Create("TrainingShooter", &frame);
    engine::HumanoidRig::Create("Model", PlayerLook(), &shooter->transform());
    auto* animator = shooter->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(TrainingAnimators::Footballer());
    auto* player = shooter->AddComponent<TrainingPlayer>();
    player->anim = animator;
    player->shooterCenter = center;
    return player;
}

// A glowing finger that draws the shot from the ball to the first target.
GameObject* BuildHowToShoot(engine::Transform& frame, engine::Animator*& animator) {
    // Builds the hint switched off and returns it; its animator goes back through the reference
    // parameter, since the manager needs both.
    GameObject* hint = GameObject::Create("HowToShoot", &frame);
    const Vector3 from{0.0f, BallScript::kRadius + 0.05f, kSpotZ};
    // Stops 0.2 short of the first target: its z of 5.15 becomes 4.95, just in front of the goal
    // line at 5, so the finger ends before the ring and not inside it.
    const Vector3 to = TrainingGroundScene::kLobutSpots[0] - Vector3(0.0f, 0.0f, 0.2f);
    // The name is TrainingAnimators' own path constant, because an animation finds the object it
    // moves by its path below the animator. A different name here would leave the finger still.
    GameObject* finger = Marker(hint->transform(), TrainingAnimators::kFingerPath, from);
    auto glow = engine::Material::Unlit(kHintGold);
    finger->AddComponent<engine::MeshRenderer>(engine::Primitives::Sphere(0.09f, 16, 10), glow)->castShadows =
        false;
    auto* trail = finger->AddComponent<engine::TrailRenderer>();
    trail->startColor = kHintGold;
    trail->endColor = {1.0f, 0.95f, 0.7f, 0.0f};
    trail->startWidth = 0.16f;
    trail->time = 0.9f;
    trail->additive = true;
    // A faint line along the way the finger goes, so a still frame shows it too.
    const Vector3 along = to - from;
    // The cube's long side is its z axis, as long as the whole way. Placing it at the midpoint and
    // turning z along the way makes it reach exactly from one end to the other.
    GameObject* line = Marker(hint->transform(), "AimLine", from + along * 0.5f);
    line->transform().SetRotation(engine::LookRotation(along));
    line->AddComponent<engine::MeshRenderer>(engine::Primitives::Cube({0.05f, 0.05f, glm::length(along)}),
                                             engine::Material::Transparent({1.0f, 0.85f, 0.3f, 0.35f}))
        ->castShadows = false;
    animator = hint->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(TrainingAnimators::HowToShoot(from, to));
    hint->SetActive(false);
    return hint;
}

// Reads manager.penaltySpot and fills in the manager's swipe trail and power button, so it must
// run after the first is set and before anyone uses the other two.
void BuildShooting(GameObject& frame, engine::Transform& canvas, TrainingManager& manager,
                   engine::Camera* camera) {
    // The finger's line: a gold ribbon, so it reads as the player's own stroke and not a match's.
    const ShootingControls controls =
        ShootingControls::Build(frame, canvas,
                                ShootingControls::Ribbon("GoldTrail", {1.0f, 0.82f, 0.25f, 0.95f},
                                                         {1.0f, 0.95f, 0.7f, 0.0f}, 0.14f, 0.7f),
                                manager.penaltySpot, camera);
    // Marks the shared power button as the training one; the controls themselves are built by the
    // same ShootingControls code with another ribbon.
    controls.power->isTra = true;
    manager.swipeTrail = controls.swipe;
    manager.powerButton = controls.power;
}

// The lesson panel: the step's text and the button that moves on.
void BuildLessonPanel(engine::Transform& canvas, TrainingManager& manager) {
    // Wide enough on a 4:3 tablet for the longest step on one line beside the button.
    engine::Image* panel =
        UiKit::Panel(canvas, "LessonPanel", {0.05f, 0.04f}, {0.95f, 0.2f}, UiKit::kNavyGlass, 22.0f);
    engine::Transform& root = panel->transform();
    UiKit::Panel(root, "Accent", {0.0f, 0.0f}, {0.012f, 1.0f}, UiKit::kGold, 6.0f);
    UiKit::Label(root, "Coach", "COACH", 18, UiKit::kGold, TextAnchor::UpperLeft, {0.04f, 0.62f},
                 {0.4f, 0.92f});
    manager.tutText = UiKit::Label(root, "LessonText", "Welcome to the training ground!", 30, UiKit::kWhite,
                                   TextAnchor::MiddleLeft, {0.04f, 0.08f}, {0.8f, 0.7f});
    // The manager is captured by reference, which holds because it sits on the frame and this
    // canvas is the frame's child, so the button goes when the frame does.
    UiKit::Button(root, TrainingManager::kNextButton, "Next", {0.9f, 0.5f}, {160, 64}, UiKit::kGold,
                  [&manager] { manager.NextBut(); });
    manager.tutoGroup.emplace_back(&panel->gameObject());
}

// The canvas is a child of the frame. Hud and TrainingManager are given the same power button, so
// both follow one control.
void BuildHud(GameObject& frame, TrainingManager& manager, engine::Camera* camera) {
    GameObject* canvas = UiKit::Canvas("TrainingHud", 10, &frame.transform());
    auto* hud = canvas->AddComponent<Hud>();
    hud->trainingHud = true;
    engine::Text* title = UiKit::Label(canvas->transform(), "Title", "<b>TRAINING GROUND</b>", 26,
                                       UiKit::kGold, TextAnchor::UpperLeft, {0.03f, 0.88f}, {0.5f, 0.97f});
    title->SetBold(true);
    UiKit::Label(canvas->transform(), "Subtitle", "Penalties", 20, UiKit::kMist, TextAnchor::UpperLeft,
                 {0.03f, 0.83f}, {0.5f, 0.9f});
    BuildShooting(frame, canvas->transform(), manager, camera);
    // Valid only after BuildShooting, which sets manager.powerButton; moved above it, the HUD
    // would not get the button.
    hud->powerButton = manager.powerButton;
    BuildLessonPanel(canvas->transform(), manager);
    PauseControls::Build(canvas->transform(), *hud);
}

void BuildSounds(TrainingManager& manager) {
    GameObject* sounds = GameObject::Create("TrainingSounds");
    auto* source = sounds->AddComponent<engine::AudioSource>();
    // The source must stay quiet when the scene starts; it is handed to AudioManager for playing.
    source->playOnAwake = false;
    auto* audio = sounds->AddComponent<AudioManager>();
    audio->audioSource = source;
    audio->clips.push_back(engine::SoundLibrary::Render("applause"));
    manager.audioManager = audio;
}

// Assembles the lesson around one TrainingManager. The camera may be null: it is then not placed
// and trainingCam is left alone, but the rest is still built.
void BuildFrame(engine::Camera* camera) {
    GameObject* frame = GameObject::Create("TrainingGround");
    // A set piece's frame, as in the penalty mode (PitchGeometry).
    frame->transform().SetPosition({0.0f, 0.0f, PitchGeometry::kFrameOriginZ});
    PenaltyTemplates::BuildGoal(frame->transform());
    auto* manager = frame->AddComponent<TrainingManager>();
    manager->ballP = TrainingBallTemplate();
    // The height is the ball's radius, so a ball centred here rests on the ground at y 0.
    manager->penaltySpot = Marker(frame->transform(), "PenaltySpot", {0.0f, BallScript::kRadius, kSpotZ});
    if (camera) {
        PlaceCamera(*camera, frame->transform());
        manager->trainingCam = &camera->gameObject();
    }
    manager->shooter1 = &BuildFootballer(frame->transform())->gameObject();

    GameObject* lobuts = GameObject::Create("Lobuts", &frame->transform());
    // The count must match kLobutSpots. All three targets are made, but only number 0 starts
    // active, so the lesson begins with a single target to aim at.
    for (int i = 0; i < 3; ++i) {
        GameObject* lobut = TrainingGroundScene::BuildLobut(lobuts->transform(), i,
                                                            TrainingGroundScene::kLobutSpots[i], false);
        lobut->SetActive(i == 0);
    }
    engine::Animator* hintAnimator = nullptr;
    manager->howToShoot = BuildHowToShoot(frame->transform(), hintAnimator);
    manager->tutoAnim = hintAnimator;
    BuildHud(*frame, *manager, camera);
    BuildSounds(*manager);
}

}  // namespace

// Returns the target active; the caller hides it if its turn comes later. num is both the end of
// the object's name and the number the target carries, so 0 gives "Lobut0".
GameObject* TrainingGroundScene::BuildLobut(engine::Transform& parent, int num, const Vector3& at,
                                            bool isFreekick) {
    GameObject* object = GameObject::Create("Lobut" + std::to_string(num), &parent);
    object->transform().SetLocalPosition(at);
    auto* lobut = object->AddComponent<TrainingLobut>();
    lobut->lobutNum = num;
    lobut->isFreekick = isFreekick;
    // Each target has its own material, so one turning green leaves the others blue.
    lobut->lobutMat = engine::Material::Unlit(lobut->blue);
    GameObject* ring = GameObject::Create("Ring", &object->transform());
    // The ring is turned a quarter about x so that it stands upright and its opening faces along
    // z, the way the shot comes. The collider is on the parent and isn't turned with it.
    ring->transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    ring->AddComponent<engine::MeshRenderer>(engine::Primitives::Torus(kLobutRadius, 0.06f, 40, 12),
                                             lobut->lobutMat)
        ->castShadows = false;
    // Anything through the ring's opening, ball radius included.
    auto* box = object->AddComponent<engine::BoxCollider>();
    // With a radius of 0.46 the sides are 2 * 0.46 - 0.08 = 0.84, a little less than the ring's
    // diameter of 0.92. The depth of 0.4 gives a fast ball more room to be noticed between two
    // physics steps.
    box->size = {2.0f * kLobutRadius - 0.08f, 2.0f * kLobutRadius - 0.08f, 0.4f};
    // A trigger reports the ball without stopping it, so the shot flies on through the ring.
    box->isTrigger = true;

    GameObject* sparks = GameObject::Create("Sparks", &object->transform());
    auto* particle = sparks->AddComponent<engine::ParticleSystem>();
    particle->shape = engine::ParticleShape::Sphere;
    // Sparks start from a sphere as wide as the ring, so changing kLobutRadius resizes ring,
    // trigger and burst together.
    particle->shapeRadius = kLobutRadius;
    particle->startLifetime = {0.4f, 0.9f};
    particle->startSpeed = {1.5f, 4.0f};
    particle->startSize = {0.04f, 0.09f};
    particle->gravity = {0.0f, -3.0f, 0.0f};
    particle->drag = 1.5f;
    particle->additive = true;
    // The first colour is the target's own green, taken from the component so that the sparks
    // match the ring when it turns.
    particle->colors = {lobut->green, {0.85f, 1.0f, 0.85f, 1.0f}, {1.0f, 0.9f, 0.4f, 1.0f}};
    lobut->particle = particle;
    return object;
}

void TrainingGroundScene::Build() {
    CoreTemplates::EnsureGameManager();
    Stadium::Options options;
    // A training night at the club's own ground: a couple of hundred fans came to watch.
    options.trainingGround = true;
    options.crowdShare = 0.8f;
    options.streamFans = 500;
    // The same look that dresses the footballer, so the home colour and his shirt agree.
    options.homeColour = PlayerLook().shirtColour;
    const Stadium::Parts stadium = Stadium::Build(options);
    // A flat collider for the whole ground, created outside the set-piece frame.
    GameObject::Create("Ground")->AddComponent<engine::PlaneCollider>();
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    BuildFrame(stadium.camera);
    // The bot is added only when autoplay is on; otherwise the lesson waits for the player.
    if (Autoplay::Enabled()) GameObject::Create("TrainingBot")->AddComponent<TrainingBot>();
}

}  // namespace game
