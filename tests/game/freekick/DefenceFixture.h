#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/ShooterController.h"
#include "game/freekick/FreekickBall.h"
#include "game/freekick/FreekickKeeper.h"
#include "game/freekick/FreekickPlayManager.h"
#include "game/freekick/FreekickRoles.h"
#include "game/freekick/FreekickTemplates.h"
#include "game/penalty/GoalKeeperController.h"
#include "game/penalty/PenaltyTemplates.h"

namespace game::test {

// A free-kick frame with the real goal (frame trigger 1, goal volume 37, net) and a real physics
// world; balls, keepers and wall men are made from the game's own templates.
class DefenceFixture : public ::testing::Test {
protected:
    DefenceFixture() {
        engine::Log::SetQuiet(true);
        frame = engine::GameObject::Create("Frame");
        PenaltyTemplates::BuildGoal(frame->transform());
    }
    ~DefenceFixture() override { engine::Log::SetQuiet(false); }

    void AddGround() { engine::GameObject::Create("Ground")->AddComponent<engine::PlaneCollider>(); }

    FreekickBall* Ball(const engine::Vector3& at) {
        engine::GameObject* object = engine::Instantiate(FreekickTemplates::Ball(), at,
                                                         engine::Quaternion(1, 0, 0, 0), &frame->transform());
        return object->GetComponent<FreekickBall>();
    }

    // The keeper as a free kick gets him: the penalty keeper's body switched to free-kick mode.
    FreekickKeeper* Keeper() {
        engine::GameObject* object = engine::Instantiate(PenaltyTemplates::KeeperBody(), &frame->transform());
        return FreekickRoles::ActivateKeeperMode(*object->GetComponent<ShooterController>());
    }

    ShooterController* Footballer(const engine::Vector3& at) {
        engine::GameObject* object =
            engine::Instantiate(PenaltyTemplates::OutfieldBody(), &frame->transform());
        object->transform().SetLocalPosition(at);
        return object->GetComponent<ShooterController>();
    }

    // n waypoints from the director's sampling: the points at 1/n, 2/n ... 1 of the way.
    static std::vector<engine::Vector3> Line(const engine::Vector3& from, const engine::Vector3& to, int n) {
        std::vector<engine::Vector3> points;
        for (int a = 1; a <= n; ++a) points.push_back(from + (to - from) * (static_cast<float>(a) / n));
        return points;
    }
    static std::vector<engine::Vector3> Curve(const engine::Vector3& p0, const engine::Vector3& p1,
                                              const engine::Vector3& p2, int n) {
        std::vector<engine::Vector3> points;
        for (int a = 1; a <= n; ++a) {
            points.push_back(FreekickPlayManager::CalculateBezier(static_cast<float>(a) / n, p0, p1, p2));
        }
        return points;
    }

    // Steps single frames until done() or the time runs out; false on time-out.
    template <class Done>
    bool StepUntil(Done done, float seconds = 5.0f) {
        for (int frames = static_cast<int>(seconds * 60.0f); frames > 0; --frames) {
            eng.Step(1);
            if (done()) return true;
        }
        return false;
    }

    engine::Engine eng{engine::EngineSettings{.headless = true, .seed = 7, .seeded = true}};
    engine::GameObject* frame = nullptr;
};

}  // namespace game::test
