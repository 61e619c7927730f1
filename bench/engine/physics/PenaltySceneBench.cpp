/*
 * Times a fixed physics step of a penalty scene with collisions, triggers and a cloth net. The
 * constructor builds the scene, Step poses the keeper, kicks on every 40th step and then advances
 * the physics, and the contact counter on the ball tallies what it meets. The motion is worked out
 * from the step number alone, so callers must pass consecutive numbers to get an even rhythm of
 * shots. The benchmark warms the scene up first and reports contacts per shot beside the time.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ClothNet.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The position is relative to the parent; without one the object is a root and it is a world
// position.
GameObject* At(const char* name, const Vector3& local, GameObject* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent ? &parent->transform() : nullptr);
    go->transform().SetLocalPosition(local);
    return go;
}

// Counts what the ball meets, so the benchmark shows the scene really plays.
class ContactCounter : public engine::Component {
public:
    void OnCollisionEnter(const engine::Collision&) override { ++collisions; }
    void OnTriggerEnter(engine::Collider*) override { ++triggers; }
    int collisions = 0;
    int triggers = 0;
};

// The direction picks the long axis: 0 is x as for the bar, 1 is y as for the posts, 2 is z as for
// the feet.
engine::CapsuleCollider* Capsule(GameObject* go, float radius, float height, int direction) {
    auto* c = go->AddComponent<engine::CapsuleCollider>();
    c->radius = radius;
    c->height = height;
    c->direction = direction;
    return c;
}

// The pitch, a goal with its frame, inner trigger and back net, a keeper of six bone colliders
// that move every step, and a ball shot at the goal again and again.
struct PenaltyScene {
    PenaltyScene() {
        engine::Log::SetQuiet(true);
        At("pitch", {0, 0, 0})->AddComponent<engine::PlaneCollider>();
        GameObject* goal = At("goal", {0, 0, 5.5f});
        Capsule(At("leftPost", {-3.66f, 1.22f, 0}, goal), 0.06f, 2.44f, 1)->material.bounciness = 0.6f;
        Capsule(At("rightPost", {3.66f, 1.22f, 0}, goal), 0.06f, 2.44f, 1)->material.bounciness = 0.6f;
        Capsule(At("bar", {0, 2.44f, 0}, goal), 0.06f, 7.44f, 0)->material.bounciness = 0.6f;
        // With the goal at z = 5.5 this box spans 5.7 to 7.3, behind the goal line and short of
        // the back net's box, which starts at 7.45.
        auto* inside = At("inside", {0, 1.22f, 1.0f}, goal)->AddComponent<engine::BoxCollider>();
        inside->size = Vector3(7.2f, 2.4f, 1.6f);
        inside->isTrigger = true;
        auto* back = At("backNet", {0, 0, 2.0f}, goal)->AddComponent<engine::BoxCollider>();
        back->size = Vector3(7.4f, 2.5f, 0.1f);
        back->center = Vector3(0, 1.25f, 0);

        keeper = At("keeper", {0, 0, 4.9f});
        bones.push_back(Capsule(At("hips", {0, 1.0f, 0}, keeper), 0.18f, 0.6f, 1)->gameObject().transform());
        bones.push_back(Capsule(At("chest", {0, 1.45f, 0}, keeper), 0.2f, 0.6f, 1)->gameObject().transform());
        for (float side : {-1.0f, 1.0f}) {
            auto* hand = At("hand", {side * 0.6f, 1.6f, 0}, keeper)->AddComponent<engine::SphereCollider>();
            hand->radius = 0.2f;
            bones.push_back(hand->gameObject().transform());
            bones.push_back(Capsule(At("foot", {side * 0.15f, 0.08f, 0.05f}, keeper), 0.06f, 0.26f, 2)
                                ->gameObject()
                                .transform());
        }
        // rest[b] belongs to bones[b], so this must run after the last bone is added and before
        // one moves.
        for (engine::Transform& bone : bones) rest.push_back(bone.localPosition());

        GameObject* ballObject = At("ball", {0, 0.11f, -11});
        auto* ballShape = ballObject->AddComponent<engine::SphereCollider>();
        ballShape->radius = 0.11f;
        ballShape->material.bounciness = 0.6f;
        ball = ballObject->AddComponent<engine::Rigidbody>();
        ball->mass = 0.45f;
        ball->drag = 0.1f;
        counter = ballObject->AddComponent<ContactCounter>();

        // The back net: 25 x 9 particles over the goal mouth, pinned on the frame.
        auto* net = At("net", {0, 0, 1.9f}, goal)->AddComponent<engine::ClothNet>();
        // 25 particles leave 24 gaps and 9 leave 8, so both steps are 0.305 and the net ends
        // exactly at the far post and the ground.
        net->Build(25, 9, {-3.66f, 2.44f, 0}, {7.32f / 24, 0, 0}, {0, -2.44f / 8, 0});
        net->PinEdges(true, true, true, true);
        net->SetSphereColliders({ballShape});
        system = &engine::PhysicsSystem::Get();
    }

    // Restarts the ball from the spot, clearing the spin left from the last shot. The aim runs
    // from -3 to 3 and the lift from 3 to 5, so the pattern repeats after 21 shots: shot 2 gets
    // sideways speed -0.6 and upward speed 5. At 24 forward the 16.5 to the goal line takes about
    // 0.7 s, within the 0.8 s between kicks.
    void Kick(int shot) {
        ball->transform().SetPosition({0, 0.11f, -11});
        ball->angularVelocity = Vector3(0);
        const float aim = static_cast<float>(shot % 7) - 3.0f;
        ball->velocity = Vector3(aim * 0.6f, 3.0f + static_cast<float>(shot % 3), 24.0f);
        ball->AddTorque({300, 150, 0});
    }

    void Step(int i) {
        const float t = static_cast<float>(i) * 0.02f;
        for (size_t b = 0; b < bones.size(); ++b) {
            const float phase = t * 6.0f + static_cast<float>(b);
            // Offsets are added to the rest pose, not to the last position, so the bones never
            // drift away; each bone runs one radian ahead of the one before.
            bones[b].get().SetLocalPosition(rest[b] +
                                            Vector3(0.3f * std::sin(phase), 0.1f * std::cos(phase), 0));
        }
        keeper->transform().SetLocalPosition({1.5f * std::sin(t), 0, 4.9f});
        if (i % 40 == 0) Kick(i / 40);
        system->FixedStep(0.02f);
    }

    // Declared first, so the engine exists before the constructor body creates objects and is
    // destroyed after the members that point into it.
    engine::Engine eng{engine::EngineSettings{.headless = true, .seed = 1, .seeded = true}};
    GameObject* keeper = nullptr;
    std::vector<std::reference_wrapper<engine::Transform>> bones;
    std::vector<Vector3> rest;
    engine::Rigidbody* ball = nullptr;
    ContactCounter* counter = nullptr;
    engine::PhysicsSystem* system = nullptr;
};

void BM_PenaltySceneStep(benchmark::State& state) {
    PenaltyScene scene;
    int i = 0;
    // These 100 steps include the kicks at 0, 40 and 80; the counts taken afterwards are
    // subtracted to leave them out of the results.
    for (int warm = 0; warm < 100; ++warm) scene.Step(i++);
    const int start = i;
    const int collisions = scene.counter->collisions;
    const int triggers = scene.counter->triggers;
    for (auto _ : state) scene.Step(i++);
    // 400 timed steps make 10 shots; the floor of 1 keeps a run shorter than 40 steps from
    // dividing by zero or a fraction.
    const double shots = std::max(1.0, (i - start) / 40.0);
    state.counters["collisionsPerShot"] = (scene.counter->collisions - collisions) / shots;
    state.counters["goalsPerShot"] = (scene.counter->triggers - triggers) / shots;
}
BENCHMARK(BM_PenaltySceneStep)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
