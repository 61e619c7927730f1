/*
 * Runs one penalty from aim to verdict. FindGk draws the taker's errors, Shoot adds them to the
 * aim and works out the zone, and AddForce launches the ball, so they have to come in that order.
 * After the launch FixedUpdate records the goal-line crossing, Update times the end of the
 * attempt, and the trigger and collision callbacks set the goal, save and post flags. Two delayed
 * reports share those flags, and resultSended lets just the first of them reach MatchScript.
 */
#include "game/penalty/BallScript.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Events.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Vibration.h"
#include "game/core/GameManager.h"
#include "game/core/PitchGeometry.h"
#include "game/penalty/AimFrame.h"
#include "game/penalty/GoalKeeperController.h"
#include "game/penalty/Hud.h"
#include "game/penalty/MatchScript.h"
#include "game/pitch/GoalPostCont.h"
#include "game/pitch/Triggerer.h"

namespace game {

namespace {
const engine::Vector3 kSpin{300.0f, 150.0f, 0.0f};
constexpr float kOffTargetX = 4.2f;
constexpr float kOffTargetY = 2.1f;
}  // namespace

void BallScript::Awake() {
    if (!ballRigid) ballRigid = GetComponent<engine::Rigidbody>();
    if (!audioS) audioS = GetComponent<engine::AudioSource>();
}

void BallScript::Start() {
    if (!matchScript) matchScript = engine::FindObjectOfType<MatchScript>();
    if (!goalPostCont) goalPostCont = GoalPostCont::Instance;
    // Seeds the previous position, so the first FixedUpdate compares against the ball's real place
    // and not the zero default.
    lastFramePosition = FramePosition();
}

engine::Vector3 BallScript::FramePosition() const {
    const engine::Transform* frame = transform().parent();
    return frame ? frame->InverseTransformPoint(transform().position()) : transform().position();
}

// With shooterPower01 at 0.8 the draw lies between 0.8 and 1, so the error is at most 0.2 either
// way; at 1 it is zero.
float BallScript::DrawError(float shooterPower01) {
    const float magnitude = 1.0f - engine::Random::Range(shooterPower01, 1.0f);
    return engine::Random::Range(0, 2) == 0 ? magnitude : -magnitude;
}

// An aim of 0.8 becomes 1.3; a power of 8.5 adds another 1.5, and the resulting 2.8 is over the
// 2.1 limit for a shot on target.
float BallScript::PlayerAimHeight(float power, float yDir) {
    float a = yDir < 1.0f ? yDir + 0.5f : yDir;
    if (power > 8.0f) a += power - 7.0f;
    return a;
}

// On each side the outer band is tested first, so a later branch can rely on the earlier ones
// having failed. d = -1.3 with h = 1.5 is zone 3; d = 0.45 with h = 1.25 still falls in the middle
// column and middle row, zone 5.
int BallScript::Zone(float d, float h) {
    int zone = 0;
    if (d < -1.45f) {
        zone = h > 1.4f ? 1 : 2;
    } else if (d < -1.2f) {
        zone = h > 1.4f ? 3 : 4;
    } else if (d > 1.45f) {
        zone = h > 1.4f ? 9 : 10;
    } else if (d > 1.2f) {
        zone = h > 1.4f ? 7 : 8;
    } else {
        const int row = h > 1.75f ? 0 : (h >= 1.25f ? 1 : 2);
        static constexpr int kLeft[] = {17, 13, 15};
        static constexpr int kMiddle[] = {11, 5, 6};
        static constexpr int kRight[] = {12, 14, 16};
        zone = d < -0.45f ? kLeft[row] : (d <= 0.45f ? kMiddle[row] : kRight[row]);
    }
    // Overrides the zone picked above, because the outer bands have no far limit of their own.
    // Exactly 4.2 or 2.1 still counts as on target.
    if (std::fabs(d) > kOffTargetX || h > kOffTargetY) zone = 0;
    return zone;
}

bool BallScript::PlayerKicks() const {
    // A ball with no penalty flow around it (a test, a lesson) is always the player's.
    return !matchScript || matchScript->whichTeamUse;
}

void BallScript::FindGk(GoalKeeperController* gks, float shooterPower) {
    gk = gks;
    if (gks) gks->FindBall(&gameObject());
    shooterPwr = shooterPower / 20.0f;
    // Height and side get separate draws, kept until Shoot adds them. A new ball that skips this
    // call shoots without error and has no keeper to tell.
    heiPlusValue = DrawError(shooterPwr);
    dirPlusValue = DrawError(shooterPwr);
}

// Settles where the kick will go without moving the ball. For a computer kick all three arguments
// are ignored and drawn here instead.
void BallScript::Shoot(float power, float xDir, float yDir) {
    float side = 0.0f;
    float a = 0.0f;
    if (PlayerKicks()) {
        // The swipe is released on the goal mouth in metres; the table reads aim units.
        const engine::Vector2 aim = AimFrame::ToUnits({xDir, yDir});
        currentPower = power;
        side = aim.x;
        a = PlayerAimHeight(power, aim.y);
    } else {
        currentPower = engine::Random::Range(5.5f, 7.5f);
        side = engine::Random::Range(-4.1f, 4.1f);
        a = engine::Random::Range(0.0f, 2.1f);
    }
    // The error comes on top of the chosen aim, so an aim on target can still miss: a side of 4.1
    // with an error of 0.2 ends at 4.3, zone 0.
    currentDir = side + dirPlusValue;
    currentHeight = a + heiPlusValue;
    WillBallGo();
    engine::Events::Emit({{"event", "shot"},
                          {"kind", "penalty"},
                          {"by", PlayerKicks() ? "player" : "computer"},
                          {"aim", {side, a}},
                          {"power", currentPower},
                          {"dir", currentDir},
                          {"height", currentHeight},
                          {"zone", goingSide}});
    if (matchScript) matchScript->IsSwipeTrailActive(false);
    if (Hud::hud) Hud::hud->ShootedBall();
}

void BallScript::WillBallGo() {
    goingSide = Zone(currentDir, currentHeight);
    engine::Log::Debug("Ball Going: ", goingSide);
    if (gk) gk->ballGoing = goingSide;
}

void BallScript::AddForce() {
    if (ballRigid) {
        // Opens the watch in FixedUpdate and Update. Without a rigidbody nothing is launched and
        // the watch stays closed.
        shooted = true;
        if (audioS) audioS->Play();
        if (matchScript) matchScript->CameraShootFollow();
        KickAtFrame();
    }
}

void BallScript::KickAtFrame() {
    const float step = engine::Time::fixedDeltaTime();
    // Impulse over mass is speed: at a step of 0.02, power 6 and mass 0.51 give 6 * 80 * 0.02 /
    // 0.51, about 18.8.
    const float forward = currentPower * kForwardImpulse * step / ballRigid->mass;
    const engine::Vector3 launch =
        LaunchVelocity(FramePosition(), AimFrame::ToMetres(currentDir, currentHeight), forward, ballRigid->drag);
    // A kinematic body ignores forces, so this has to come before the impulse. Multiplying the
    // launch by the mass makes the resulting speed change equal to the launch itself.
    ballRigid->isKinematic = false;
    ballRigid->AddRelativeForce(launch * ballRigid->mass, engine::ForceMode::Impulse);
    ballRigid->AddTorque(kSpin, engine::ForceMode::Force);
}

// Sideways and upward travel grow in proportion to their launch speeds, so one simulated flight is
// enough: it measures the travel per unit of speed and the drop from gravity, and the last line
// solves for the speeds.
engine::Vector3 BallScript::LaunchVelocity(const engine::Vector3& from, const engine::Vector2& crossAt,
                                           float forwardSpeed, float drag) {
    const float step = engine::Time::fixedDeltaTime();
    const float keep = 1.0f / (1.0f + drag * step);
    const float gravity = engine::Physics::gravity().y;
    constexpr float kLine = PitchGeometry::kFrameGoalLineZ;
    constexpr int kMaxSteps = 500;
    // Per unit of launch speed across (or up), how far the ball has gone; and how far gravity alone
    // has pulled it. Both are exact at the steps and linear between, as the crossing is read.
    float z = from.z, along = forwardSpeed, spread = 0.0f, perUnit = 1.0f, fall = 0.0f, fallSpeed = 0.0f;
    for (int i = 0; i < kMaxSteps && along > 0.0f; ++i) {
        along *= keep;
        perUnit *= keep;
        fallSpeed = (fallSpeed + gravity * step) * keep;
        const float dz = along * step;
        // The step that reaches the line counts only in part: 0.3 short of it with a move of 0.4
        // gives a share of 0.75.
        const float share = z + dz >= kLine ? (kLine - z) / dz : 1.0f;
        spread += perUnit * step * share;
        fall += fallSpeed * step * share;
        z += dz;
        if (share < 1.0f) break;
    }
    // Nothing was travelled, for instance with no forward speed, so there is nothing to divide by
    // and no correction is made.
    if (spread <= 0.0f) return {0.0f, 0.0f, forwardSpeed};
    // fall is negative under downward gravity, so subtracting it adds the upward speed that makes
    // up for the drop.
    return {(crossAt.x - from.x) / spread, (crossAt.y - from.y - fall) / spread, forwardSpeed};
}

// Unlike KickAtFrame, this solves for no crossing point: the impulses go in as scaled, and mass,
// gravity and drag decide where the ball ends up.
void BallScript::Kick(engine::Rigidbody& rigid, float dir, float height, float power) {
    const float step = engine::Time::fixedDeltaTime();
    rigid.isKinematic = false;
    rigid.AddRelativeForce(
        engine::Vector3(dir * kSideImpulse * step, height * kHeightImpulse * step, power * kForwardImpulse * step),
        engine::ForceMode::Impulse);
    rigid.AddTorque(kSpin, engine::ForceMode::Force);
}

void BallScript::FixedUpdate() {
    const engine::Vector3 now = FramePosition();
    constexpr float kLine = PitchGeometry::kFrameGoalLineZ;
    if (shooted && !crossedGoalLine && lastFramePosition.z < kLine && now.z >= kLine) {
        // Moving from 0.1 before the line to 0.3 past it gives t = 0.25. LaunchVelocity uses the
        // same straight line between steps, so aim and record agree.
        const float t = (kLine - lastFramePosition.z) / (now.z - lastFramePosition.z);
        const engine::Vector3 at = lastFramePosition + (now - lastFramePosition) * t;
        crossPoint = {at.x, at.y};
        crossedGoalLine = true;
    }
    lastFramePosition = now;
}

void BallScript::Update() {
    if (!shooted) return;
    const engine::Vector3 at = FramePosition();
    if (!gkLooked && (std::fabs(at.x) > kWideX || std::fabs(at.y) > kHighY)) {
        if (gk) gk->LookForward();
        gkLooked = true;
    }
    // Scheduled again every frame past the line on purpose: each call only sets the same flag.
    if (at.z > kPastKeeperAreaZ) Invoke(&BallScript::BallSendedToKeeper, 0.5f);
    // The flag arrives half a second after the ball passes kPastKeeperAreaZ, and the report
    // follows another half second later. goalResultSended therefore means that the report is
    // scheduled, not delivered, and a goal in between still counts.
    if (ballSendedToKepeer && !goalResultSended) {
        if (gk) gk->LookForward();
        gkLooked = true;
        shooted = false;
        goalResultSended = true;
        Invoke(&BallScript::LateSendResult, 0.5f);
    }
}

void BallScript::BallSendedToKeeper() {
    ballSendedToKepeer = true;
}

void BallScript::OnTriggerEnter(engine::Collider* other) {
    if (!other || Triggerer::NumberOn(&other->gameObject()) != Triggerer::kGoalVolume) return;
    // A ball slowed by the post or the keeper may cross after the watch ended; it still counts
    // until the miss is reported.
    if (!(shooted || goalResultSended) || resultSended || isGoal) return;
    if (GameManager::manager) GameManager::manager->isPlayResultGoal = true;
    if (gk) gk->LookForward();
    // Set before the delay, so if LateSendResult fires before this SendResult it already reports
    // the goal.
    isGoal = true;
    if (ballCapsuleForWebsP) {
        ballCapsulT = engine::Instantiate(ballCapsuleForWebsP, &transform());
        if (goalPostCont && ballCapsulT) {
            goalPostCont->FindBallCollider(ballCapsulT->GetComponentInChildren<engine::CapsuleCollider>());
        }
    }
    engine::Vibration::Vibrate();
    Invoke(&BallScript::SendResult, 0.6f);
}

void BallScript::OnCollisionEnter(const engine::Collision& collision) {
    if (resultSended || !collision.gameObject) return;
    if (Triggerer::NumberOn(collision.gameObject) == Triggerer::kGoalFrame && !isGoal) {
        if (gk) gk->LookForward();
        if (goalPostCont) goalPostCont->PostSound();
        postSaved = true;
        engine::Vibration::Vibrate();
    }
    // Searches the parents too, since the collider that was hit may sit on a child of the keeper.
    auto* keeper = collision.gameObject->GetComponentInParent<GoalKeeperController>();
    if (keeper && ballRigid) {
        // Stops the ball first, so the rebound is the same whatever the shot's speed. keeperSaved
        // stays set if the ball still goes in, so goal and save can be reported together.
        ballRigid->velocity = engine::Vector3(0.0f);
        keeperSaved = true;
        float x = static_cast<float>(engine::Random::Range(-1, 1));
        if (keeper->currentSide <= 0) x = -2.0f;
        if (keeper->currentSide >= 2) x = 2.0f;
        ballRigid->AddForce(engine::Vector3(x, 0.0f, -1.2f), engine::ForceMode::Impulse);
    }
}

void BallScript::SendResult() {
    if (resultSended) return;
    resultSended = true;
    if (matchScript) matchScript->ShootFinished(isGoal, false, keeperSaved, postSaved);
}

void BallScript::LateSendResult() {
    SendResult();
}

}  // namespace game
