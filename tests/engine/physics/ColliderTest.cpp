#include "PhysicsTestSupport.h"

namespace enginetest {
namespace {

using engine::Rigidbody;
using engine::Vector3;

class PhysicsCollider : public EngineTest {
protected:
    void SetUp() override { At("pitch", {0, 0, 0})->AddComponent<engine::PlaneCollider>(); }
};

TEST_F(PhysicsCollider, RunTimeChangesRebuildTheShape) {
    Rigidbody* ball = Ball("ball", {0, 0.5f, 0}, 0.1f, 0.45f, true);
    Rigidbody* crate = At("crate", {3, 0.5f, 0})->AddComponent<Rigidbody>();
    auto* box = crate->gameObject().AddComponent<engine::BoxCollider>();
    box->size = Vector3(0.4f);
    Steps(eng, 60);
    EXPECT_NEAR(ball->position().y, 0.1f, 0.01f);
    EXPECT_NEAR(crate->position().y, 0.2f, 0.01f);
    ball->GetComponent<engine::SphereCollider>()->radius = 0.2f;  // as the keeper's hands grow
    box->size = Vector3(1.0f);
    crate->transform().SetLocalScale(Vector3(2.0f));
    Steps(eng, 60);
    EXPECT_NEAR(ball->position().y, 0.2f, 0.01f);
    EXPECT_NEAR(crate->position().y, 1.0f, 0.02f);
    // Switched off, a collider leaves the world; the body falls through the pitch.
    ball->GetComponent<engine::Collider>()->SetEnabled(false);
    Steps(eng, 20);
    EXPECT_LT(ball->position().y, 0.0f);
    ball->GetComponent<engine::Collider>()->SetEnabled(true);
    ball->transform().SetPosition({0, 0.5f, 0});
    ball->velocity = Vector3(0);
    Steps(eng, 60);
    EXPECT_NEAR(ball->position().y, 0.2f, 0.01f);
}

TEST_F(PhysicsCollider, TurningASolidIntoATriggerLetsTheBallThrough) {
    engine::BoxCollider* shelf = Box("shelf", {0, 1, 0}, {2, 0.2f, 2});
    shelf->gameObject().AddComponent<ContactLog>(&journal);
    Rigidbody* ball = Ball("ball", {0, 1.5f, 0}, 0.1f, 0.45f, true);
    Steps(eng, 40);
    EXPECT_NEAR(ball->position().y, 1.2f, 0.01f);
    shelf->isTrigger = true;
    Steps(eng, 40);
    EXPECT_LT(ball->position().y, 0.5f);
    const std::vector<std::string> expected{"shelf.CollisionEnter:ball", "shelf.CollisionExit:ball",
                                            "shelf.TriggerEnter:ball", "shelf.TriggerExit:ball"};
    EXPECT_EQ(journal, expected);
}

TEST_F(PhysicsCollider, TriggerChildRidesAlongWithoutShapingTheBody) {
    // The capsule a ball carries for the net after a goal: a trigger child, bigger than the ball.
    Rigidbody* ball = Ball("ball", {0, 0.5f, 0}, 0.1f, 0.45f, true);
    ball->gameObject().AddComponent<ContactLog>(&journal);
    auto* capsule =
        At("netCapsule", {0, 0.5f, 0}, &ball->transform())->AddComponent<engine::CapsuleCollider>();
    capsule->radius = 0.3f;
    capsule->height = 1.0f;
    capsule->isTrigger = true;
    Box("zone", {0, 0.5f, 3}, {1, 1, 1}, true);
    Steps(eng, 60);
    EXPECT_NEAR(ball->position().y, 0.1f, 0.01f);  // resting on its sphere, not on the capsule
    ball->maxAngularVelocity = 100.0f;             // free to roll at 40 rad/s
    ball->velocity = Vector3(0, 0, 4);
    Steps(eng, 50);
    ASSERT_GT(ball->position().z, 2.8f);
    EXPECT_NEAR(capsule->WorldCenter().z, ball->position().z, 1e-4f);
    // The capsule reaches the zone first, then the ball itself: both report to the ball.
    EXPECT_EQ(Count(journal, "ball.TriggerEnter:zone"), 2);
}

TEST_F(PhysicsCollider, BouncinessSetsTheRebound) {
    struct Case {
        const char* label;
        float bounciness;
        float minPeak, maxPeak;  // highest point after the first bounce, dropped from 1 m
    };
    const Case cases[] = {
        {"dead ball", 0.0f, 0.0f, 0.12f},
        {"half", 0.5f, 0.2f, 0.35f},
        {"lively, like a ball off a post", 0.9f, 0.7f, 0.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        engine::Engine local(engine::EngineSettings{.headless = true, .seed = 1, .seeded = true});
        auto* pitch = At("pitch", {0, 0, 0})->AddComponent<engine::PlaneCollider>();
        pitch->material.bounciness = c.bounciness;
        Rigidbody* ball = Ball("ball", {0, 1.1f, 0}, 0.1f, 0.45f, true);
        ball->GetComponent<engine::Collider>()->material.bounciness = c.bounciness;
        float peak = 0.0f;
        bool bounced = false;
        for (int i = 0; i < 150; ++i) {
            Steps(local, 1);
            if (ball->velocity.y > 0.1f) bounced = true;
            if (bounced) peak = std::max(peak, ball->position().y - 0.1f);
            if (bounced && ball->velocity.y < -0.1f) break;
        }
        EXPECT_GE(peak, c.minPeak);
        EXPECT_LE(peak, c.maxPeak);
    }
}

TEST_F(PhysicsCollider, FastShotDoesNotPassThroughAPost) {
    // A shot at 30 m/s moves 0.6 m a step, far more than a post is thick.
    auto* post = At("post", {0, 1.22f, 5})->AddComponent<engine::CapsuleCollider>();
    post->radius = 0.06f;
    post->height = 2.44f;
    post->gameObject().AddComponent<ContactLog>(&journal);
    Rigidbody* ball = Ball("ball", {0, 1, 0}, 0.11f);
    ball->velocity = Vector3(0, 0, 30);
    Steps(eng, 20);
    EXPECT_EQ(Count(journal, "post.CollisionEnter:ball"), 1);
    EXPECT_LT(ball->position().z, 5.0f);
    EXPECT_LT(ball->velocity.z, 3.0f);  // a dead ball stops at the post
}

}  // namespace
}  // namespace enginetest
