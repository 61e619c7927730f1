#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/engine/core/EngineTestSupport.h"

namespace animtest {

// The core tests' engine fixture, plus an animated object to play controllers on.
class AnimationFixture : public enginetest::EngineTest {
protected:
    // An object with one child bone "Bone" and an animator playing controller.
    engine::Animator* MakeAnimated(std::shared_ptr<engine::RuntimeAnimatorController> controller,
                                   const std::string& name = "Actor") {
        engine::GameObject* go = engine::GameObject::Create(name);
        engine::GameObject::Create("Bone", &go->transform());
        auto* animator = go->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(std::move(controller));
        return animator;
    }

    static engine::Transform& BoneOf(engine::Animator* animator) {
        return *animator->transform().Find("Bone");
    }

    std::vector<std::string> journal;  // before the engine, so hooks run at shutdown can still write
    engine::Engine eng{engine::EngineSettings{.headless = true, .seed = 1, .seeded = true}};
};

// A clip that turns "Bone" about Y from 0 to degrees over its length, and moves it along X from 0 to 1.
inline std::shared_ptr<engine::AnimationClip> TurnClip(const std::string& name, float length, bool loop,
                                                       float degrees = 90.0f) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = loop;
    engine::BoneCurve& c = clip->Curve("Bone");
    c.rotations = {{0.0f, engine::Quaternion(1, 0, 0, 0)},
                   {length * 0.5f, engine::AngleAxis(degrees * 0.5f, {0, 1, 0})},
                   {length, engine::AngleAxis(degrees, {0, 1, 0})}};
    c.positions = {{0.0f, {0, 0, 0}}, {length, {1, 0, 0}}};
    return clip;
}

// Writes "name:arg" into a journal for each named message it answers.
class MessageRecorder : public engine::Component {
public:
    MessageRecorder(std::vector<std::string>* journal, std::vector<std::string> names)
        : journal(journal), names(std::move(names)) {}
    void Awake() override {
        for (const std::string& n : names) {
            RegisterMessage(n, [this, n](const engine::MessageArgument& a) {
                journal->push_back(n + ":" + std::to_string(a.Int()) + ":" + a.String());
            });
        }
    }

private:
    std::vector<std::string>* journal;
    std::vector<std::string> names;
};

// Writes "enter/update/exit state length" for every call it gets.
class JournalHook : public engine::StateHook {
public:
    static std::vector<std::string>* journal;
    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& info, int layer) override {
        Note("enter", info, layer);
    }
    void OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo& info, int layer) override {
        Note("update", info, layer);
    }
    void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo& info, int layer) override {
        Note("exit", info, layer);
    }

private:
    void Note(const char* what, const engine::AnimatorStateInfo& info, int layer) {
        if (journal) {
            journal->push_back(std::string(what) + " " + info.name + " L" + std::to_string(layer) + " " +
                               std::to_string(info.length).substr(0, 4));
        }
    }
};
inline std::vector<std::string>* JournalHook::journal = nullptr;

}  // namespace animtest
