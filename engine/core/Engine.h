#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Events.h"
#include "engine/core/Input.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {

class Component;
class GameObject;
class Object;

struct EngineSettings {
    bool headless = true;
    std::uint64_t seed = 0;
    bool seeded = false;  // false: seed from the clock
};

// The world: every object and component, the clocks and the frame loop.
// One engine is current at a time; the static fronts (Time, Random, Input, SceneManager) read it.
class Engine {
public:
    explicit Engine(const EngineSettings& settings = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* CurrentOrNull();

    // Runs one whole frame that took realDelta of real time (the frame order lives here).
    void Frame(Ticks realDelta);
    // Headless convenience: n frames of exactly 1/60 s.
    void Step(int frames = 1);
    static constexpr Ticks kHeadlessFrame = kTicksPerSecond / 60;

    Clock& GetClock() { return clock; }
    RandomGenerator& GetRandom() { return random; }
    InputState& GetInput() { return input; }
    EventsLog& GetEvents() { return events; }
    RoutineScheduler& Routines() { return routines; }
    InvokeScheduler& Invokes() { return invokes; }
    const EngineSettings& Settings() const { return settings; }
    bool IsHeadless() const { return settings.headless; }

    // Kept in the order of their places in the frame (SystemPlace), after any of the same place.
    template <PlacedSystem T, class... Args>
    T* AddSystem(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = system.get();
        const auto after =
            std::upper_bound(systems.begin(), systems.end(), T::kPlace,
                             [](SystemPlace place, const Placed& s) { return place < s.place; });
        systems.insert(after, Placed{T::kPlace, std::move(system)});
        return raw;
    }
    // The system of type T, made on first use: components that need one call this.
    template <PlacedSystem T>
    T& GetOrAddSystem() {
        if (T* existing = GetSystem<T>()) return *existing;
        return *AddSystem<T>();
    }
    template <class T>
    T* GetSystem() const {
        for (const auto& s : systems) {
            if (auto* t = dynamic_cast<T*>(s.system.get())) return t;
        }
        return nullptr;
    }

    // Deferred to the end of the frame (or later, by delay in scaled seconds).
    void Destroy(Object* object, float delay = 0.0f);
    void DontDestroyOnLoad(GameObject* object);
    void RequestSceneLoad(const std::string& name);
    const std::string& ActiveSceneName() const { return activeScene; }
    // Scenes loaded so far; it changes even when a scene is loaded again.
    int SceneLoads() const { return sceneLoads; }
    // Loads a scene at once; only for start-up, before the first frame.
    void LoadSceneNow(const std::string& name);

    // Lifecycle is held back while a tree is being built, so builders can set fields before Awake.
    void BeginConstruction() { ++constructionDepth; }
    void EndConstruction();

    // Queued for the start of the next frame, like any platform event.
    void SendApplicationPause(bool paused);

    void RequestQuit(int exitCode = 0);
    bool QuitRequested() const { return quitRequested; }
    int ExitCode() const { return exitCode; }

    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects; }
    // Every live component, in creation order (entries may be null until the end of the frame).
    const std::vector<Component*>& AllComponents() const { return components; }
    // Changes whenever a component is added to or taken from the list, and is never the same for two
    // engines, so what was worked out from AllComponents can be kept until it changes.
    std::uint64_t ComponentsStamp() const { return componentsStamp; }

private:
    friend class GameObject;
    friend class Component;

    void AddObject(std::unique_ptr<GameObject> object);
    void RegisterComponent(Component& component);
    void ActivateComponent(Component& component);  // Awake if needed, then OnEnable if enabled
    void DeactivateComponent(Component& component);
    void OnHierarchyActiveChanged(GameObject& object, bool active);
    void FlushStarts();
    void RunDestroys(bool all);
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void UnloadScene();
    void Compact();
    void ComponentsChanged();
    void DispatchPause();

    template <class Fn>
    void ForEachRunning(int hook, Fn&& fn);
    template <class Fn>
    void ForEachSystem(Fn&& fn);

    EngineSettings settings;
    Clock clock;
    RandomGenerator random;
    InputState input;
    EventsLog events;
    RoutineScheduler routines;
    InvokeScheduler invokes;
    struct Placed {
        SystemPlace place;
        std::unique_ptr<EngineSystem> system;
    };
    std::vector<Placed> systems;  // by place

    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<Component*> components;
    std::uint64_t componentsStamp = 0;
    // Per per-frame hook (FixedUpdate, Update, LateUpdate): the indexes in `components` of those
    // not known to lack it, so a pass skips the many that have none without touching them. Made
    // again before a pass once components were added or compacted, or one turned out to lack it.
    struct HookedList {
        std::vector<std::uint32_t> indexes;
        bool stale = true;
    };
    HookedList hooked[3];
    std::vector<Ref<Component>> pendingStart;
    bool startsQueued = false;  // something went into pendingStart since the last flush
    std::vector<Ref<Component>> pendingActivation;  // built during construction
    struct PendingDestroy {
        std::shared_ptr<LifeToken> target;
        Ticks due;
    };
    std::vector<PendingDestroy> pendingDestroy;
    std::vector<bool> pendingPause;
    int constructionDepth = 0;
    std::string activeScene;
    int sceneLoads = 0;
    std::string requestedScene;
    bool quitRequested = false;
    int exitCode = 0;
    bool needsCompact = false;
    Engine* previous = nullptr;
};

// Free functions that read as the game expects.
void Destroy(Object* object, float delay = 0.0f);
void DontDestroyOnLoad(GameObject* object);

// Every component that is a T, in creation order, active or not, with the component it is: the
// dynamic casts over the whole scene are made again only when components came or went (the bots
// ask every frame).
template <class T>
const std::vector<std::pair<Component*, T*>>& ComponentsOfType() {
    struct Kept {
        std::uint64_t stamp = 0;
        std::vector<std::pair<Component*, T*>> list;
    };
    thread_local Kept kept;
    const Engine& engine = Engine::Current();
    if (kept.stamp != engine.ComponentsStamp()) {
        kept.list.clear();
        for (Component* c : engine.AllComponents()) {
            if (auto* t = dynamic_cast<T*>(c)) kept.list.emplace_back(c, t);
        }
        kept.stamp = engine.ComponentsStamp();
    }
    return kept.list;
}

// The first component of type T on an active object, searched through the whole scene.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (const auto& [c, t] : ComponentsOfType<T>()) {
        if ((includeInactive || c->gameObject().activeInHierarchy()) && !c->gameObject().IsDestroyed()) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (const auto& [c, t] : ComponentsOfType<T>()) {
        if ((includeInactive || c->gameObject().activeInHierarchy()) && !c->gameObject().IsDestroyed())
            out.push_back(t);
    }
    return out;
}

// RAII guard: lifecycle hooks of objects built inside run when it closes.
class ConstructionScope {
public:
    ConstructionScope() { Engine::Current().BeginConstruction(); }
    ~ConstructionScope() { Engine::Current().EndConstruction(); }
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;
};

}  // namespace engine
