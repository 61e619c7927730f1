/*
 * Drives a seeded, headless engine through a single free kick, frame by frame. Kick spawns the
 * mode and keeps it in director, which ToContact, Screen and Draw read, so director must be set
 * before any of them is called. A test then usually goes through the panels with ToContact, draws
 * a stroke and waits with StepUntil. The engine writes its events to a file in a temporary folder,
 * and Events reads them back by kind.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiTest.h"
#include "game/core/FootballerTemplate.h"
#include "game/core/TeamController.h"
#include "game/core/TeamsList.h"
#include "game/core/TeamsScriptable.h"
#include "game/freekick/FreekickBot.h"
#include "game/freekick/FreekickPlayManager.h"
#include "game/freekick/Freekicker.h"
#include "game/freekick/HUDFreekick.h"
#include "game/penalty/PenaltyTemplates.h"
#include "game/scenes/FreekickScene.h"
#include "tests/game/core/TempFolder.h"
#include "tests/game/freekick/StrokeInput.h"

namespace game::test {

// The real free-kick mode (the template the play scene spawns) with two real squads, a camera and
// a ground, headless. Touches go through the engine's input like a finger's.
class FreekickFixture : public ::testing::Test {
protected:
    FreekickFixture() {
        // Log output stays off unless FK_LOG is set in the environment; even an empty value turns
        // it on.
        engine::Log::SetQuiet(getenv("FK_LOG") == nullptr);
        engine::Screen::SetSize(1280, 720, 96.0f);
        eng.GetEvents().Open(events);
        FootballerTemplate::SetBodyTemplates(PenaltyTemplates::OutfieldBody(),
                                             PenaltyTemplates::KeeperBody());
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->tag = "MainCamera";
        camera->AddComponent<engine::Camera>();
        engine::GameObject::Create("Ground")->AddComponent<engine::PlaneCollider>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }
    // Time scale and log quietness are global and outlast the fixture. A test may end while the
    // kick holds the clock frozen, and the next one must not start that way.
    ~FreekickFixture() override {
        engine::Time::SetTimeScale(1.0f);
        engine::Log::SetQuiet(false);
    }

    // A failed EXPECT does not stop the function, so at() is what ends the test, by throwing, when
    // the number is out of range. The squad comes back inactive.
    TeamController* Squad(int team) {
        const auto& records = TeamsList::DesignerRecords();
        EXPECT_GT(records.size(), static_cast<size_t>(team));
        engine::GameObject* squad = engine::Instantiate(records.at(static_cast<size_t>(team))->teamPrefab);
        squad->SetActive(false);
        return squad->GetComponent<TeamController>();
    }

    // One free kick from `spot`, with or without the wall, the player kicking unless told.
    FreekickPlayManager& Kick(int spot, bool wall, bool player = true) {
        engine::GameObject* mode = engine::Instantiate(FreekickScene::Freekicks());
        director = mode->GetComponent<FreekickPlayManager>();
        // The spot and the wall must be chosen before InitFreekick, which sets up the kick from
        // them.
        director->randomShootPoint = false;
        director->currentShootPoint = spot;
        director->isThereWall = wall;
        director->InitFreekick(Squad(2), Squad(7), player);
        eng.Step(1);
        return *director;
    }

    // Past the how-to panel and the start panel, to the freeze at contact.
    bool ToContact() {
        EXPECT_TRUE(engine::UiTest::Click("FreekickTutorialButton"));
        eng.Step(2);
        EXPECT_TRUE(engine::UiTest::Click("FreekickStartButton"));
        return StepUntil([this] { return director->freekickStarted; }, 6.0f);
    }

    engine::Vector2 Screen(const engine::Vector3& framePoint) const {
        return FreekickBot::OnScreen(*director, framePoint);
    }

    void Draw(const engine::Vector3& middle, const engine::Vector3& release) {
        DrawStroke(eng, *director, middle, release);
    }

    template <class Done>
    bool StepUntil(Done done, float seconds) {
        // Sixty frames count as one second, so 6.0f allows 360 steps. The condition is tested only
        // after a step, so at least one frame passes even if it already holds.
        for (int frames = static_cast<int>(seconds * 60.0f); frames > 0; --frames) {
            eng.Step(1);
            if (done()) return true;
        }
        return false;
    }

    // Every line is flushed as it is written, so the log can be read while it is open.
    std::vector<nlohmann::json> Events(const std::string& kind) {
        std::vector<nlohmann::json> found;
        std::ifstream in(events);
        for (std::string line; std::getline(in, line);) {
            // With exceptions off, a line that is not valid JSON comes back as discarded and is
            // skipped.
            auto event = nlohmann::json::parse(line, nullptr, false);
            if (!event.is_discarded() && event.value("event", "") == kind) found.push_back(event);
        }
        return found;
    }

    // Order matters here: the log path needs the folder, and the engine must exist before the
    // constructor body opens the log. Destruction runs backwards, so the engine goes before the
    // folder.
    TempFolder folder;
    std::string events = (folder.path / "events.jsonl").string();
    engine::Engine eng{engine::EngineSettings{.headless = true, .seed = 11, .seeded = true}};
    engine::Ref<FreekickPlayManager> director;
};

}  // namespace game::test
