/*
 * Throws bodies at a row of training targets and checks which of them count as a hit and what a
 * hit sets off. The fixture builds three targets under one parent with only the first switched on,
 * and Throw sends a ball, or something like one, straight through it. Results are read from the
 * target's own state and colour, and from the target_hit lines that Hits counts in the event log.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "game/freekick/FreekickBall.h"
#include "game/scenes/TrainingGroundScene.h"
#include "game/training/TrainingBall.h"
#include "game/training/TrainingLobut.h"
#include "tests/game/core/TempFolder.h"

namespace game::test {
namespace {

// Three targets in a row under one parent, and bodies thrown through the first one.
class LobutRow : public ::testing::Test {
protected:
    LobutRow() {
        engine::Log::SetQuiet(true);
        run.GetEvents().Open(events);
        engine::GameObject* parent = engine::GameObject::Create("Lobuts");
        for (int i = 0; i < 3; ++i) {
            // The targets stand two metres apart, at x 0, 2 and 4, all at height 1 and z 5, so a
            // body flying along x 0 can meet only the first.
            engine::GameObject* object = TrainingGroundScene::BuildLobut(
                parent->transform(), i, {2.0f * static_cast<float>(i), 1.0f, 5.0f}, false);
            object->SetActive(i == 0);
            lobuts[i] = object->GetComponent<TrainingLobut>();
        }
        run.Step(1);
    }
    ~LobutRow() override { engine::Log::SetQuiet(false); }

    enum class Body { TrainingBall, FreekickBall, BareSphere, BallCapsule };

    // A body flying through target 0 at 10 m/s along z.
    engine::GameObject* Throw(Body kind) {
        engine::GameObject* object = engine::GameObject::Create("Thrown");
        // Two metres short of the target, which at 10 m/s is 0.2 seconds or about 12 frames, well
        // within the 30 the tests run. Without gravity it keeps to the target's height.
        object->transform().SetPosition({0.0f, 1.0f, 3.0f});
        auto* body = object->AddComponent<engine::Rigidbody>();
        body->useGravity = false;
        body->velocity = {0.0f, 0.0f, 10.0f};
        // This body does carry a TrainingBall, and the capsule is as big as the ball, so the shape
        // of the collider is all that sets it apart from a real hit.
        if (kind == Body::BallCapsule) {
            auto* capsule = object->AddComponent<engine::CapsuleCollider>();
            capsule->radius = 0.11f;
            capsule->height = 0.22f;
            object->AddComponent<TrainingBall>();
        } else {
            object->AddComponent<engine::SphereCollider>()->radius = 0.11f;
        }
        if (kind == Body::TrainingBall) object->AddComponent<TrainingBall>();
        if (kind == Body::FreekickBall) object->AddComponent<FreekickBall>();
        return object;
    }
    int Hits() {
        // Closing the log puts its lines in the file before they are read; it is opened again so
        // that later hits are recorded as well.
        run.GetEvents().Close();
        std::ifstream in(events);
        int hits = 0;
        for (std::string line; std::getline(in, line);) {
            if (nlohmann::json::parse(line).value("event", "") == "target_hit") ++hits;
        }
        run.GetEvents().Open(events);
        return hits;
    }

    TempFolder folder;
    // Built from folder, so it must be declared after it. Members are destroyed in reverse order,
    // which ends the engine before its folder goes.
    std::string events = (folder.path / "events.jsonl").string();
    engine::Engine run{engine::EngineSettings{.headless = true, .seed = 1, .seeded = true}};
    TrainingLobut* lobuts[3] = {};
};

TEST_F(LobutRow, OnlyABallsSphereCountsAsAHit) {
    const struct {
        Body body;
        bool hit;
    } cases[] = {
        {Body::TrainingBall, true},
        {Body::FreekickBall, true},
        {Body::BareSphere, false},   // a keeper's hand
        {Body::BallCapsule, false},  // the net's capsule riding on a ball
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.body));
        // Switching the target off and on makes it blue and ready to be hit again, so a hit in one
        // case does not carry over to the next.
        lobuts[0]->gameObject().SetActive(false);
        lobuts[0]->gameObject().SetActive(true);
        engine::GameObject* thrown = Throw(c.body);
        const int before = Hits();
        run.Step(30);
        EXPECT_EQ(lobuts[0]->hited, c.hit);
        EXPECT_EQ(lobuts[0]->lobutMat->color, c.hit ? lobuts[0]->green : lobuts[0]->blue);
        EXPECT_EQ(Hits() - before, c.hit ? 1 : 0);
        // Removed, with a frame to let that happen, so that the next case has only its own body in
        // flight.
        engine::Destroy(thrown);
        run.Step(1);
    }
}

TEST_F(LobutRow, AHitShowsTheNextTargetTwoSecondsLaterAndCountsOnce) {
    Throw(Body::TrainingBall);
    run.Step(30);
    // The same ball bouncing back through it is no second hit.
    engine::GameObject* back = Throw(Body::TrainingBall);
    // Moved behind the target and turned round before any frame runs, so it passes z 5 from the
    // other side.
    back->transform().SetPosition({0.0f, 1.0f, 7.0f});
    back->GetComponent<engine::Rigidbody>()->velocity = {0.0f, 0.0f, -10.0f};
    run.Step(30);
    EXPECT_EQ(Hits(), 1);
    EXPECT_TRUE(lobuts[0]->gameObject().activeSelf());
    // Only 60 frames have gone by, less than a second since the hit, so the next target is not due
    // yet.
    EXPECT_FALSE(lobuts[1]->gameObject().activeSelf());
    run.Step(90);  // past two seconds since the hit
    EXPECT_FALSE(lobuts[0]->gameObject().activeSelf());
    EXPECT_TRUE(lobuts[1]->gameObject().activeSelf());
    EXPECT_EQ(lobuts[1]->lobutMat->color, lobuts[1]->blue);
    EXPECT_FALSE(lobuts[2]->gameObject().activeSelf());
}

TEST_F(LobutRow, AFreekickTargetOnlyMarksTheBall) {
    lobuts[0]->isFreekick = true;
    engine::GameObject* ball = Throw(Body::FreekickBall);
    run.Step(30);
    EXPECT_TRUE(ball->GetComponent<FreekickBall>()->targetHited);
    // With the first 30 this makes three seconds, well past the moment when an ordinary target
    // would have given way to the next.
    run.Step(150);
    EXPECT_TRUE(lobuts[0]->gameObject().activeSelf());
    EXPECT_FALSE(lobuts[1]->gameObject().activeSelf());
}

}  // namespace
}  // namespace game::test
