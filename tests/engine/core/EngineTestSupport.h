#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace enginetest {

// A fresh headless engine per test, seeded, with the log silenced.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() { engine::Log::SetQuiet(true); }
    ~EngineTest() override { engine::Log::SetQuiet(false); }
    // Declared before the engine so hooks that run while it shuts down can still write here.
    std::vector<std::string> journal;
    engine::Engine eng{engine::EngineSettings{.headless = true, .seed = 1, .seeded = true}};
};

// Writes every hook it receives, with its object's name, into a shared journal.
class Recorder : public engine::Component {
public:
    explicit Recorder(std::vector<std::string>* journal) : journal(journal) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

private:
    void Note(const char* hook) { journal->push_back(name() + "." + hook); }
    std::vector<std::string>* journal;
};

}  // namespace enginetest
