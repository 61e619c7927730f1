/*
 * Puts two wall men through one free kick in a live physics scene. One stands and hops when the
 * shot is signalled; the other is laid down first and must keep his exact position through the
 * signal and through a ball hitting him. Reference heights and positions are taken after 30
 * settling frames, so the ground is measured, not assumed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "DefenceFixture.h"
#include "engine/physics/Rigidbody.h"
#include "game/freekick/FreekickRoles.h"
#include "game/freekick/WallMan.h"

namespace game::test {
namespace {

using engine::Vector3;
using WallManTest = DefenceFixture;

TEST_F(WallManTest, StandingMenJumpAndLandTheLyingManStaysFrozen) {
    AddGround();
    WallMan* standing = FreekickRoles::ActivateWallManMode(*Footballer({0.0f, 0.0f, -10.0f}));
    WallMan* lying = FreekickRoles::ActivateWallManMode(*Footballer({2.0f, 0.0f, -9.0f}));
    ASSERT_TRUE(standing && lying);
    lying->LayMan();
    eng.Step(30);
    const float ground = standing->transform().position().y;
    const Vector3 lyingAt = lying->transform().position();
    standing->Shooted();
    lying->Shooted();
    float highest = ground;
    for (int i = 0; i < 90; ++i) {
        eng.Step(1);
        // The peak is gathered frame by frame, because he is down again when the 90 frames end.
        highest = std::max(highest, standing->transform().position().y);
    }
    // A take-off at impulse / mass m/s: up 0.2 to 0.3 m, a real wall's hop.
    EXPECT_GT(highest - ground, 0.15f);
    EXPECT_LT(highest - ground, 0.35f);
    EXPECT_NEAR(standing->transform().position().y, ground, 0.05f) << "back on the ground";
    EXPECT_TRUE(lying->lay);
    EXPECT_EQ(lying->transform().position(), lyingAt);
    // Even a ball into him does not move him.
    FreekickBall* ball = Ball({2.0f, 0.15f, -14.0f});
    ball->ShootForce(Line({2.0f, 0.15f, -14.0f}, {2.0f, 0.15f, 0.0f}, 30));
    ASSERT_TRUE(StepUntil([&] { return !ball->shooted; }));
    // He lies at z -9 and the ball comes from z -14, so a ball beyond -8.5 would have gone past
    // him.
    EXPECT_LT(ball->FramePosition().z, -8.5f) << "the lying man blocks the low shot";
    eng.Step(30);
    EXPECT_EQ(lying->transform().position(), lyingAt);
}

}  // namespace
}  // namespace game::test
