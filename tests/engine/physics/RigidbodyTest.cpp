/*
 * Checks how a Rigidbody turns pushes, drag, gravity, constraints and scripted moves into motion.
 * Most tests create a Ball, change it through its fields or force calls, run a known number of
 * steps and compare with a value worked out by hand. Some read the velocity straight after the
 * call instead, to tell pushes that act at once from those that wait for a step. Ball sets angular
 * drag to zero and leaves gravity off by default, so only the effect under test changes the
 * numbers.
 */
#include <cmath>

#include "PhysicsTestSupport.h"

namespace enginetest {
namespace {

using engine::ForceMode;
using engine::Rigidbody;
using engine::RigidbodyConstraints;
using engine::Vector3;

// Length of one physics step in seconds. The expected values below are built on it, so it must
// match the engine's step.
constexpr float kDt = 0.02f;

// Compares each axis on its own, so a failure shows which one is off. The tolerance is absolute
// and applies per axis.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class PhysicsRigidbody : public EngineTest {};

TEST_F(PhysicsRigidbody, ForceModesChangeVelocityByTheirRule) {
    struct Case {
        const char* label;
        ForceMode mode;
        Vector3 push;
        Vector3 atOnce;     // velocity right after the call
        Vector3 afterStep;  // velocity after one step
    };
    const float m = 2.0f;
    // With m = 2 the impulse {3, 0, -4} gives {1.5, 0, -2}. The force gives 10 / 2 * 0.02 = 0.1
    // m/s, and the acceleration gives 7 * 0.02 = 0.14 m/s whatever the mass.
    const Case cases[] = {
        {"impulse J gives J/m at once", ForceMode::Impulse, {3, 0, -4}, {1.5f, 0, -2}, {1.5f, 0, -2}},
        {"velocity change ignores mass", ForceMode::VelocityChange, {0, 5, 0}, {0, 5, 0}, {0, 5, 0}},
        {"force F gives F/m*dt over the step", ForceMode::Force, {10, 0, 0}, {0, 0, 0}, {10 / m * kDt, 0, 0}},
        {"acceleration a gives a*dt over the step",
         ForceMode::Acceleration,
         {0, 0, 7},
         {0, 0, 0},
         {0, 0, 7 * kDt}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        engine::Engine local(engine::EngineSettings{.headless = true, .seed = 1, .seeded = true});
        Rigidbody* body = Ball("ball", {0, 5, 0}, 0.5f, m);
        local.Step(1);
        body->AddForce(c.push, c.mode);
        // No step has run since the push, so Force and Acceleration must still show zero here
        // while the other two modes already show their full change.
        ExpectNear(body->velocity, c.atOnce, 1e-5f);
        Steps(local, 1);
        ExpectNear(body->velocity, c.afterStep, 1e-4f);
        // The force lasts one step only.
        Steps(local, 1);
        ExpectNear(body->velocity, c.afterStep, 1e-4f);
    }
}

TEST_F(PhysicsRigidbody, AKinematicBodyLetGoKeepsTheVelocityItIsGiven) {
    // A ball held on the spot, then struck: the strike lands in the same frame as the release.
    Rigidbody* body = Ball("ball", {0, 0.5f, 0}, 0.11f, 0.43f);
    body->isKinematic = true;
    Steps(eng, 5);
    body->isKinematic = false;
    body->AddForce({0, 0, 20}, ForceMode::VelocityChange);
    Steps(eng, 5);
    // Five steps at 20 m/s cover 5 * 0.4 = 2 m; the limit of 1.5 m leaves room for one lost step
    // but not for a lost strike.
    EXPECT_GT(body->transform().position().z, 1.5f);
    EXPECT_NEAR(body->velocity.z, 20.0f, 0.5f);
}

TEST_F(PhysicsRigidbody, RelativePushesActInTheBodysFrame) {
    struct Case {
        const char* label;
        Vector3 eulerDegrees;
        Vector3 localPush;
        Vector3 worldVelocity;
    };
    const Case cases[] = {
        {"unturned: local forward is world forward", {0, 0, 0}, {0, 0, 1}, {0, 0, 1}},
        {"turned 90 about y: forward is +x", {0, 90, 0}, {0, 0, 1}, {1, 0, 0}},
        {"turned 180 about y: right is -x", {0, 180, 0}, {1, 0, 0}, {-1, 0, 0}},
        {"turned 90 about x: up is +z", {90, 0, 0}, {0, 1, 0}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The balls share one spot, which is harmless because this test never runs a step. It also
        // means the turn set on the Transform must count at once.
        Rigidbody* body = Ball(c.label, {0, 5, 0});
        body->transform().SetEulerAngles(c.eulerDegrees);
        body->AddRelativeForce(c.localPush, ForceMode::VelocityChange);
        ExpectNear(body->velocity, c.worldVelocity, 1e-5f);
        body->maxAngularVelocity = 100.0f;
        body->AddRelativeTorque(c.localPush, ForceMode::VelocityChange);
        ExpectNear(body->angularVelocity, c.worldVelocity, 1e-5f);
    }
}

TEST_F(PhysicsRigidbody, TorqueImpulseUsesTheSpheresInertia) {
    Rigidbody* body = Ball("ball", {0, 5, 0}, 0.5f, 2.0f);
    body->maxAngularVelocity = 1000.0f;
    Steps(eng, 1);  // the body is built and its inertia known
    // A solid sphere has inertia 2/5 * m * r^2, here 0.4 * 2 * 0.25 = 0.2, so the impulse of 0.3
    // below gives 1.5 rad/s.
    const float inertia = 0.4f * 2.0f * 0.25f;
    body->AddTorque({0, 0.3f, 0}, ForceMode::Impulse);
    ExpectNear(body->angularVelocity, {0, 0.3f / inertia, 0}, 1e-4f);
    // An impulse off the centre both moves and spins: dw = I^-1 (r x J).
    body->angularVelocity = Vector3(0);
    // The arm is r = {0, 0.5, 0} and J = {0, 0, 1}, so r x J = {0.5, 0, 0}. That gives a spin of
    // 0.5 / 0.2 = 2.5 rad/s about x and a speed of 1 / 2 = 0.5 m/s along z.
    body->AddForceAtPosition({0, 0, 1}, body->position() + Vector3(0, 0.5f, 0), ForceMode::Impulse);
    ExpectNear(body->velocity, {0, 0, 0.5f}, 1e-5f);
    ExpectNear(body->angularVelocity, {0.5f / inertia, 0, 0}, 1e-4f);
}

TEST_F(PhysicsRigidbody, TorqueImpulseBeforeTheFirstStepIsNotLost) {
    Rigidbody* body = Ball("ball", {0, 5, 0}, 0.5f, 2.0f);
    body->maxAngularVelocity = 1000.0f;
    // Given before any step has run, so the push has to survive until the body is built. The spin
    // is then 0.1 / 0.2 = 0.5 rad/s.
    body->AddTorque({0, 0, 0.1f}, ForceMode::Impulse);
    Steps(eng, 1);
    ExpectNear(body->angularVelocity, {0, 0, 0.1f / (0.4f * 2.0f * 0.25f)}, 1e-3f);
}

TEST_F(PhysicsRigidbody, DragGravityAndSpinLimitPerStep) {
    Rigidbody* dragged = Ball("dragged", {0, 50, 0});
    dragged->drag = 2.0f;
    dragged->velocity = Vector3(10, 0, 0);
    Rigidbody* falling = Ball("falling", {5, 50, 0}, 0.11f, 0.45f, true);
    Rigidbody* spun = Ball("spun", {10, 50, 0});
    spun->angularVelocity = Vector3(0, 50, 0);
    Rigidbody* floating = Ball("floating", {15, 50, 0});
    Steps(eng, 10);
    // Each step divides the speed by 1 + drag * dt = 1.04, so ten steps take 10 m/s down to about
    // 6.76.
    EXPECT_NEAR(dragged->velocity.x, 10.0f * std::pow(1.0f / (1.0f + 2.0f * kDt), 10.0f), 1e-3f);
    // Ten steps last 0.2 s, which gives -1.962 m/s.
    EXPECT_NEAR(falling->velocity.y, -9.81f * 10 * kDt, 1e-3f);
    EXPECT_NEAR(glm::length(spun->angularVelocity), 7.0f, 1e-4f);  // the default limit
    EXPECT_FLOAT_EQ(floating->position().y, 50.0f);
}

TEST_F(PhysicsRigidbody, SleepHoldsABodyUntilWokenOrPushed) {
    struct Case {
        const char* label;
        void (*rouse)(Rigidbody*);
    };
    const Case cases[] = {
        {"WakeUp", [](Rigidbody* b) { b->WakeUp(); }},
        {"an impulse",
         [](Rigidbody* b) {
             b->AddForce({0, 0, 1}, ForceMode::Impulse);
         }},
        {"a force",
         [](Rigidbody* b) {
             b->AddForce({0, 0, 1});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        engine::Engine local(engine::EngineSettings{.headless = true, .seed = 1, .seeded = true});
        Rigidbody* body = Ball("ball", {0, 5, 0}, 0.11f, 0.45f, true);
        // Called before the first step, so the sleep must still hold once the simulation starts.
        // Gravity is on, and any drop would show that it did not.
        body->Sleep();
        Steps(local, 10);
        EXPECT_TRUE(body->IsSleeping());
        EXPECT_FLOAT_EQ(body->position().y, 5.0f);
        c.rouse(body);
        Steps(local, 10);
        EXPECT_FALSE(body->IsSleeping());
        // Gravity alone takes the ball down about 0.2 m in ten steps. The pushes are along z, so
        // they add nothing to the drop.
        EXPECT_LT(body->position().y, 4.9f);
    }
}

TEST_F(PhysicsRigidbody, ConstraintsFreezeWorldAxes) {
    Rigidbody* body = Ball("ball", {0, 5, 0}, 0.5f, 1.0f, true);
    body->constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation;
    // The x part is free and the y part is frozen, so one push tests both: 25 steps at 1 m/s give
    // 0.5 m along x, while y must resist the push and gravity together.
    body->AddForce({1, 1, 0}, ForceMode::VelocityChange);
    body->AddTorque({0, 0, 5}, ForceMode::VelocityChange);
    Steps(eng, 25);
    EXPECT_NEAR(body->position().y, 5.0f, 1e-5f);
    EXPECT_NEAR(body->position().x, 0.5f, 1e-3f);
    ExpectNear(body->angularVelocity, {0, 0, 0}, 1e-6f);
    // Set while the body is still moving at 1 m/s. Without the freeze, five more steps would carry
    // it another 0.1 m.
    body->constraints = RigidbodyConstraints::FreezeAll;
    Steps(eng, 5);
    EXPECT_NEAR(body->position().x, 0.5f, 1e-3f);
}

TEST_F(PhysicsRigidbody, ScriptMovesOfADynamicBodyAreKept) {
    // Steering a ball by setting its position each step, as the free-kick flight does.
    Rigidbody* body = Ball("ball", {0, 1, 0});
    for (int i = 0; i < 5; ++i) {
        // Starts from the position read back after the last step, so a move that a step undid
        // would leave the total short of 5 * 0.5 = 2.5 m.
        body->transform().SetPosition(body->position() + Vector3(0, 0, 0.5f));
        Steps(eng, 1);
    }
    ExpectNear(body->position(), {0, 1, 2.5f}, 1e-5f);
    // Moving the Transform of a dynamic body shifts it without giving it speed.
    ExpectNear(body->velocity, {0, 0, 0}, 1e-6f);
}

TEST_F(PhysicsRigidbody, KinematicBodyIgnoresForcesAndShovesABall) {
    engine::GameObject* paddle = At("paddle", {0, 1, -1});
    paddle->AddComponent<engine::BoxCollider>()->size = Vector3(1, 1, 0.2f);
    auto* kinematic = paddle->AddComponent<Rigidbody>();
    kinematic->isKinematic = true;
    Rigidbody* ball = Ball("ball", {0, 1, 0}, 0.2f);
    kinematic->AddForce({0, 100, 0}, ForceMode::Impulse);
    Steps(eng, 1);
    EXPECT_FLOAT_EQ(paddle->transform().position().y, 1.0f);
    for (int i = 1; i <= 20; ++i) {
        // The target is set before each step, 0.1 m further on every time, which makes 0.1 / 0.02
        // = 5 m/s. The paddle's face starts at z = -0.9 and reaches the ball's near side at -0.2
        // after about seven moves.
        kinematic->MovePosition({0, 1, -1 + 0.1f * i});
        Steps(eng, 1);
    }
    EXPECT_NEAR(kinematic->velocity.z, 5.0f, 1e-3f);  // measured from its motion
    EXPECT_GT(ball->velocity.z, 4.0f);
    // Touching centres would be 0.1 + 0.2 = 0.3 m apart; the limit of 0.2 leaves some slack but
    // fails if the paddle passes through the ball.
    EXPECT_GT(ball->position().z, paddle->transform().position().z + 0.2f);
}

}  // namespace
}  // namespace enginetest
