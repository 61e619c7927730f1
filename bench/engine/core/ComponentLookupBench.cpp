#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

// A UI-like object: a rectangle, a graphic (looked up through its base), a control and a few
// behaviours in front of them, as the menus' buttons have.
class Rectangle : public engine::Component {};
class Painted : public engine::Component {};
class Picture : public Painted {};
class Control : public engine::Component {};
class Behaviour1 : public engine::Component {};
class Behaviour2 : public engine::Component {};
class Missing : public engine::Component {};

struct LookupScene {
    LookupScene() {
        engine::Log::SetQuiet(true);
        object = engine::GameObject::Create("button");
        object->AddComponent<Behaviour1>();
        object->AddComponent<Behaviour2>();
        object->AddComponent<Rectangle>();
        object->AddComponent<Picture>();
        object->AddComponent<Control>();
        eng.Step(1);
    }
    engine::Engine eng{engine::EngineSettings{.headless = true, .seed = 1, .seeded = true}};
    engine::GameObject* object = nullptr;
};

// The lookups a UI node makes every layout pass: its rectangle, its graphic by base class, its
// control, and one it does not have.
void BM_GetComponent(benchmark::State& state) {
    LookupScene scene;
    const engine::GameObject& go = *scene.object;
    for (auto _ : state) {
        benchmark::DoNotOptimize(go.GetComponent<Rectangle>());
        benchmark::DoNotOptimize(go.GetComponent<Painted>());
        benchmark::DoNotOptimize(go.GetComponent<Control>());
        benchmark::DoNotOptimize(go.GetComponent<Missing>());
    }
    state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_GetComponent);

// A lookup up the parents from the leaf of a chain six deep, found only at the root, as a
// rectangle finds its canvas.
void BM_GetComponentInParent(benchmark::State& state) {
    LookupScene scene;
    scene.object->AddComponent<Missing>();
    engine::GameObject* leaf = scene.object;
    for (int i = 0; i < 5; ++i) {
        leaf = engine::GameObject::Create("child", &leaf->transform());
        leaf->AddComponent<Rectangle>();
        leaf->AddComponent<Picture>();
    }
    scene.eng.Step(1);
    for (auto _ : state) benchmark::DoNotOptimize(leaf->GetComponentInParent<Missing>());
}
BENCHMARK(BM_GetComponentInParent);

}  // namespace
