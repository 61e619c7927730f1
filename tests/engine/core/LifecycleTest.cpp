/*
 * Checks when the engine calls component hooks, and how lookups and weak references follow objects
 * that are added, hidden, shown and destroyed. Recorder components append lines such as "a.Start"
 * to the fixture's journal, which tests often clear after setup and compare after some steps. On
 * an active object Awake and OnEnable run as the component is added, Start and the per-frame hooks
 * wait for a step, and a destroy takes effect at the end of one. Fixed steps begin with the second
 * frame, so some tests filter those lines out.
 */
#include <algorithm>

#include "EngineTestSupport.h"
#include "engine/core/Template.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::Ref;
using ::testing::ElementsAre;

class LifecycleTest : public EngineTest {
protected:
    // The journal without per-frame noise, for order checks.
    std::vector<std::string> Without(std::initializer_list<const char*> hooks) const {
        std::vector<std::string> out;
        for (const auto& line : journal) {
            // Matching is by substring: "Update" also drops FixedUpdate and LateUpdate lines, and
            // an object whose name contains a hook's name would lose all its lines.
            const bool noisy = std::any_of(hooks.begin(), hooks.end(),
                                           [&](const char* h) { return line.find(h) != std::string::npos; });
            if (!noisy) out.push_back(line);
        }
        return out;
    }
};

TEST_F(LifecycleTest, HooksRunInOrderFromCreationToDestroy) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>(&journal);
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable"));
    eng.Step(2);  // frame 2 holds the first fixed step
    // Destroy only marks the object here. The third step still runs its FixedUpdate, Update and
    // LateUpdate, and OnDisable and OnDestroy close that frame.
    engine::Destroy(go);
    eng.Step(1);
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate",
                                     "a.FixedUpdate", "a.Update", "a.LateUpdate", "a.FixedUpdate", "a.Update",
                                     "a.LateUpdate", "a.OnDisable", "a.OnDestroy"));
}

TEST_F(LifecycleTest, ObjectSpawnedDuringUpdateStartsNextFrameBeforeItsUpdate) {
    struct Spawner : engine::Component {
        std::vector<std::string>* journal = nullptr;
        // Without this flag every frame would spawn another child and blur the order being
        // checked.
        bool done = false;
        void Update() override {
            if (done) return;
            done = true;
            GameObject::Create("child")->AddComponent<Recorder>(journal);
            // This line lands after the child's Awake and OnEnable, which shows that both run
            // inside AddComponent.
            journal->push_back("spawned");
        }
    };
    GameObject::Create("s")->AddComponent<Spawner>()->journal = &journal;
    eng.Step(1);
    EXPECT_THAT(journal, ElementsAre("child.Awake", "child.OnEnable", "spawned"))
        << "no Update or LateUpdate in the spawning frame";
    eng.Step(1);
    // FixedUpdate is left out because the second frame also holds the first fixed step.
    EXPECT_THAT(Without({"FixedUpdate"}), ElementsAre("child.Awake", "child.OnEnable", "spawned", "child.Start",
                                                      "child.Update", "child.LateUpdate"));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenActivated) {
    engine::Template t{"lamp", [&](GameObject& go) {
                           go.AddComponent<Recorder>(&journal);
                           // The builder hides the object before Instantiate finishes with it, so
                           // the Recorder added just above must not have woken yet.
                           go.SetActive(false);
                       }};
    GameObject* go = engine::Instantiate(t);
    eng.Step(3);
    EXPECT_TRUE(journal.empty());
    go->SetActive(true);
    EXPECT_THAT(journal, ElementsAre("lamp.Awake", "lamp.OnEnable"));
}

// Start waits while a component is hidden or disabled, through frames where nothing changes, and
// runs once, in the order they were first queued, when both are shown again.
TEST_F(LifecycleTest, StartWaitsForHiddenAndDisabledComponents) {
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Recorder>(&journal);
    GameObject* b = GameObject::Create("b");
    auto* onB = b->AddComponent<Recorder>(&journal);
    // Both components have had Awake and OnEnable, but no step has run, so their Starts are still
    // queued when one object is hidden and the other component disabled.
    a->SetActive(false);
    onB->SetEnabled(false);
    journal.clear();
    eng.Step(3);
    EXPECT_THAT(journal, ::testing::Not(::testing::Contains(::testing::HasSubstr("Start"))));
    // b is shown before a on purpose: a.Start is still expected first, because the order comes
    // from the first queueing, not from being shown again.
    onB->SetEnabled(true);
    a->SetActive(true);
    journal.clear();
    // The second step would reveal a Start that ran twice.
    eng.Step(2);
    std::vector<std::string> starts;
    for (const std::string& line : journal)
        if (line.ends_with(".Start")) starts.push_back(line);
    EXPECT_THAT(starts, ElementsAre("a.Start", "b.Start"));
}

TEST_F(LifecycleTest, SetActiveReachesTheWholeSubtree) {
    GameObject* root = GameObject::Create("root");
    GameObject* mid = GameObject::Create("mid", &root->transform());
    GameObject* leaf = GameObject::Create("leaf", &mid->transform());
    root->AddComponent<Recorder>(&journal);
    leaf->AddComponent<Recorder>(&journal);
    eng.Step(1);
    journal.clear();

    root->SetActive(false);
    // Hiding the root changes what leaf reports for the hierarchy but leaves leaf's own flag set,
    // which is what lets it come back later.
    EXPECT_FALSE(leaf->activeInHierarchy());
    EXPECT_TRUE(leaf->activeSelf());
    eng.Step(1);  // no updates while hidden
    // leaf is already hidden through root, so hiding mid as well must not send it a second
    // OnDisable.
    mid->SetActive(false);
    root->SetActive(true);  // leaf stays hidden under mid
    // Only now is the whole chain above leaf active, so its OnEnable comes here and not when root
    // was shown.
    mid->SetActive(true);
    EXPECT_THAT(Without({"Update", "FixedUpdate"}),
                ElementsAre("root.OnDisable", "leaf.OnDisable", "root.OnEnable", "leaf.OnEnable"));
}

TEST_F(LifecycleTest, BuilderFieldsAreSetBeforeAwake) {
    struct Configured : engine::Component {
        int value = 0;
        // Three outcomes can be told apart: -1 means that Awake never ran, 0 that it ran before
        // the builder set the field, and 7 that it waited for the builder.
        int seenInAwake = -1;
        void Awake() override { seenInAwake = value; }
    };
    engine::Template t{"cfg", [](GameObject& go) { go.AddComponent<Configured>()->value = 7; }};
    GameObject* go = engine::Instantiate(t);
    EXPECT_EQ(go->GetComponent<Configured>()->seenInAwake, 7);
}

TEST_F(LifecycleTest, DeferredDestroyEmptiesWeakReferencesAfterTheDelay) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->transform());
    auto* rec = child->AddComponent<Recorder>(&journal);
    // These references do not keep their objects alive; they must turn false and give null once
    // the objects are destroyed.
    Ref<GameObject> parentRef(parent);
    Ref<GameObject> childRef(child);
    Ref<Recorder> recRef(rec);
    engine::Destroy(parent, 0.5f);
    eng.Step(29);  // 29/60 s < 0.5 s
    EXPECT_TRUE(parentRef && childRef && recRef);
    // The 30th frame reaches 30/60 = 0.5 s, so the destroy happens within this step.
    eng.Step(1);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef) << "children go with their parent";
    EXPECT_FALSE(recRef);
    EXPECT_EQ(parentRef.Get(), nullptr);
    // The child's component goes through its own OnDestroy, although only the parent was named in
    // the destroy.
    EXPECT_EQ(journal.back(), "child.OnDestroy");
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrame) {
    struct SelfDestroyer : engine::Component {
        // The result is kept outside the component, since the component no longer exists when the
        // test checks it.
        bool* lateRan = nullptr;
        void Update() override { engine::Destroy(&gameObject()); }
        void LateUpdate() override { *lateRan = true; }
    };
    bool lateRan = false;
    GameObject* go = GameObject::Create("x");
    go->AddComponent<SelfDestroyer>()->lateRan = &lateRan;
    Ref<GameObject> ref(go);
    eng.Step(1);
    EXPECT_TRUE(lateRan) << "the object lives to the end of the frame";
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    GameObject* go = GameObject::Create("keep");
    auto* rec = go->AddComponent<Recorder>(&journal);
    // Given a component instead of its GameObject, Destroy removes that component alone.
    engine::Destroy(rec);
    eng.Step(1);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(GameObject::Find("keep"), go);
}

TEST_F(LifecycleTest, LookupsSearchObjectChildrenParentsAndScene) {
    struct Marker : engine::Component {};
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", &root->transform());
    GameObject* hidden = GameObject::Create("hidden", &root->transform());
    auto* onChild = child->AddComponent<Marker>();
    auto* onHidden = hidden->AddComponent<Marker>();
    hidden->SetActive(false);
    EXPECT_EQ(root->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), onChild);
    // Children that are hidden are left out unless the argument is true, so the count goes from 1
    // to 2 below.
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
    // The search upwards begins with the object itself and finds its Marker even while that object
    // is hidden.
    EXPECT_EQ(hidden->GetComponentInParent<Marker>(), onHidden);
    GameObject* grandchild = GameObject::Create("gc", &child->transform());
    EXPECT_EQ(grandchild->GetComponentInParent<Marker>(), onChild);
    EXPECT_EQ(engine::FindObjectOfType<Marker>(), onChild);
    EXPECT_EQ(engine::FindObjectsOfType<Marker>(true).size(), 2u);
}

// GetComponent remembers its answers per type; they must follow the object's components as they
// come and go, by base class and interface as well as by exact type, first match first.
TEST_F(LifecycleTest, RememberedLookupsFollowComponentsAddedAndDestroyed) {
    struct Shape : engine::Component {};
    struct Square : Shape {};
    struct Circle : Shape {};
    // Tappable does not derive from Component, so a lookup by it has to find the interface on
    // whatever component implements it.
    struct Tappable {
        virtual ~Tappable() = default;
    };
    struct Handle : engine::Component, Tappable {};
    GameObject* go = GameObject::Create("shapes");
    // A component that matches none of the looked-up types comes first, so the first match is not
    // simply the first component.
    go->AddComponent<Recorder>(&journal);
    auto* square = go->AddComponent<Square>();
    EXPECT_EQ(go->GetComponent<Shape>(), square);
    // This lookup and the next are meant to find nothing: they give GetComponent misses to
    // remember, which the components added below must undo.
    EXPECT_EQ(go->GetComponent<Circle>(), nullptr);
    EXPECT_EQ(go->GetComponent<Tappable>(), nullptr);

    auto* circle = go->AddComponent<Circle>();
    auto* handle = go->AddComponent<Handle>();
    EXPECT_EQ(go->GetComponent<Circle>(), circle) << "a missing answer is forgotten when one is added";
    EXPECT_EQ(go->GetComponent<Shape>(), square) << "the first match in order";
    // The cast is needed for comparison because the Tappable part of a Handle may sit at another
    // address than the Handle itself.
    EXPECT_EQ(go->GetComponent<Tappable>(), static_cast<Tappable*>(handle));

    engine::Destroy(square);
    EXPECT_EQ(go->GetComponent<Shape>(), square) << "destroys wait for the end of the frame";
    eng.Step(1);
    // With square gone, circle becomes the first Shape, so the remembered answer has to change
    // from one live type to the next.
    EXPECT_EQ(go->GetComponent<Shape>(), circle);
    EXPECT_EQ(go->GetComponent<Square>(), nullptr);
    EXPECT_EQ(go->GetComponent<Tappable>(), static_cast<Tappable*>(handle)) << "others keep their place";

    // While an object is destroyed, the components already gone are skipped by the later ones.
    struct Watcher : engine::Component {
        Shape** seen = nullptr;
        void OnDestroy() override { *seen = GetComponent<Shape>(); }
    };
    GameObject* doomed = GameObject::Create("doomed");
    Shape* first = doomed->AddComponent<Square>();
    // Starting from a non-null pointer means that a null at the end proves OnDestroy ran and found
    // no Shape.
    Shape* seenInDestroy = first;
    // Watcher is added after Square, so Square is already gone when Watcher's OnDestroy makes its
    // lookup.
    doomed->AddComponent<Watcher>()->seen = &seenInDestroy;
    // This call makes the object remember first; an answer kept past its destruction would show up
    // in seenInDestroy.
    ASSERT_EQ(doomed->GetComponent<Shape>(), first);
    engine::Destroy(doomed);
    eng.Step(1);
    EXPECT_EQ(seenInDestroy, nullptr);
}

// The scene-wide lookups keep their casts between calls; the answers must still follow components
// as they come, go and are shown or hidden, and never carry over from one engine to the next.
TEST_F(LifecycleTest, SceneLookupsFollowComponentsAndEngines) {
    struct Marker : engine::Component {};
    // The miss is looked up before any Marker exists, so that a remembered one would be caught
    // after the first is added.
    EXPECT_EQ(engine::FindObjectOfType<Marker>(), nullptr);
    GameObject* a = GameObject::Create("a");
    auto* onA = a->AddComponent<Marker>();
    EXPECT_EQ(engine::FindObjectOfType<Marker>(), onA) << "a missing answer is forgotten when one is added";
    auto* onB = GameObject::Create("b")->AddComponent<Marker>();
    a->SetActive(false);
    EXPECT_EQ(engine::FindObjectOfType<Marker>(), onB) << "hidden objects are skipped";
    EXPECT_EQ(engine::FindObjectOfType<Marker>(true), onA);
    a->SetActive(true);
    // After being hidden and shown again, a's component is back in its place ahead of b's.
    EXPECT_EQ(engine::FindObjectsOfType<Marker>(), (std::vector<Marker*>{onA, onB}));
    engine::Destroy(a);
    EXPECT_EQ(engine::FindObjectOfType<Marker>(), onA) << "destroys wait for the end of the frame";
    eng.Step(1);
    EXPECT_EQ(engine::FindObjectsOfType<Marker>(true), (std::vector<Marker*>{onB}));
    {
        // GameObject::Create and the lookups take no engine argument and work on this one while it
        // lives. When the scope ends, they must go back to the fixture's engine and its objects.
        engine::Engine other{engine::EngineSettings{.headless = true, .seed = 2, .seeded = true}};
        EXPECT_EQ(engine::FindObjectOfType<Marker>(), nullptr) << "another engine's scene is its own";
        auto* there = GameObject::Create("there")->AddComponent<Marker>();
        EXPECT_EQ(engine::FindObjectOfType<Marker>(), there);
    }
    EXPECT_EQ(engine::FindObjectOfType<Marker>(), onB) << "back to the first engine's answer";
}

TEST_F(LifecycleTest, ApplicationPauseReachesEveryActiveComponent) {
    GameObject::Create("a")->AddComponent<Recorder>(&journal);
    GameObject* off = GameObject::Create("off");
    off->AddComponent<Recorder>(&journal);
    // Hidden before the pause, this object must add neither a Pause nor a Resume line.
    off->SetActive(false);
    eng.Step(1);
    // Clearing after a step removes the creation and Start lines, leaving just what the pause and
    // later steps add.
    journal.clear();
    eng.SendApplicationPause(true);
    eng.SendApplicationPause(false);
    eng.Step(1);
    EXPECT_THAT(Without({"Update", "FixedUpdate"}), ElementsAre("a.Pause", "a.Resume"));
}

// A component with only some per-frame hooks of its own keeps getting those every frame, however
// often the engine has found it has none of the others.
TEST_F(LifecycleTest, OwnPerFrameHooksRunEveryFrameBesideMissingOnes) {
    struct LateOnly : engine::Component {
        std::vector<std::string>* journal = nullptr;
        void LateUpdate() override { journal->push_back("late"); }
    };
    struct FixedOnly : engine::Component {
        std::vector<std::string>* journal = nullptr;
        void FixedUpdate() override { journal->push_back("fixed"); }
    };
    GameObject* go = GameObject::Create("a");
    go->AddComponent<LateOnly>()->journal = &journal;
    go->AddComponent<FixedOnly>()->journal = &journal;
    // The first frame gives one "late" and each of the next three gives "fixed" then "late": 1 + 3
    // * 2 = 7 entries.
    eng.Step(4);  // three fixed steps: frames 2 to 4
    EXPECT_THAT(journal, ElementsAre("late", "fixed", "late", "fixed", "late", "fixed", "late"));
    // Hiding and showing takes the components out of the per-frame calls and puts them back, which
    // must neither lose a hook nor register it twice.
    go->SetActive(false);
    go->SetActive(true);
    journal.clear();
    eng.Step(1);
    EXPECT_THAT(journal, ElementsAre("fixed", "late"));

    // Components added after it and destroyed again leave it called once a frame.
    GameObject* first = GameObject::Create("first");
    first->AddComponent<LateOnly>()->journal = &journal;
    GameObject::Create("second")->AddComponent<LateOnly>()->journal = &journal;
    eng.Step(1);
    engine::Destroy(first);
    engine::Destroy(GameObject::Find("second"));
    // The two extra objects still run during this step and go at its end, so the journal is
    // cleared only afterwards.
    eng.Step(1);
    journal.clear();
    eng.Step(2);
    EXPECT_THAT(journal, ElementsAre("fixed", "late", "fixed", "late"));
}

}  // namespace
}  // namespace enginetest
