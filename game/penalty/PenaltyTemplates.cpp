#include "game/penalty/PenaltyTemplates.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/FootballerAppearance.h"
#include "engine/animation/HumanoidRig.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ClothNet.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/core/ShooterController.h"
#include "game/penalty/BallScript.h"
#include "game/penalty/GoalKeeperController.h"
#include "game/penalty/GoalNetMesh.h"
#include "game/penalty/GoalPostCont.h"
#include "game/penalty/MatchScript.h"
#include "game/penalty/PenaltyAnimators.h"
#include "game/penalty/Triggerer.h"
#include "game/scenes/Stadium.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kGoalLine = BallScript::kGoalLineZ;
constexpr float kPostX = Stadium::kPostX;
constexpr float kBarY = Stadium::kBarHeight;
const Vector3 kRightFootRunUp{-1.1f, 0.0f, kGoalLine - BallScript::kSpotDistance - 1.6f};
const Vector3 kLeftFootRunUp{1.1f, 0.0f, kGoalLine - BallScript::kSpotDistance - 1.6f};
constexpr int kCelebrationSpots = 5;

GameObject* Marker(engine::Transform& parent, const char* name, const Vector3& at) {
    GameObject* marker = GameObject::Create(name, &parent);
    marker->transform().SetLocalPosition(at);
    return marker;
}

void FramePart(engine::Transform& goal, const char* name, const Vector3& at, const Vector3& euler,
               float length) {
    GameObject* part = Marker(goal, name, at);
    part->transform().SetLocalEulerAngles(euler);
    auto* capsule = part->AddComponent<engine::CapsuleCollider>();
    capsule->radius = PenaltyTemplates::kPostRadius;
    capsule->height = length;
    part->AddComponent<Triggerer>()->trigNum = Triggerer::kGoalFrame;
}

void BuildNet(engine::Transform& goal, GoalPostCont& cont) {
    GameObject* net = GameObject::Create("Net", &goal);
    auto* cloth = net->AddComponent<engine::ClothNet>();
    const int columns = 25;
    const int rows = 10;
    std::vector<Vector3> points;
    const float postX = kPostX + PenaltyTemplates::kPostRadius;
    for (int r = 0; r < rows; ++r) {
        const float v = static_cast<float>(r) / static_cast<float>(rows - 1);
        for (int c = 0; c < columns; ++c) {
            const float x = -postX + 2.0f * postX * static_cast<float>(c) / static_cast<float>(columns - 1);
            // From the bar back to the full depth, then down to the ground.
            const float depth = PenaltyTemplates::kNetDepth * std::min(1.0f, v * 2.2f);
            const float height = kBarY * (1.0f - std::max(0.0f, v * 1.25f - 0.25f));
            points.push_back({x, std::max(0.0f, height), kGoalLine + 0.05f + depth});
        }
    }
    cloth->Build(columns, rows, std::move(points));
    cloth->PinEdges(true, true, true, true);
    net->AddComponent<GoalNetMesh>()->cloth = cloth;
    cont.cloths.emplace_back(cloth);
}

// A footballer with a rig (hidden until he enters play, dressed for his kit then) and an animator.
ShooterController* AddFootballer(GameObject& object, bool keeper,
                                 std::shared_ptr<engine::AnimatorController> controller) {
    auto* footballer = object.AddComponent<ShooterController>();
    engine::FootballerAppearance look;
    look.keeper = keeper;
    footballer->mesh = &engine::HumanoidRig::Create("Model", look, &object.transform())->gameObject();
    auto* animator = object.AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(std::move(controller));
    footballer->anim = animator;
    footballer->pitchParts.emplace_back(animator);
    return footballer;
}

}  // namespace

engine::Template PenaltyTemplates::BallCapsuleForWebs() {
    return engine::Template{"BallCapsuleForWebs", [](GameObject& object) {
                                auto* capsule = object.AddComponent<engine::CapsuleCollider>();
                                capsule->radius = BallScript::kRadius;
                                capsule->height = 2.0f * BallScript::kRadius;
                                // Only the net reads it; the ball's sphere does the physics.
                                capsule->isTrigger = true;
                            }};
}

engine::Template PenaltyTemplates::Ball() {
    return engine::Template{"Ball", [](GameObject& object) {
                                object.AddComponent<engine::MeshRenderer>(
                                    engine::Primitives::Sphere(BallScript::kRadius, 20, 14),
                                    engine::Material::Lit({0.97f, 0.97f, 0.95f, 1.0f}));
                                object.AddComponent<engine::SphereCollider>()->radius = BallScript::kRadius;
                                auto* body = object.AddComponent<engine::Rigidbody>();
                                body->mass = BallScript::kMass;
                                body->drag = BallScript::kDrag;
                                body->angularDrag = 0.4f;
                                body->maxAngularVelocity = 50.0f;
                                // Still on the spot until the foot reaches it.
                                body->isKinematic = true;
                                object.AddComponent<engine::AudioSource>();
                                auto* ball = object.AddComponent<BallScript>();
                                ball->ballCapsuleForWebsP = BallCapsuleForWebs();
                            }};
}

void PenaltyTemplates::BuildGoal(engine::Transform& frame) {
    GameObject* goal = GameObject::Create("Goal", &frame);
    auto* cont = goal->AddComponent<GoalPostCont>();
    cont->aSource = goal->AddComponent<engine::AudioSource>();
    const float postX = kPostX + kPostRadius;
    const float barY = kBarY + kPostRadius;
    FramePart(goal->transform(), "LeftPost", {-postX, barY / 2.0f, kGoalLine}, {0, 0, 0}, barY);
    FramePart(goal->transform(), "RightPost", {postX, barY / 2.0f, kGoalLine}, {0, 0, 0}, barY);
    FramePart(goal->transform(), "Bar", {0, barY, kGoalLine}, {0, 0, 90}, 2.0f * postX + 2.0f * kPostRadius);

    // The ball is in once the whole ball is over the line.
    const float front = kGoalLine + 2.0f * BallScript::kRadius;
    const float back = kGoalLine + kNetDepth - 0.1f;
    GameObject* volume = Marker(goal->transform(), "GoalVolume", {0.0f, kBarY / 2.0f, (front + back) / 2.0f});
    auto* box = volume->AddComponent<engine::BoxCollider>();
    box->size = {2.0f * kPostX, kBarY, back - front};
    box->isTrigger = true;
    volume->AddComponent<Triggerer>()->trigNum = Triggerer::kGoalVolume;
    BuildNet(goal->transform(), *cont);

    GameObject* aim = Marker(goal->transform(), "AimSurface", {0.0f, 2.5f, kGoalLine});
    aim->layer = kAimLayer;
    auto* surface = aim->AddComponent<engine::BoxCollider>();
    surface->size = {12.0f, 5.0f, 0.02f};
    surface->isTrigger = true;
}

void PenaltyTemplates::BuildMarkers(engine::Transform& frame, MatchScript& match) {
    const float spotZ = kGoalLine - BallScript::kSpotDistance;
    match.penaltySpot = Marker(frame, "PenaltySpot", {0.0f, BallScript::kRadius, spotZ});
    match.shooterRPos = Marker(frame, "ShooterR", kRightFootRunUp);
    match.shooterLPos = Marker(frame, "ShooterL", kLeftFootRunUp);
    match.gkLookForO = Marker(frame, "GkLookFor", {0.0f, 1.0f, kGoalLine + kNetDepth});
    for (int j = 0; j < kCelebrationSpots; ++j) {
        const float x = -2.0f + static_cast<float>(j);
        GameObject* spot =
            Marker(frame, "AfterActor", {x, 0.0f, spotZ + 3.0f + 0.4f * static_cast<float>(j % 2)});
        spot->transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
        match.afterActors.emplace_back(spot);
    }
}

engine::Template PenaltyTemplates::OutfieldBody() {
    return engine::Template{
        "OutfieldBody", [](GameObject& object) { AddFootballer(object, false, PenaltyAnimators::Taker()); }};
}

engine::Template PenaltyTemplates::KeeperBody() {
    return engine::Template{"KeeperBody", [](GameObject& object) {
                                ShooterController* footballer =
                                    AddFootballer(object, true, PenaltyAnimators::Keeper());
                                auto* keeper = object.AddComponent<GoalKeeperController>();
                                keeper->anim = footballer->anim;
                                keeper->mesh = footballer->mesh;
                                keeper->keeperShooterController = footballer;
                                keeper->shooterAnimatorController = PenaltyAnimators::Taker();
                                // The body and the reach of his hands stop the ball.
                                GameObject* body = GameObject::Create("KeeperBody", &object.transform());
                                auto* capsule = body->AddComponent<engine::CapsuleCollider>();
                                capsule->radius = 0.25f;
                                capsule->height = 1.85f;
                                capsule->center = {0.0f, 0.925f, 0.0f};
                                footballer->pitchParts.emplace_back(capsule);
                                for (const float side : {-1.0f, 1.0f}) {
                                    GameObject* hand = GameObject::Create("Hand", &object.transform());
                                    hand->transform().SetLocalPosition({0.45f * side, 1.55f, 0.1f});
                                    auto* reach = hand->AddComponent<engine::SphereCollider>();
                                    reach->radius = kKeeperReach;
                                    footballer->pitchParts.emplace_back(reach);
                                }
                                footballer->pitchParts.emplace_back(keeper);
                            }};
}

}  // namespace game
