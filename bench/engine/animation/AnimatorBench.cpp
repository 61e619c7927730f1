/*
 * Times the animation system's step over a group of rigs that share one controller and its two
 * clips, with loading and scene building left outside the timed loop. Each rig gets an Animator
 * and a component whose IK callback sets that rig's own targets, so the callbacks' cost is part of
 * the figure. The engine is created before the clips and rigs and outlives the loop; a missing
 * clip skips the run before a rig is made.
 */
#include <benchmark/benchmark.h>

#include "engine/animation/AnimationLoader.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/HumanoidRig.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

using namespace engine;

// A keeper's IK: both hands reach for the ball and the head follows it.
class BallReach : public Component {
public:
    // In the rig's own space; TransformPoint turns it into a world position, so each rig reaches
    // for a point beside itself wherever it stands.
    Vector3 ball{0.0f, 1.3f, 0.6f};
    void OnAnimatorIK(int) override {
        auto* animator = GetComponent<Animator>();
        for (AvatarIKGoal goal : {AvatarIKGoal::LeftHand, AvatarIKGoal::RightHand}) {
            animator->SetIKPosition(goal, transform().TransformPoint(ball));
            animator->SetIKPositionWeight(goal, 1.0f);
        }
        animator->SetLookAtPosition(transform().TransformPoint(ball));
        animator->SetLookAtWeight(1.0f, 0.2f, 1.0f);
    }
};

// One animation step of 25 footballers: two layers (running legs, upper body blended in) and IK on
// both hands plus the head.
void BM_TwentyFiveRigsTwoLayersIk(benchmark::State& state) {
    Log::SetQuiet(true);
    Engine eng(EngineSettings{.headless = true, .seed = 1, .seeded = true});
    auto run = AnimationLoader::LoadClip("clips/run.json");
    auto idle = AnimationLoader::LoadClip("clips/idle.json");
    if (!run || !idle) {
        state.SkipWithError("shipped clips missing");
        return;
    }
    auto controller = std::make_shared<AnimatorController>();
    controller->AddLayer("Base").AddState("Run", run);
    AnimatorLayer& upper = controller->AddLayer("UpperBody");
    upper.defaultWeight = 0.6f;
    upper.mask = {"Spine",        "Chest",    "Neck",          "Head",          "LeftUpperArm",
                  "LeftLowerArm", "LeftHand", "RightUpperArm", "RightLowerArm", "RightHand"};
    upper.AddState("Idle", idle);
    for (int i = 0; i < 25; ++i) {
        HumanoidRig* rig = HumanoidRig::Create("Player", HumanoidLook{});
        // Five to a row, 2 apart: i = 7 gives column 2, row 1, so x = 4 and z = 2.
        rig->transform().SetPosition(
            {static_cast<float>(i % 5) * 2.0f, 0.0f, static_cast<float>(i / 5) * 2.0f});
        auto* animator = rig->gameObject().AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(controller);
        rig->gameObject().AddComponent<BallReach>();
    }
    AnimationSystem& system = AnimationSystem::Get();
    // One step outside the timing, so work done just once at the start does not count.
    system.Animate(1.0f / 60.0f);
    for (auto _ : state) system.Animate(1.0f / 60.0f);
    state.counters["animators"] = static_cast<double>(system.animatorCount());
}
BENCHMARK(BM_TwentyFiveRigsTwoLayersIk)->Unit(benchmark::kMicrosecond);

}  // namespace
