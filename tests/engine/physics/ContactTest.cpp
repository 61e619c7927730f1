#include "PhysicsTestSupport.h"

namespace enginetest {
namespace {

using engine::Rigidbody;
using engine::Vector3;

class PhysicsContacts : public EngineTest {
protected:
    // A floor box whose top is at y = 0.
    engine::BoxCollider* Floor(engine::Transform* parent = nullptr) {
        auto* floor = At("floor", {0, -0.5f, 0}, parent)->AddComponent<engine::BoxCollider>();
        floor->size = Vector3(20, 1, 20);
        return floor;
    }
};

TEST_F(PhysicsContacts, TriggerCrossedOnceFiresEnterAndExitOnce) {
    engine::BoxCollider* goal = Box("goal", {0, 1, 5}, {2, 2, 1}, true);
    goal->gameObject().AddComponent<ContactLog>(&journal);
    Rigidbody* ball = Ball("ball", {0, 1, 0});
    ball->gameObject().AddComponent<ContactLog>(&journal);
    ball->velocity = Vector3(0, 0, 5);
    Steps(eng, 50);  // 1 s: 5 m through the trigger to z = 5
    Steps(eng, 50);
    EXPECT_EQ(Count(journal, "goal.TriggerEnter:ball"), 1);
    EXPECT_EQ(Count(journal, "ball.TriggerEnter:goal"), 1);
    EXPECT_EQ(Count(journal, "goal.TriggerExit:ball"), 1);
    EXPECT_EQ(Count(journal, "ball.TriggerExit:goal"), 1);
    EXPECT_EQ(journal.size(), 4u);
    // A trigger does not stop the ball.
    EXPECT_NEAR(ball->velocity.z, 5.0f, 1e-4f);
}

TEST_F(PhysicsContacts, NearMissInsideTheBoundingBoxFiresNothing) {
    // A 2 m box turned 45 degrees is the diamond |x| + |z| <= 1.414; its bounding box is the square
    // |x|, |z| <= 1.414, whose corners lie well outside the box.
    engine::BoxCollider* box = Box("box", {0, 0, 0}, {2, 2, 2}, true);
    box->transform().SetEulerAngles({0, 45, 0});
    box->gameObject().AddComponent<ContactLog>(&journal);
    struct Case {
        const char* label;
        float line;  // the ball runs along x + z = line, parallel to a face
        int events;
    };
    const Case cases[] = {
        {"10 cm clear of the face, through the box's bounding box", 1.414f + (0.1f + 0.05f) * 1.4142f, 0},
        {"grazing the face", 1.414f, 1},
        {"through the box", 0.8f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        journal.clear();
        Rigidbody* ball = Ball(c.label, {-1, 0, c.line + 1}, 0.05f);
        ball->velocity = Vector3(2, 0, -2);
        Steps(eng, 100);
        EXPECT_GT(ball->position().x, 2.5f);
        EXPECT_EQ(Count(journal, std::string("box.TriggerEnter:") + c.label), c.events);
        EXPECT_EQ(Count(journal, std::string("box.TriggerExit:") + c.label), c.events);
        engine::Destroy(&ball->gameObject());
    }
}

TEST_F(PhysicsContacts, CollisionDetailsSeenFromEachSide) {
    engine::BoxCollider* floor = Floor();
    floor->gameObject().AddComponent<ContactLog>(&journal);
    Rigidbody* ball = Ball("ball", {0, 0.5f, 0}, 0.1f, 0.45f, true);
    auto* ballLog = ball->gameObject().AddComponent<ContactLog>(&journal);
    auto* floorLog = floor->gameObject().GetComponent<ContactLog>();
    Steps(eng, 60);
    ASSERT_EQ(Count(journal, "ball.CollisionEnter:floor"), 1);
    EXPECT_EQ(Count(journal, "floor.CollisionEnter:ball"), 1);
    EXPECT_EQ(Count(journal, "ball.CollisionExit:floor"), 0);  // it stays at rest without flicker
    const engine::Collision& seenByBall = ballLog->last;
    EXPECT_EQ(seenByBall.collider, floor);
    EXPECT_EQ(seenByBall.rigidbody, nullptr);
    ASSERT_FALSE(seenByBall.contacts.empty());
    EXPECT_NEAR(seenByBall.contacts[0].normal.y, 1.0f, 1e-3f);  // from the floor toward the ball
    EXPECT_NEAR(seenByBall.contacts[0].point.y, 0.0f, 0.02f);
    EXPECT_LT(seenByBall.relativeVelocity.y, -2.0f);  // it was falling onto the floor
    EXPECT_GT(seenByBall.impulse.y, 0.0f);            // and was pushed up
    const engine::Collision& seenByFloor = floorLog->last;
    EXPECT_EQ(seenByFloor.rigidbody, ball);
    EXPECT_NEAR(seenByFloor.contacts[0].normal.y, -1.0f, 1e-3f);
    EXPECT_NEAR(ball->position().y, 0.1f, 0.01f);
}

TEST_F(PhysicsContacts, ReportedToParentsOfBothSides) {
    engine::GameObject* pitch = At("pitch", {0, 0, 0});
    pitch->AddComponent<ContactLog>(&journal);
    Floor(&pitch->transform());
    // A keeper-like body: the body at the root, the collider on a child ("hand").
    engine::GameObject* keeper = At("keeper", {0, 1, 0});
    keeper->AddComponent<ContactLog>(&journal);
    auto* body = keeper->AddComponent<Rigidbody>();
    body->constraints = engine::RigidbodyConstraints::FreezeRotation;  // it would tip over its hand
    // The head is the body's first part, so a wrong part index would name it instead of the hand.
    At("head", {-0.5f, 1.8f, 0}, &keeper->transform())->AddComponent<engine::SphereCollider>()->radius = 0.2f;
    engine::GameObject* hand = At("hand", {0.5f, 0.5f, 0}, &keeper->transform());
    hand->AddComponent<engine::SphereCollider>()->radius = 0.2f;
    hand->AddComponent<ContactLog>(&journal);
    Steps(eng, 60);
    EXPECT_EQ(Count(journal, "hand.CollisionEnter:floor"), 1);
    EXPECT_EQ(Count(journal, "keeper.CollisionEnter:floor"), 1);
    EXPECT_EQ(Count(journal, "pitch.CollisionEnter:hand"), 1);
    EXPECT_EQ(keeper->GetComponent<ContactLog>()->last.contacts.at(0).thisCollider,
              hand->GetComponent<engine::Collider>());
}

TEST_F(PhysicsContacts, LeavingMidContactIsSafe) {
    struct Case {
        const char* label;
        void (*leave)(Rigidbody*);
        int floorExits;
    };
    const Case cases[] = {
        {"collider disabled: exit sent",
         [](Rigidbody* b) { b->GetComponent<engine::Collider>()->SetEnabled(false); }, 1},
        {"object deactivated: exit sent", [](Rigidbody* b) { b->gameObject().SetActive(false); }, 1},
        {"object destroyed: nothing left to report", [](Rigidbody* b) { engine::Destroy(&b->gameObject()); },
         0},
        {"body removed: the collider is static now, the pair ends", [](Rigidbody* b) { engine::Destroy(b); },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<std::string> log;
        engine::Engine local(engine::EngineSettings{.headless = true, .seed = 1, .seeded = true});
        Floor()->gameObject().AddComponent<ContactLog>(&log);
        Rigidbody* ball = Ball("ball", {0, 0.3f, 0}, 0.1f, 0.45f, true);
        Steps(local, 40);
        ASSERT_EQ(Count(log, "floor.CollisionEnter:ball"), 1);
        c.leave(ball);
        Steps(local, 40);
        EXPECT_EQ(Count(log, "floor.CollisionExit:ball"), c.floorExits);
        EXPECT_EQ(Count(log, "floor.CollisionEnter:ball"), 1);
    }
}

// Destroys whatever it touches, from inside the callback.
class Crusher : public engine::Component {
public:
    void OnCollisionEnter(const engine::Collision& c) override { engine::Destroy(c.gameObject); }
    void OnTriggerEnter(engine::Collider* other) override { other->SetEnabled(false); }
};

TEST_F(PhysicsContacts, CallbacksMayDestroyOrDisableTheOtherSide) {
    Floor()->gameObject().AddComponent<Crusher>();
    Box("zone", {3, 0.5f, 0}, {1, 1, 1}, true)->gameObject().AddComponent<Crusher>();
    for (int i = 0; i < 4; ++i) Ball("ball" + std::to_string(i), {i * 0.5f, 0.12f, 0}, 0.1f, 0.45f, true);
    Rigidbody* runner = Ball("runner", {3, 0.5f, -2}, 0.1f);
    runner->velocity = Vector3(0, 0, 4);
    Steps(eng, 60);
    EXPECT_EQ(engine::GameObject::Find("ball0"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("ball3"), nullptr);
    EXPECT_FALSE(runner->GetComponent<engine::Collider>()->enabled());
}

TEST_F(PhysicsContacts, IgnoredLayersPassThroughSilently) {
    engine::BoxCollider* floor = Floor();
    floor->gameObject().layer = 9;
    floor->gameObject().AddComponent<ContactLog>(&journal);
    Rigidbody* ball = Ball("ball", {0, 0.3f, 0}, 0.1f, 0.45f, true);
    ball->gameObject().layer = 8;
    engine::Physics::IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(9, 8));
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(8, 8));
    engine::Physics::IgnoreLayerCollision(32, 8);  // no such layer: refused with a message
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(32, 8));
    Steps(eng, 30);
    EXPECT_LT(ball->position().y, -0.5f);
    EXPECT_TRUE(journal.empty());
    // Collisions come back when the pair is allowed again.
    engine::Physics::IgnoreLayerCollision(8, 9, false);
    ball->transform().SetPosition({0, 0.3f, 0});
    ball->velocity = Vector3(0);
    Steps(eng, 30);
    EXPECT_NEAR(ball->position().y, 0.1f, 0.01f);
    EXPECT_EQ(Count(journal, "floor.CollisionEnter:ball"), 1);
}

TEST_F(PhysicsContacts, AnimatedBoneCollidersShoveTheBall) {
    // Colliders on moving bones with no body of their own follow their Transform each step.
    engine::GameObject* keeper = At("keeper", {0, 0, 0});
    keeper->AddComponent<ContactLog>(&journal);
    engine::GameObject* arm = At("arm", {0, 1, 0}, &keeper->transform());
    engine::GameObject* hand = At("hand", {0, 1, -1}, &arm->transform());
    hand->AddComponent<engine::SphereCollider>()->radius = 0.2f;
    Rigidbody* ball = Ball("ball", {0, 1, 0}, 0.11f);
    for (int i = 1; i <= 20; ++i) {
        arm->transform().SetLocalPosition({0, 1, 0.1f * i});  // the hand sweeps forward at 5 m/s
        Steps(eng, 1);
    }
    EXPECT_EQ(Count(journal, "keeper.CollisionEnter:ball"), 1);
    EXPECT_GT(ball->velocity.z, 4.0f);
    EXPECT_GT(ball->position().z, hand->transform().position().z + 0.3f);
}

TEST_F(PhysicsContacts, PlacingABoneColliderIsNotAHit) {
    // The keeper is put in goal while play is paused, his hand landing against the ball.
    engine::GameObject* hand = At("hand", {-3, 1, 0});
    hand->AddComponent<engine::SphereCollider>()->radius = 0.2f;
    Rigidbody* ball = Ball("ball", {0, 1, 0}, 0.11f);
    Steps(eng, 2);
    hand->transform().SetPosition({-0.28f, 1, 0});
    Steps(eng, 5);
    EXPECT_LT(glm::length(ball->velocity), 3.0f);
    EXPECT_GT(ball->position().x, 0.0f);  // still pushed clear of the hand
}

}  // namespace
}  // namespace enginetest
