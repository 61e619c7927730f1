/*
 * Gives tests one headless match scene at a time, with ways to push it on and read its log. The
 * constructor fixes the shared settings before an engine exists; Play then builds the engine,
 * opens the event log and loads the match, and Shootout carries such a match on to its shoot-out.
 * What they return belongs to the current engine, so it must not be used after the next Play.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/platform/AdvertService.h"
#include "engine/ui/UiTest.h"
#include "game/core/GameManager.h"
#include "game/penalty/MatchScript.h"
#include "game/penalty/PlayManager.h"
#include "game/scenes/GameScenes.h"
#include "tests/game/core/TempFolder.h"
#include "tests/game/penalty/PlayModeMatch.h"

namespace game::test {

// The real "PlayMode" scene, headless, with a match set up in the game manager.
class PlayModeScene : public ::testing::Test {
protected:
    PlayModeScene() {
        engine::Log::SetQuiet(true);
        engine::Application::SetPersistentDataPath(folder.path.string().c_str());
        engine::Application::SetForcedOffline(false);
        engine::Screen::SetSize(1280, 720, 96.0f);
        engine::AdvertSettings adverts;
        adverts.houseAdvertSeconds = 1.0f;
        engine::AdvertService::SetSettings(adverts);
        RegisterGameScenes();
    }
    ~PlayModeScene() override {
        // The engine goes first, so its teardown still runs with the log quiet.
        run.reset();
        engine::Application::SetForcedOffline(false);
        engine::Log::SetQuiet(false);
    }

    PlayManager& Play(bool elimination, bool quickMatch) {
        run.reset();  // one engine at a time: a second Play replaces the first
        run = std::make_unique<engine::Engine>(
            engine::EngineSettings{.headless = true, .seed = 4, .seeded = true});
        run->GetEvents().Open(events);
        PlayManager* play = PlayModeMatch{elimination, quickMatch}.Load(*run);
        EXPECT_NE(play, nullptr);
        return *play;
    }
    // A knock-out's missed penalty with the retry refused: the shoot-out's taker-order screen.
    MatchScript& Shootout(bool quickMatch) {
        PlayManager& director = Play(true, quickMatch);
        director.BackFromSinglePenaltyMode(false);
        run->Step(2);
        EXPECT_TRUE(engine::UiTest::Click("TryAgainNoButton"));
        run->Step(2);
        auto* match = director.objectsPenalties->GetComponentInChildren<MatchScript>(true);
        EXPECT_NE(match, nullptr);
        return *match;
    }
    // The condition is tested before each frame, so nothing runs if it already holds. Reaching
    // maxFrames is silent: the caller must check the condition again.
    void StepUntil(const std::function<bool()>& done, int maxFrames) {
        for (int frame = 0; !done() && frame < maxFrames; ++frame) run->Step(1);
    }
    std::string EventsText() {
        // Closed before reading so that the file is complete; call this after the last step whose
        // events matter.
        run->GetEvents().Close();
        std::ifstream in(events);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Declared before the events path, which is built from it.
    TempFolder folder;
    std::string events = (folder.path / "events.jsonl").string();  // one file per test process
    std::unique_ptr<engine::Engine> run;
};

}  // namespace game::test
