/*
 * Builds the penalty mode's objects in code: the ball, the goal with its colliders and net, the
 * position markers, the camera rig and the two footballer bodies. The ball and the bodies come as
 * templates, whose lambdas fit out the object they are given. The Build methods instead add
 * children under a frame straight away and hand them on through fields of the match, the goal
 * component or the camera controller. Positions are local to the parent, with x across the goal
 * and z growing from the penalty spot towards the net.
 */
#include "game/penalty/PenaltyTemplates.h"

#include <memory>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/HumanoidLook.h"
#include "engine/animation/HumanoidRig.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ClothNet.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/core/PitchGeometry.h"
#include "game/core/ShooterController.h"
#include "game/penalty/BallScript.h"
#include "game/penalty/CameraController.h"
#include "game/penalty/GoalKeeperController.h"
#include "game/penalty/MatchScript.h"
#include "game/penalty/PenaltyAnimators.h"
#include "game/pitch/BallBody.h"
#include "game/pitch/GoalNet.h"
#include "game/pitch/GoalPostCont.h"
#include "game/pitch/IKControl.h"
#include "game/pitch/Triggerer.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kGoalLine = PitchGeometry::kFrameGoalLineZ;
constexpr float kPostX = PitchGeometry::kPostX;
constexpr float kBarY = PitchGeometry::kBarHeight;
constexpr float kPostRadius = PitchGeometry::kPostRadius;
constexpr float kNetDepth = PitchGeometry::kNetDepth;
// A right-footed taker starts 1.1 to the left of the ball and 1.6 behind it, which brings him in
// at about 35 degrees to the straight line. The left-footer's spot is its mirror image.
const Vector3 kRightFootRunUp{-1.1f, 0.0f, PitchGeometry::kPenaltySpotZ - 1.6f};
const Vector3 kLeftFootRunUp{1.1f, 0.0f, PitchGeometry::kPenaltySpotZ - 1.6f};
constexpr int kCelebrationSpots = 5;

GameObject* Marker(engine::Transform& parent, const char* name, const Vector3& at) {
    GameObject* marker = GameObject::Create(name, &parent);
    marker->transform().SetLocalPosition(at);
    return marker;
}

// The capsule stands along its own y axis, so the posts need no turn and the bar is turned 90
// degrees about z to lie across the goal.
void FramePart(engine::Transform& goal, const char* name, const Vector3& at, const Vector3& euler,
               float length) {
    GameObject* part = Marker(goal, name, at);
    part->transform().SetLocalEulerAngles(euler);
    auto* capsule = part->AddComponent<engine::CapsuleCollider>();
    capsule->radius = kPostRadius;
    capsule->height = length;
    // The goal volume carries a Triggerer too; the number is what tells a touch of the frame from
    // a ball in the goal.
    part->AddComponent<Triggerer>()->trigNum = Triggerer::kGoalFrame;
}

// The net is cloth: it shows the ball but cannot hold it. These stop the ball a hand's width
// behind where the net hangs, so a goal pushes the net out and drops inside the goal. They sit
// clear of the goal volume and off the aiming layers. The net has no sides, so neither do they:
// a ball skimming past the outside of a post goes on by.
void BuildNetStops(engine::Transform& goal) {
    constexpr float kGive = 0.25f;  // how far the net bulges before the ball is held
    constexpr float kThick = 0.2f;
    // From post centre to post centre, the width the net is hung at. The boxes add kThick on each
    // side.
    constexpr float kWidth = 2.0f * (kPostX + kPostRadius);
    // This is the front face of the back stop, where the ball is held. The box centre lies half a
    // thickness further back, so changing kThick does not move that face.
    constexpr float kBack = kGoalLine + kNetDepth + kGive;
    // Halfway between the goal line and kBack, so the roof box, kNetDepth + kGive deep, reaches
    // exactly from one to the other.
    constexpr float kMid = kGoalLine + (kNetDepth + kGive) / 2.0f;
    struct Stop {
        const char* name;
        Vector3 at;
        Vector3 size;
    };
    // The back box is kBarY + 0.2 high and centred at kBarY / 2, so it runs from 0.1 below the
    // ground to 0.1 above kBarY and leaves no gap at the foot.
    const Stop stops[] = {
        {"NetBack",
         {0.0f, kBarY / 2.0f, kBack + kThick / 2.0f},
         {kWidth + 2.0f * kThick, kBarY + kThick, kThick}},
        {"NetRoof", {0.0f, kBarY + kGive, kMid}, {kWidth + 2.0f * kThick, kThick, kNetDepth + kGive}},
    };
    for (const Stop& stop : stops) {
        auto* box = Marker(goal, stop.name, stop.at)->AddComponent<engine::BoxCollider>();
        box->size = stop.size;
        // A net gives: the ball drops instead of bouncing back out.
        box->material.bounciness = 0.05f;
    }
}

// A footballer with a rig (hidden until he enters play, dressed for his kit then) and an animator.
ShooterController* AddFootballer(GameObject& object, bool keeper,
                                 std::shared_ptr<engine::AnimatorController> controller) {
    auto* footballer = object.AddComponent<ShooterController>();
    engine::HumanoidLook look;
    look.longSleevesAndGloves = keeper;
    // `mesh` holds the rig's own object, not the footballer's; BuildKeeperColliders finds the
    // HumanoidRig through it.
    footballer->mesh = &engine::HumanoidRig::Create("Model", look, &object.transform())->gameObject();
    auto* animator = object.AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(std::move(controller));
    footballer->anim = animator;
    footballer->pitchParts.emplace_back(animator);
    return footballer;
}

// The colliders that stop the ball ride on the rig's bones, so a dive carries them: the body on the
// hips, a sphere on each hand and a capsule on each foot.
void BuildKeeperColliders(ShooterController& footballer, GoalKeeperController& keeper) {
    auto* rig = footballer.mesh ? footballer.mesh->GetComponent<engine::HumanoidRig>() : nullptr;
    // AddFootballer must have run first, since it sets `mesh`. Without a rig there are no bones to
    // hang anything on, and the keeper's hand and foot fields stay as they were.
    if (!rig) return;
    using engine::HumanBone;
    GameObject* body = GameObject::Create("KeeperBody", rig->Bone(HumanBone::Hips));
    auto* capsule = body->AddComponent<engine::CapsuleCollider>();
    capsule->radius = 0.25f;
    capsule->height = 1.85f;
    capsule->center = {0.0f, -0.05f, 0.0f};
    footballer.pitchParts.emplace_back(capsule);
    auto hand = [&](HumanBone bone, const char* name) {
        GameObject* palm = GameObject::Create(name, rig->Bone(bone));
        // The object is moved rather than the collider's centre, so the sphere's transform sits at
        // the middle of the sphere.
        palm->transform().SetLocalPosition({0.0f, -0.08f, 0.0f});
        auto* reach = palm->AddComponent<engine::SphereCollider>();
        reach->radius = PenaltyTemplates::kKeeperReach;
        footballer.pitchParts.emplace_back(reach);
        return reach;
    };
    keeper.leftHand = hand(HumanBone::LeftHand, "LeftHandReach");
    keeper.rightHand = hand(HumanBone::RightHand, "RightHandReach");
    auto foot = [&](HumanBone bone, const char* name) {
        GameObject* boot = GameObject::Create(name, rig->Bone(bone));
        auto* shape = boot->AddComponent<engine::CapsuleCollider>();
        shape->radius = 0.06f;
        shape->height = 0.26f;
        shape->direction = 2;
        shape->center = {0.0f, -0.02f, 0.06f};
        footballer.pitchParts.emplace_back(shape);
        return shape;
    };
    keeper.lFoot = foot(HumanBone::LeftFoot, "LeftFootBlock");
    keeper.rFoot = foot(HumanBone::RightFoot, "RightFootBlock");
}

}  // namespace

engine::Template PenaltyTemplates::Ball() {
    return engine::Template{
        "Ball", [](GameObject& object) {
            // The goal volume is placed by the same BallScript::kRadius, so a change of the ball's
            // size moves the scoring depth with it.
            const BallBody body{BallScript::kRadius, BallScript::kMass, BallScript::kDrag};
            body.AddTo(object);
            auto* ball = object.AddComponent<BallScript>();
            ball->ballCapsuleForWebsP = body.CapsuleForWebs();
        }};
}

void PenaltyTemplates::BuildGoal(engine::Transform& frame) {
    GameObject* goal = GameObject::Create("Goal", &frame);
    auto* cont = goal->AddComponent<GoalPostCont>();
    cont->aSource = goal->AddComponent<engine::AudioSource>();
    // kPostX and kBarY mark the inner faces, so the centres lie one radius further out. With a
    // kPostX of 3.66 and a radius of 0.06 the post centres would be at 3.72 and the opening stays
    // 7.32 wide.
    const float postX = kPostX + kPostRadius;
    const float barY = kBarY + kPostRadius;
    FramePart(goal->transform(), "LeftPost", {-postX, barY / 2.0f, kGoalLine}, {0, 0, 0}, barY);
    FramePart(goal->transform(), "RightPost", {postX, barY / 2.0f, kGoalLine}, {0, 0, 0}, barY);
    // The extra two radii take the bar to the outer faces of the posts: 7.56 with the same
    // numbers.
    FramePart(goal->transform(), "Bar", {0, barY, kGoalLine}, {0, 0, 90}, 2.0f * postX + 2.0f * kPostRadius);

    // The ball is in once the whole ball is over the line.
    const float front = kGoalLine + 2.0f * BallScript::kRadius;
    // The volume ends 0.1 short of the net's depth. kNetDepth must stay greater than the ball's
    // diameter plus 0.1, or the box's depth below would drop to zero or less.
    const float back = kGoalLine + kNetDepth - 0.1f;
    GameObject* volume = Marker(goal->transform(), "GoalVolume", {0.0f, kBarY / 2.0f, (front + back) / 2.0f});
    auto* box = volume->AddComponent<engine::BoxCollider>();
    box->size = {2.0f * kPostX, kBarY, back - front};
    // A trigger lets the ball through and reports it at first touch. As the front face is one ball
    // diameter behind the line, the ball's leading edge meets it just when its trailing edge
    // clears the line.
    box->isTrigger = true;
    volume->AddComponent<Triggerer>()->trigNum = Triggerer::kGoalVolume;
    cont->cloths.emplace_back(GoalNet::Hang(goal->transform(), kPostX + kPostRadius, kGoalLine));
    BuildNetStops(goal->transform());

    constexpr float kAimW = PitchGeometry::kAimSurfaceWidth, kAimH = PitchGeometry::kAimSurfaceHeight;
    GameObject* aim = Marker(goal->transform(), "AimSurface", {0.0f, kAimH / 2.0f, kGoalLine});
    // A layer of its own lets aiming pick out this thin sheet on the goal line without meeting the
    // frame or the net stops. It is a trigger, so the ball flies through it.
    aim->layer = kAimLayer;
    auto* surface = aim->AddComponent<engine::BoxCollider>();
    surface->size = {kAimW, kAimH, 0.02f};
    surface->isTrigger = true;
}

void PenaltyTemplates::BuildMarkers(engine::Transform& frame, MatchScript& match) {
    const float spotZ = PitchGeometry::kPenaltySpotZ;
    // Raised by the ball's radius, so a ball centred on the marker rests on the ground.
    match.penaltySpot = Marker(frame, "PenaltySpot", {0.0f, BallScript::kRadius, spotZ});
    match.shooterRPos = Marker(frame, "ShooterR", kRightFootRunUp);
    match.shooterLPos = Marker(frame, "ShooterL", kLeftFootRunUp);
    match.gkLookForO = Marker(frame, "GkLookFor", {0.0f, 1.0f, kGoalLine + kNetDepth});
    for (int j = 0; j < kCelebrationSpots; ++j) {
        // The five spots stand at x = -2, -1, 0, 1 and 2. The odd ones are 0.4 further from the
        // penalty spot, which staggers the line.
        const float x = -2.0f + static_cast<float>(j);
        GameObject* spot =
            Marker(frame, "AfterActor", {x, 0.0f, spotZ + 3.0f + 0.4f * static_cast<float>(j % 2)});
        spot->transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
        match.afterActors.emplace_back(spot);
    }
}

namespace {

// Only PkCam is made with `on` set; the other shots start inactive, so the rig opens on the main
// view.
engine::VirtualCamera* Shot(engine::Transform& parent, const char* name, float fieldOfView, bool on) {
    GameObject* object = GameObject::Create(name, &parent);
    auto* vc = object->AddComponent<engine::VirtualCamera>();
    vc->fieldOfView = fieldOfView;
    object->SetActive(on);
    return vc;
}

// A close-up that keeps in front of its footballer whichever way he turns.
engine::VirtualCamera* CloseUp(engine::Transform& parent, const char* name, const Vector3& offset,
                               float lookY) {
    engine::VirtualCamera* vc = Shot(parent, name, 38.0f, false);
    vc->offsetSpace = engine::VirtualCamera::OffsetSpace::TargetYaw;
    // The offset turns with the target's heading, so a positive z lies in front of him. The follow
    // target is left unset here, since no footballer is at hand while the rig is built.
    vc->followOffset = offset;
    vc->lookAtOffset = {0.0f, lookY, 0.0f};
    vc->followDamping = Vector3(0.25f);
    vc->lookAtDamping = 0.1f;
    return vc;
}

}  // namespace

// The match and the camera controller are linked both ways here, and the rig's animator gets the
// controller that times the "pre", "Shoot" and "end" shots. The match must exist before the rig is
// built.
CameraController* PenaltyTemplates::BuildCameraRig(engine::Transform& frame, MatchScript& match) {
    GameObject* rig = GameObject::Create("CameraRig", &frame);
    rig->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(PenaltyAnimators::CameraRig());
    auto* cams = rig->AddComponent<CameraController>();
    cams->matchScript = &match;
    match.cameraController = cams;
    engine::Transform& root = rig->transform();
    const float goalLine = kGoalLine;
    cams->follow = Marker(root, "PkFollow", {0.0f, CameraController::kFollowY, CameraController::kFollowZ});
    // The look targets lie 0.3 to either side of the goal's middle. "Right" is at negative x, the
    // side a right-footed taker runs up from, and the main camera starts on it.
    cams->lookRight = Marker(root, "LookRight", {-0.3f, 1.0f, goalLine});
    cams->lookLeft = Marker(root, "LookLeft", {0.3f, 1.0f, goalLine});

    engine::VirtualCamera* main = Shot(root, "PkCam", 42.0f, true);
    main->followOffset = {CameraController::kFollowOffsetX, 1.85f, -0.5f};
    main->SetFollow(&cams->follow->transform());
    main->SetLookAt(&cams->lookRight->transform());
    cams->pkVc = main;
    cams->pkCam = &main->gameObject();

    const Vector3 takerShots[] = {{0.7f, 1.55f, 2.6f}, {-2.2f, 1.3f, 1.4f}};
    for (const Vector3& offset : takerShots) {
        engine::VirtualCamera* vc = CloseUp(root, "ShooterCloseUp", offset, 1.35f);
        // The two lists are filled in step: the same index gives a shot's camera component and its
        // object. The keeper's lists below keep the same rule.
        cams->shooterVcs.emplace_back(vc);
        cams->shooterCams.emplace_back(&vc->gameObject());
    }
    const Vector3 keeperShots[] = {{0.4f, 1.4f, 3.2f}, {-1.8f, 1.0f, 2.6f}};
    for (const Vector3& offset : keeperShots) {
        engine::VirtualCamera* vc = CloseUp(root, "KeeperCloseUp", offset, 1.1f);
        cams->keeperVcs.emplace_back(vc);
        cams->keeperCams.emplace_back(&vc->gameObject());
    }
    engine::VirtualCamera* walkIn = CloseUp(root, "PreShootCam", {-1.4f, 1.5f, 3.4f}, 1.3f);
    // Replaces the 38 degrees that CloseUp gives.
    walkIn->fieldOfView = 40.0f;
    cams->preShootCam = &walkIn->gameObject();

    // The winners line up in front of the spot; the wide view looks over the pitch from a corner.
    const float spotZ = PitchGeometry::kPenaltySpotZ;
    engine::VirtualCamera* end = Shot(root, "EndMatchCam", 45.0f, false);
    end->transform().SetLocalPosition({0.0f, 1.9f, spotZ + 8.5f});
    // The aim point matches the line laid out in BuildMarkers, 3 past the spot, and the camera
    // stands 5.5 beyond it. Moving the celebration spots means moving this as well.
    end->SetLookAt(&Marker(root, "Winners", {0.0f, 1.0f, spotZ + 3.0f})->transform());
    cams->endMatch = &end->gameObject();
    engine::VirtualCamera* wide = Shot(root, "StadiumCam", 55.0f, false);
    // The camera is 16 to the side of its aim point and 16 behind it along z, so it looks across
    // the pitch at 45 degrees.
    wide->transform().SetLocalPosition({16.0f, 10.0f, spotZ - 14.0f});
    wide->SetLookAt(&Marker(root, "Centre", {0.0f, 0.0f, spotZ + 2.0f})->transform());
    cams->std = &wide->gameObject();

    if (engine::Camera* camera = engine::Camera::main()) {
        auto* brain = camera->gameObject().GetComponent<engine::CameraBrain>();
        // The brain belongs to the main camera, outside the frame, so one may be there already. It
        // is then reused, and its default blend is overwritten. With no main camera the rig is
        // still built and returned, only without this step.
        if (!brain) brain = camera->gameObject().AddComponent<engine::CameraBrain>();
        brain->defaultBlend = 0.0f;  // broadcast cuts
    }
    return cams;
}

// Taker() is called inside the lambda, so each body gets a controller of its own rather than
// sharing one.
engine::Template PenaltyTemplates::OutfieldBody() {
    return engine::Template{
        "OutfieldBody", [](GameObject& object) { AddFootballer(object, false, PenaltyAnimators::Taker()); }};
}

engine::Template PenaltyTemplates::KeeperBody() {
    return engine::Template{"KeeperBody", [](GameObject& object) {
                                ShooterController* footballer =
                                    AddFootballer(object, true, PenaltyAnimators::Keeper());
                                // The footballer comes first, because the parts added from here on
                                // take their animator and mesh from him.
                                auto* ik = object.AddComponent<IKControl>();
                                ik->animator = footballer->anim;
                                auto* keeper = object.AddComponent<GoalKeeperController>();
                                keeper->anim = footballer->anim;
                                keeper->ikControl = ik;
                                keeper->mesh = footballer->mesh;
                                keeper->keeperShooterController = footballer;
                                // The keeper carries the taker's controller as well, beside the
                                // keeper's one that his animator starts with.
                                keeper->shooterAnimatorController = PenaltyAnimators::Taker();
                                // The dives carry him across the goal.
                                footballer->anim->applyRootMotion = true;
                                // Adds the body, hands and feet to pitchParts, after the animator
                                // that AddFootballer put there and before the two parts below.
                                BuildKeeperColliders(*footballer, *keeper);
                                footballer->pitchParts.emplace_back(ik);
                                footballer->pitchParts.emplace_back(keeper);
                            }};
}

}  // namespace game
