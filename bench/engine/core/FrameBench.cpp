#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"

namespace {

// A typical small behaviour: reads the clock and nudges its transform every frame.
class Spinner : public engine::Component {
public:
    void Update() override {
        angle += engine::Time::deltaTime() * 90.0f;
        transform().SetLocalPosition({angle * 0.001f, 0.0f, 0.0f});
    }
    float angle = 0.0f;
};

// Holds one routine and one delayed call that stay pending for the whole run.
class Waiter : public engine::Component {
public:
    void Start() override {
        StartCoroutine(Wait());
        Invoke(&Waiter::Never, 1.0e6f);
    }
    engine::Routine Wait() { co_await engine::WaitForSeconds(1.0e6f); }
    void Never() {}
};

// One headless frame with 1,000 updating components, 100 waiting routines and 100 pending delayed calls.
void BM_HeadlessFrame(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    engine::Engine eng(engine::EngineSettings{.headless = true, .seed = 1, .seeded = true});
    for (int i = 0; i < 100; ++i) {
        engine::GameObject* parent = engine::GameObject::Create("group");
        parent->AddComponent<Waiter>();
        for (int j = 0; j < 10; ++j)
            engine::GameObject::Create("spinner", &parent->transform())->AddComponent<Spinner>();
    }
    eng.Step(2);
    for (auto _ : state) eng.Step(1);
    state.counters["routines"] = static_cast<double>(eng.Routines().ActiveCount());
    state.counters["invokes"] = static_cast<double>(eng.Invokes().PendingCount());
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
