/*
 * Runs objects, components and systems through the fixed order of a frame. A component registers,
 * wakes and is enabled, queues for Start, and from then on gets its per-frame hooks; requests to
 * destroy or to load a scene wait until near the end of the frame. Destroying empties slots in the
 * engine's lists instead of erasing them, so indexes hold until Compact closes the gaps. A new
 * engine becomes the current one and gives that back when destroyed, so nested engines must end in
 * reverse order.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <atomic>
#include <chrono>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// The per-frame hooks, as indexes of Engine::hooked; a component lacking one has bit 1 << index set.
enum PerFrameHook : int { kFixedUpdateHook = 0, kUpdateHook = 1, kLateUpdateHook = 2 };
Engine* current = nullptr;
constexpr int kMaxDestroyRounds = 16;
// Shared by every engine, so no two engines' component lists ever carry the same stamp.
std::atomic<std::uint64_t> lastComponentsStamp{0};
}  // namespace

Engine::Engine(const EngineSettings& s) : settings(s), previous(current) {
    current = this;
    ComponentsChanged();
    const std::uint64_t seed =
        s.seeded ? s.seed
                 : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    random.Seed(seed);
}

Engine::~Engine() {
    // Objects go first (with their OnDisable/OnDestroy), while systems and schedulers still exist.
    for (auto& object : objects) {
        // Roots only, since DestroyNow takes the children along. It empties slots of this vector,
        // and Compact removes them after the loop.
        if (object && !object->destroyed && !object->transform().parent()) DestroyNow(*object);
    }
    Compact();
    objects.clear();
    systems.clear();
    current = previous;
}

// Needs a live engine; code that may run without one asks CurrentOrNull and tests for null.
Engine& Engine::Current() {
    return *current;
}
Engine* Engine::CurrentOrNull() {
    return current;
}

void Engine::AddObject(std::unique_ptr<GameObject> object) {
    objects.push_back(std::move(object));
}

void Engine::RegisterComponent(Component& c) {
    components.push_back(&c);
    ComponentsChanged();
    for (HookedList& list : hooked) list.stale = true;
    // During a construction, waking waits for EndConstruction, so that the first Awake finds the
    // whole build in place.
    if (constructionDepth > 0) {
        pendingActivation.push_back(&c);
    } else if (c.owner->activeInHierarchy()) {
        ActivateComponent(c);
    }
}

void Engine::ActivateComponent(Component& c) {
    if (c.destroyed) return;
    if (!c.awoken) {
        if (constructionDepth > 0) return;  // EndConstruction wakes it
        c.awoken = true;
        c.Awake();
    }
    // Awake may have destroyed, disabled or deactivated the component, or enabled it through a
    // nested call, so all of that is tested again. A disabled component stops here, awake but
    // without OnEnable.
    if (c.destroyed || !c.owner->activeInHierarchy() || !c.isEnabled || c.enabledCalled) return;
    c.enabledCalled = true;
    c.OnEnable();
    if (!c.started) {
        // Disabling and enabling again before Start queues a component twice; FlushStarts skips
        // the second entry by its started flag.
        pendingStart.push_back(&c);
        startsQueued = true;
    }
}

void Engine::DeactivateComponent(Component& c) {
    if (!c.enabledCalled) return;
    c.enabledCalled = false;
    c.OnDisable();
}

void Engine::OnHierarchyActiveChanged(GameObject& object, bool active) {
    // By index, because a hook may add a component and make the vector grow.
    for (size_t i = 0; i < object.components.size(); ++i) {
        Component& c = *object.components[i];
        if (active) {
            ActivateComponent(c);
        } else {
            // Deactivating an object ends its routines, as it does for destroying.
            routines.StopAll(&c);
            DeactivateComponent(c);
        }
    }
}

void Engine::EndConstruction() {
    if (--constructionDepth > 0) return;
    std::vector<Ref<Component>> built;
    // Emptied before anything wakes, so a construction begun inside an Awake collects and wakes
    // its own components.
    built.swap(pendingActivation);
    for (const Ref<Component>& ref : built) {
        Component* c = ref.Get();
        if (c && c->owner->activeInHierarchy()) ActivateComponent(*c);
    }
}

void Engine::FlushStarts() {
    // What waits from before is held back until it is shown and enabled again, which queues it
    // again: with nothing queued since the last flush, nothing can start.
    if (!startsQueued) return;
    // Cleared before any Start runs, so a component enabled by a Start sets it again and gets its
    // turn at the next flush.
    startsQueued = false;
    std::vector<Ref<Component>> queue;
    queue.swap(pendingStart);
    std::vector<Ref<Component>> notYet;
    for (const Ref<Component>& ref : queue) {
        Component* c = ref.Get();
        if (!c || c->started) continue;
        if (!c->isActiveAndEnabled()) {
            notYet.push_back(ref);
            continue;
        }
        c->started = true;
        c->Start();
    }
    // Put in front, so those held back stay ahead of what the Starts above have queued.
    pendingStart.insert(pendingStart.begin(), notYet.begin(), notYet.end());
}

template <class Fn>
void Engine::ForEachSystem(Fn&& fn) {
    // By index: a system may be created lazily while another one runs. It goes in at its place, so
    // one placed after the running system still runs in this pass and one placed before waits for
    // the next; either way the running one must be found again before moving on.
    for (size_t i = 0; i < systems.size(); ++i) {
        // Say B runs at index 1 and adds a system at index 0: B is now at 2, the inner loop moves
        // i there, and the pass goes on at 3. The running system must still be in the list when fn
        // returns.
        EngineSystem* running = systems[i].system.get();
        fn(*running);
        while (systems[i].system.get() != running) ++i;
    }
}

template <class Fn>
void Engine::ForEachRunning(int hook, Fn&& fn) {
    static_assert(Component::kIdleFixedUpdate == 1 << kFixedUpdateHook &&
                  Component::kIdleUpdate == 1 << kUpdateHook && Component::kIdleLateUpdate == 1 << kLateUpdateHook);
    // For hook 1, Update, the bit is 2, which is kIdleUpdate. A component without its own Update
    // is called once; the default sets the bit, and the next pass makes the list without it.
    const auto idleBit = static_cast<unsigned char>(1u << hook);
    HookedList& list = hooked[hook];
    if (list.stale) {
        // Cleared before the calls, so a component added or found idle during this pass marks the
        // list again.
        list.stale = false;
        list.indexes.clear();
        for (size_t i = 0; i < components.size(); ++i) {
            if (components[i] && !(components[i]->idleHooks & idleBit))
                list.indexes.push_back(static_cast<std::uint32_t>(i));
        }
    }
    // Components added during the pass wait for the next one; the list is not made again inside it.
    const size_t count = list.indexes.size();
    for (size_t k = 0; k < count; ++k) {
        Component* c = components[list.indexes[k]];
        // The slot is null if the component was destroyed since the list was made. Testing started
        // keeps a hook from running before Start.
        if (c && !(c->idleHooks & idleBit) && c->started && c->isEnabled && !c->destroyed &&
            c->owner->hierarchyActive) {
            fn(*c);
            if (c->idleHooks & idleBit) list.stale = true;
        }
    }
}

// The frame order. Each pass over the systems runs them in their SystemPlace order (EngineSystem.h).
void Engine::Frame(Ticks realDelta) {
    realDelta = std::max<Ticks>(0, realDelta);
    clock.frameCount++;
    clock.unscaledDelta = realDelta;
    clock.unscaledTime += realDelta;
    const double scaled = static_cast<double>(realDelta) * static_cast<double>(clock.timeScale);
    // Adding 0.5 rounds to the nearest tick: 3 ticks at a time scale of 0.5 give 1.5, so 2. The
    // cap bounds how many fixed steps a long stall can cause, while unscaledDelta keeps its full
    // length.
    clock.delta = std::min(static_cast<Ticks>(scaled + 0.5), kMaximumDeltaTicks);
    clock.time += clock.delta;

    // 1. Input and platform events.
    input.BeginFrame();
    DispatchPause();
    ForEachSystem([&](EngineSystem& s) { s.BeginFrame(); });

    // 2. Fixed steps, as many as the scaled time allows.
    clock.fixedAccumulator += clock.delta;
    // The remainder carries over: time for two and a half steps runs two and leaves half a step
    // for later frames. A short frame may run none.
    while (clock.fixedAccumulator >= kFixedStepTicks) {
        clock.fixedAccumulator -= kFixedStepTicks;
        clock.fixedTime += kFixedStepTicks;
        clock.inFixedStep = true;
        // Inside the loop, so a component created in one step can start before the next.
        FlushStarts();
        ForEachRunning(kFixedUpdateHook, [](Component& c) { c.FixedUpdate(); });
        ForEachSystem(
            [&](EngineSystem& s) { s.FixedStep(static_cast<float>(TicksToSeconds(kFixedStepTicks))); });
        clock.inFixedStep = false;
    }

    // 3. Start, then Update.
    FlushStarts();
    ForEachRunning(kUpdateHook, [](Component& c) { c.Update(); });

    // 4. Routines and delayed calls that are due.
    routines.Tick();
    invokes.Tick();

    // 5. Animation.
    const auto scaledSeconds = static_cast<float>(TicksToSeconds(clock.delta));
    ForEachSystem([&](EngineSystem& s) { s.Animate(scaledSeconds); });

    // 6. LateUpdate, then cameras.
    ForEachRunning(kLateUpdateHook, [](Component& c) { c.LateUpdate(); });
    ForEachSystem([&](EngineSystem& s) { s.AfterLateUpdate(); });

    // 7. Render, destroys, scene load.
    if (!settings.headless) {
        ForEachSystem([&](EngineSystem& s) { s.Render(); });
    }
    // After rendering, so what was asked to go during the frame is still there to be drawn.
    RunDestroys(false);
    if (!requestedScene.empty()) {
        std::string name;
        // Taken out before the load, so a scene that requests another while being built leaves
        // that request for the next frame.
        name.swap(requestedScene);
        LoadSceneNow(name);
    }
    Compact();
    ForEachSystem([&](EngineSystem& s) { s.EndFrame(); });
}

void Engine::Step(int frames) {
    for (int i = 0; i < frames && !quitRequested; ++i) Frame(kHeadlessFrame);
}

void Engine::Destroy(Object* object, float delay) {
    if (!object) return;
    // Keeps the life token, not the pointer, as the object may be freed before the request is due.
    // The delay runs on scaled time, and a negative one counts as zero.
    pendingDestroy.push_back({object->Life(), clock.time + SecondsToTicks(std::max(0.0f, delay))});
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // UnloadScene looks at keepOnLoad on roots only, so a child has to become a root for the flag
    // to count.
    if (object->transform().parent()) {
        Log::Warning("DontDestroyOnLoad: '", object->name, "' moved to the scene root to survive loads");
        object->transform().SetParent(nullptr, true);
    }
    object->keepOnLoad = true;
}

void Engine::RunDestroys(bool all) {
    // Destroying can bring new requests. They collect in the swapped pendingDestroy, and a further
    // round takes those already due, or all of them when all is set.
    for (int round = 0; round < kMaxDestroyRounds; ++round) {
        std::vector<std::shared_ptr<LifeToken>> due;
        std::vector<PendingDestroy> waiting;
        for (const PendingDestroy& p : pendingDestroy) {
            if (!p.target->object) continue;
            if (all || p.due <= clock.time) {
                due.push_back(p.target);
            } else {
                waiting.push_back(p);
            }
        }
        pendingDestroy.swap(waiting);
        if (due.empty()) return;
        for (const auto& token : due) {
            // An earlier entry of this round may have freed it already.
            Object* o = token->object;
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                DestroyNow(*go);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                DestroyComponentNow(*c);
            }
        }
    }
    Log::Warning("destroy requests kept coming after ", kMaxDestroyRounds, " rounds; the rest wait a frame");
}

// Works in passes over the whole subtree: mark, disable, OnDestroy, free. No OnDestroy runs before
// the whole subtree is disabled, and nothing is freed before the last OnDestroy. With children B
// and C under A, and D under B, the list is A, B, D, C; freeing walks it backwards, C, D, B, A, so
// children go before their parents.
void Engine::DestroyNow(GameObject& root) {
    if (root.destroyed) return;
    std::vector<GameObject*> subtree;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        if (go->destroyed) continue;
        go->destroyed = true;
        subtree.push_back(go);
        const auto& kids = go->transform().Children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(&(*it)->gameObject());
    }
    for (GameObject* go : subtree) {
        for (size_t i = 0; i < go->components.size(); ++i) {
            Component& c = *go->components[i];
            routines.StopAll(&c);
            invokes.CancelAll(&c);
            DeactivateComponent(c);
        }
    }
    for (GameObject* go : subtree) {
        for (size_t i = 0; i < go->components.size(); ++i) {
            Component& c = *go->components[i];
            c.destroyed = true;
            if (c.awoken) c.OnDestroy();
            // OnDestroy may start routines or invokes on the dying component; drop them too.
            routines.StopAll(&c);
            // Also catches a delayed call that OnDisable added after the first cancel.
            invokes.CancelAll(&c);
        }
    }
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* go = *it;
        // Systems are told while the object and its components still exist.
        ForEachSystem([&](EngineSystem& s) { s.OnGameObjectDestroyed(*go); });
        for (auto& c : go->components) {
            auto slot = std::find(components.begin(), components.end(), c.get());
            if (slot != components.end()) *slot = nullptr;
        }
        auto owned =
            std::find_if(objects.begin(), objects.end(), [&](const auto& p) { return p.get() == go; });
        ComponentsChanged();
        if (owned != objects.end()) owned->reset();  // frees it; the slot is compacted later
    }
    needsCompact = true;
}

void Engine::DestroyComponentNow(Component& c) {
    if (c.destroyed) return;
    routines.StopAll(&c);
    invokes.CancelAll(&c);
    DeactivateComponent(c);
    c.destroyed = true;
    if (c.awoken) c.OnDestroy();
    routines.StopAll(&c);
    invokes.CancelAll(&c);
    auto slot = std::find(components.begin(), components.end(), &c);
    if (slot != components.end()) *slot = nullptr;
    ComponentsChanged();
    auto& owned = c.owner->components;
    // This frees the component, so nothing below may use c.
    owned.erase(std::remove_if(owned.begin(), owned.end(), [&](const auto& p) { return p.get() == &c; }),
                owned.end());
    needsCompact = true;
}

void Engine::Compact() {
    if (!needsCompact) return;
    needsCompact = false;
    components.erase(std::remove(components.begin(), components.end(), nullptr), components.end());
    ComponentsChanged();
    // These lists hold indexes into components, which shift when the gaps close.
    for (HookedList& list : hooked) list.stale = true;
    objects.erase(std::remove(objects.begin(), objects.end(), nullptr), objects.end());
}

void Engine::RequestSceneLoad(const std::string& name) {
    // The last request in a frame wins, and an empty name is the same as none.
    requestedScene = name;
}

// Called when a component is added, when a slot is emptied and when the list is compacted, so a
// stamp remembered from before no longer matches.
void Engine::ComponentsChanged() {
    componentsStamp = ++lastComponentsStamp;
}

void Engine::UnloadScene() {
    std::vector<GameObject*> roots;
    // Roots are gathered first, because hooks run by DestroyNow may add objects and move the
    // vector.
    for (const auto& object : objects) {
        if (object && !object->destroyed && !object->transform().parent() && !object->keepOnLoad) {
            roots.push_back(object.get());
        }
    }
    for (GameObject* root : roots) DestroyNow(*root);
    Compact();
}

void Engine::LoadSceneNow(const std::string& name) {
    const SceneBuilder* builder = SceneManager::Find(name);
    // An unknown name leaves the running scene in place.
    if (!builder) {
        Log::Error("no scene named '", name, "'");
        return;
    }
    ForEachSystem([](EngineSystem& s) { s.BeforeSceneLoad(); });
    UnloadScene();
    activeScene = name;
    ++sceneLoads;
    Log::Info("scene '", name, "'");
    events.Write({{"event", "scene"}, {"name", name}, {"t", Time::realtimeSinceStartup()}});
    // Until the scope ends on return, the builder's components wait in pendingActivation, so no
    // Awake sees half a scene.
    ConstructionScope scope;
    (*builder)();
}

void Engine::SendApplicationPause(bool paused) {
    pendingPause.push_back(paused);
}

void Engine::DispatchPause() {
    if (pendingPause.empty()) return;
    std::vector<bool> queue;
    // A pause sent by a handler goes into the emptied queue and waits for the next frame.
    queue.swap(pendingPause);
    for (bool paused : queue) {
        // The count is fixed first, so a component added by a handler is not told of this event.
        const size_t count = components.size();
        for (size_t i = 0; i < count; ++i) {
            Component* c = components[i];
            if (c && c->awoken && c->isActiveAndEnabled()) c->OnApplicationPause(paused);
        }
        ForEachSystem([paused](EngineSystem& s) { s.OnApplicationPause(paused); });
    }
}

void Engine::RequestQuit(int code) {
    // Only sets a flag: the running frame finishes, and Step tests the flag before the next.
    quitRequested = true;
    exitCode = code;
}

void Destroy(Object* object, float delay) {
    Engine::Current().Destroy(object, delay);
}
void DontDestroyOnLoad(GameObject* object) {
    Engine::Current().DontDestroyOnLoad(object);
}

}  // namespace engine
