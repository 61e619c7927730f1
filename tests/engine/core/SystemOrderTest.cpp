#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Time.h"
#include "tests/engine/core/EngineTestSupport.h"

namespace enginetest {
namespace {

using engine::SystemPlace;
using ::testing::ElementsAre;

// Writes "name.Hook" into a shared journal for every hook of the frame it is given.
class NotingSystem : public engine::EngineSystem {
public:
    NotingSystem(std::string name, std::vector<std::string>* journal)
        : name(std::move(name)), journal(journal) {}
    void BeginFrame() override { Note("BeginFrame"); }
    void FixedStep(float) override { Note("FixedStep"); }
    void Animate(float) override { Note("Animate"); }
    void AfterLateUpdate() override { Note("AfterLateUpdate"); }
    void Render() override { Note("Render"); }
    void EndFrame() override { Note("EndFrame"); }
    void OnGameObjectDestroyed(engine::GameObject&) override { Note("Destroyed"); }

protected:
    void Note(const char* hook) { journal->push_back(name + "." + hook); }
    std::string name;
    std::vector<std::string>* journal;
};

template <SystemPlace P>
class NotingAt : public NotingSystem {
public:
    static constexpr SystemPlace kPlace = P;
    using NotingSystem::NotingSystem;
};

// The names in the journal that got the hook, in the order they got it.
std::vector<std::string> Got(const std::vector<std::string>& journal, const std::string& hook) {
    std::vector<std::string> out;
    for (const std::string& line : journal) {
        if (line.ends_with("." + hook)) out.push_back(line.substr(0, line.size() - hook.size() - 1));
    }
    return out;
}

class SystemOrder : public EngineTest {};

TEST_F(SystemOrder, SystemsAddedInAScrambledOrderRunInTheirPlacesInEveryPass) {
    // Not headless, so that the render pass runs too.
    engine::Engine local(engine::EngineSettings{.headless = false, .seed = 1, .seeded = true});
    local.AddSystem<NotingAt<SystemPlace::Render>>("render", &journal);
    local.AddSystem<NotingAt<SystemPlace::Audio>>("audio", &journal);
    local.AddSystem<NotingAt<SystemPlace::Physics>>("physics 1", &journal);
    local.AddSystem<NotingAt<SystemPlace::Camera>>("camera", &journal);
    local.AddSystem<NotingAt<SystemPlace::Ui>>("ui", &journal);
    local.AddSystem<NotingAt<SystemPlace::Animation>>("animation", &journal);
    local.AddSystem<NotingAt<SystemPlace::Physics>>("physics 2", &journal);  // same place: after the first
    engine::Destroy(engine::GameObject::Create("doomed"));
    local.Frame(engine::kFixedStepTicks);  // one frame, one fixed step

    for (const char* hook :
         {"BeginFrame", "FixedStep", "Animate", "AfterLateUpdate", "Render", "Destroyed", "EndFrame"}) {
        EXPECT_THAT(Got(journal, hook),
                    ElementsAre("physics 1", "physics 2", "ui", "animation", "camera", "audio", "render"))
            << hook;
    }
}

// Made during a pass, a system goes in at its place: placed after the one running, it takes its
// turn in the same pass; placed before, it waits for the next. No system runs twice in a pass.
TEST_F(SystemOrder, ASystemMadeDuringAPassJoinsItAtItsPlace) {
    class Maker : public NotingAt<SystemPlace::Ui> {
    public:
        using NotingAt::NotingAt;
        void BeginFrame() override {
            Note("BeginFrame");
            if (made) return;
            made = true;
            engine::Engine::Current().AddSystem<NotingAt<SystemPlace::Physics>>("early", journal);
            engine::Engine::Current().AddSystem<NotingAt<SystemPlace::Render>>("late", journal);
        }
        bool made = false;
    };
    eng.AddSystem<NotingAt<SystemPlace::Physics>>("physics", &journal);
    eng.AddSystem<Maker>("ui", &journal);
    eng.AddSystem<NotingAt<SystemPlace::Audio>>("audio", &journal);

    eng.Step(1);
    EXPECT_THAT(Got(journal, "BeginFrame"), ElementsAre("physics", "ui", "audio", "late"));
    journal.clear();
    eng.Step(1);
    EXPECT_THAT(Got(journal, "BeginFrame"), ElementsAre("physics", "early", "ui", "audio", "late"));
}

}  // namespace
}  // namespace enginetest
