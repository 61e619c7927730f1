/*
 * Runs the keeper through one free kick, in the coordinates of his parent transform.
 * InitFreekicker readies the animator, FindBall places him, and FreekickShooted hands over the
 * aimed point and starts the chase. From then on FixedUpdate times the side step, the choice of
 * zone and the dive, while easing him toward targetPos, the field through which the other methods
 * steer him. A touch of the ball ends the chase through Save, and FinalizeMove plays the reaction
 * to the result.
 */
#include "game/freekick/FreekickKeeper.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/core/PenaltyKeeperRole.h"
#include "game/freekick/FreekickBall.h"
#include "game/freekick/FreekickDefenceAnimators.h"
#include "game/freekick/FreekickPlayManager.h"
#include "game/pitch/IKControl.h"

namespace game {

namespace {
// These must match the order in which FreekickDefenceAnimators adds its layers, as weights are set
// by index.
constexpr int kUpperBodyLayer = FreekickDefenceAnimators::kUpperBodyLayer;
constexpr int kLegsLayer = FreekickDefenceAnimators::kLegsLayer;
constexpr float kStopIkDelay = 0.05f;
constexpr float kBallColliderOffSeconds = 0.12f;
constexpr float kSadDelay = 1.0f;
constexpr float kHighSideSpeedBoost = 2.0f;
constexpr int kLastCentralZone = 4;
constexpr int kLastPlusSideZone = 18;

// The dive of each save zone. Aiming weights are shares of ikTopValue (left hand, head, right hand);
// the corner is cornerSaveLimitValue, the target the aimed point's x.
enum class DiveTo { Stay, Target, Corner };
struct Dive {
    int zone;
    bool aims;
    float left, head, right;
    bool upperBody;
    const char* trigger;
    DiveTo moveTo;
    bool faster;
};
// A zone without a row gets no dive. For zone 14 the left hand and head get 0.6 each with the
// default ikTopValue, the right hand gets 0, "leftdown" plays and he heads for
// cornerSaveLimitValue. A null trigger, as in zone 0, leaves the body in its current state.
constexpr Dive kDives[] = {
    {0, true, 1, 1, 1, false, nullptr, DiveTo::Stay, false},
    {1, true, 1, 1, 1, false, "jump", DiveTo::Stay, false},
    {2, true, 1, 1, 1, false, "middown", DiveTo::Stay, false},
    {10, true, 1, 1, 1, true, "leftup", DiveTo::Target, false},
    {11, true, 1, 1, 1, false, "jump", DiveTo::Target, true},
    {12, false, 0, 0, 0, false, "middown", DiveTo::Target, false},
    {13, true, 1, 1, 1, true, "leftup", DiveTo::Corner, false},
    {14, true, 1, 1, 0, false, "leftdown", DiveTo::Corner, false},
    {15, true, 1, 1, 1, true, "leftup", DiveTo::Corner, false},
    {20, true, 1, 1, 1, true, "rightup", DiveTo::Target, false},
    {21, true, 1, 1, 1, false, "jump", DiveTo::Target, true},
    {22, false, 0, 0, 0, false, "rightdown", DiveTo::Target, false},
    {23, true, 1, 1, 1, true, "rightup", DiveTo::Corner, false},
    {24, true, 0, 1, 1, false, "rightdown", DiveTo::Corner, false},
    {25, true, 1, 1, 1, true, "rightup", DiveTo::Corner, false},
};
}  // namespace

// The farthest x from mid-goal he goes for in a corner dive: a reach of 10 gives 0.75 + 2 - 0.75 =
// 2.0.
float FreekickKeeper::CornerSaveLimit(float reach) {
    return reach * 1.5f / 20.0f + 2.0f - 0.75f;
}

// A rate of approach rather than a plain speed, since FixedUpdate multiplies it by the distance
// left. Reflexes of 10 give 1.5 + 1 - 0.45 = 2.05.
float FreekickKeeper::MoveSpeed(float reflex) {
    return reflex * 3.0f / 20.0f + 1.0f - 0.45f;
}

// The default skills, with a limit of 2.0 and a speed of 2.05, rate 70 + 5 + 2.75 = 77.75.
float FreekickKeeper::Overall(float cornerLimit, float speed) {
    return 70.0f + 5.0f * (cornerLimit - 1.0f) + 5.0f * (speed - 1.5f);
}

float FreekickKeeper::StartX(float ballX, float ballZ, bool wall) {
    if (!wall) return 0.0f;
    // He covers the side the wall leaves open, a little wider for a long kick.
    const float x = ballZ <= kLongKickZ ? kLongKickX : kShortKickX;
    // Behind a wall, a ball at x 3, z -20 puts him at -2.0, and at z -10 at -1.5. A ball in the
    // middle counts as being on the plus side.
    return ballX > -0.1f ? -x : x;
}

void FreekickKeeper::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
    if (!ikControl) ikControl = GetComponent<IKControl>();
    if (!goalKeeperController) goalKeeperController = GetComponent<PenaltyKeeperRole>();
    DeriveSkills();
}

// A shot overwrites both values: FreekickShooted turns the limit into a target, and the zone and
// dive code changes the speed. Call this again before reusing the keeper for another shot.
void FreekickKeeper::DeriveSkills() {
    cornerSaveLimitValue = CornerSaveLimit(jumpingReach);
    moveSpeed = MoveSpeed(reflexes);
}

void FreekickKeeper::InitFreekicker() {
    if (!ikControl) ikControl = GetComponent<IKControl>();
    if (!animator) animator = GetComponent<engine::Animator>();
    keeperOveral = Overall(cornerSaveLimitValue, moveSpeed);
    // The penalty role is switched off while he defends a free kick.
    if (goalKeeperController) goalKeeperController->SetEnabled(false);
    if (animator) {
        if (freekickerController) animator->SetRuntimeAnimatorController(freekickerController);
        // FixedUpdate writes his position itself, so the clips must not move him as well.
        animator->applyRootMotion = false;
    }
}

// Without a parent the world itself serves as the frame.
engine::Vector3 FreekickKeeper::InFrame(const engine::Vector3& world) const {
    const engine::Transform* frame = transform().parent();
    return frame ? frame->InverseTransformPoint(world) : world;
}

engine::Vector3 FreekickKeeper::FramePosition() const {
    return InFrame(transform().position());
}

void FreekickKeeper::SetFramePosition(const engine::Vector3& position) {
    const engine::Transform* frame = transform().parent();
    transform().SetPosition(frame ? frame->TransformPoint(position) : position);
}

void FreekickKeeper::FindBall(engine::GameObject* obj, float shotpwer) {
    ballT = obj;
    shootPower = shotpwer;
    ball = obj ? obj->GetComponent<FreekickBall>() : nullptr;
    ballCollider = obj ? obj->GetComponent<engine::Collider>() : nullptr;
    const engine::Vector3 ballAt = obj ? InFrame(obj->transform().position()) : engine::Vector3(0.0f);
    const FreekickPlayManager* director = FreekickPlayManager::freekickPlayManager;
    // With no director he is placed as if there were no wall.
    const bool wall = director && director->isThereWall;
    SetFramePosition({StartX(ballAt.x, ballAt.z, wall), 0.0f, kGoalZ});
    if (ikControl) {
        ikControl->FindTarget(obj);
        // Before the shot only the head follows the ball; both hands stay with the animation.
        ikControl->ChangeWeights(true, 0.0f, 1.0f, 0.0f);
    }
    if (obj) {
        engine::Vector3 look = obj->transform().position();
        // Looking at a point on his own level turns him without tipping him over. The check below
        // skips the case where there is no direction to face.
        look.y = transform().position().y;
        if (look != transform().position()) transform().LookAt(look);
    }
    // Taken after he is placed, so the first steps of the chase have no distance to cover until a
    // side step or zone sets a new target.
    targetPos = FramePosition();
    ballFinded = true;
}

void FreekickKeeper::FreekickShooted(const engine::Vector3& sonNok) {
    ballGoingPos = InFrame(sonNok);
    shootFollow = true;
    reactionTimer = 0.0f;
    // From here the field holds the x of a corner dive, with its sign, and no longer a limit: with
    // a limit of 2.0 an aim at 3.1 becomes 2.0 and one at -1.7 stays -1.7. The limit must not be
    // negative on entry, because std::clamp needs its lower bound no higher than its upper.
    cornerSaveLimitValue = std::clamp(ballGoingPos.x, -cornerSaveLimitValue, cornerSaveLimitValue);
}

void FreekickKeeper::FixedUpdate() {
    if (!ballFinded || !ballT) return;
    const float step = engine::Time::fixedDeltaTime();
    const engine::Vector3 ballAt = InFrame(ballT->transform().position());
    engine::Vector3 self = FramePosition();
    if (shootFollow) {
        reactionTimer += step;
        // Happens once per kick. With the default 0.3 the zone follows about 0.45 seconds after
        // the shot, since kZoneDelay adds 0.15 for the step to shift him first.
        if (!isFirstReactionDone && reactionTimer > reactionTime) {
            if (ballGoingPos.x > self.x + kSideStepDistance) {
                SideStep(true);
            } else if (ballGoingPos.x < self.x - kSideStepDistance) {
                SideStep(false);
            }
            isFirstReactionDone = true;
            Invoke(&FreekickKeeper::FindBallGoingNumberAfterSideStep, kZoneDelay);
        }
        // Harder shots start the dive from farther out: a power of 20 sets it off when the ball is
        // 7.2 in front of him.
        if (!moveTrigDistance && self.z < ballAt.z + kDiveDistancePerPower * shootPower) {
            moveTrigDistance = true;
            // A fast or close shot can get here before the delayed call. The zone is then found
            // now, and the later call returns without changing it.
            FindBallGoingNumberAfterSideStep();
            MoveTrigStarted(ballGoingToNumber);
        }
        // Each step covers a share of what is left, so he starts fast and slows as he nears the
        // target.
        self += step * moveSpeed * (targetPos - self);
        SetFramePosition(self);
    }
    // Outside the chase block on purpose of order: the hands and head must also let go of a passed
    // ball once a save has ended the chase. It happens once.
    if (!isBehindKeeper && ballAt.z > self.z + kPassedMargin) {
        isBehindKeeper = true;
        Aim(false, 0.0f, 0.0f, 0.0f);
    }
}

void FreekickKeeper::SideStep(bool isLeft) {
    isOnSideStep = true;
    // The step plays on the legs layer; its state hook lets go of the layer when the step ends.
    if (animator) animator->SetLayerWeight(kLegsLayer, 1.0f);
    if (isLeft) {
        Trigger("leftstep");
        // Plus x is his left. Standing at -1.5 with the aim at 1.0, he is more than 1.5 short of
        // it, so his target becomes 0.5.
        targetPos.x += kSideStepLength;
    } else {
        Trigger("rightstep");
        targetPos.x -= kSideStepLength;
    }
}

void FreekickKeeper::FindBallGoingNumberAfterSideStep() {
    // The choice triggers animations and can change the speed, so it must run once although two
    // paths lead here.
    if (ballGoingNumberFinded) return;
    ballGoingToNumber = FindBallGoingNumber(ballGoingPos);
    ballGoingNumberFinded = true;
}

int FreekickKeeper::FindBallGoingNumber(const engine::Vector3& ballGoingPoint) {
    // Zones are relative to where he is now, so a side step already under way can turn a corner
    // ball into a nearer one. At x 0, an aim at x 1.0, y 1.0 is beyond 0.6 but not 1.4 and falls
    // in the middle row, giving zone 10.
    const float x = FramePosition().x;
    const int row = ballGoingPoint.y > isBallToUpFromThisValue
                        ? 0
                        : (ballGoingPoint.y < isBallToDownFromThisValue ? 2 : 1);
    // Rows high, middle, low.
    static constexpr int kPlusSide[] = {11, 10, 12};
    static constexpr int kPlusCorner[] = {13, 15, 14};
    static constexpr int kMinusSide[] = {21, 20, 22};
    static constexpr int kMinusCorner[] = {23, 25, 24};
    static constexpr int kCentral[] = {1, 0, 2};
    int zone = 0;
    if (ballGoingPoint.x > x + addValueForIsBallToCorner) {
        moreRight = ballGoingPoint.x > x + addValueForIsBallToMoreCorner;
        zone = moreRight ? kPlusCorner[row] : kPlusSide[row];
    } else if (ballGoingPoint.x < x - addValueForIsBallToCorner) {
        moreLeft = ballGoingPoint.x < x - addValueForIsBallToMoreCorner;
        zone = moreLeft ? kMinusCorner[row] : kMinusSide[row];
    } else {
        zone = kCentral[row];
        if (animator) animator->SetLayerWeight(kUpperBodyLayer, 1.0f);
        // For a central ball he shifts straight to its x at the fixed central speed, whatever his
        // reflexes.
        targetPos.x = ballGoingPoint.x;
        moveSpeed = kCentralMoveSpeed;
    }
    // The upper body save is triggered here, ahead of the dive. In zones 11 and 21 nothing in this
    // method or the dive table raises that layer's weight.
    if (zone == 10 || zone == 11) Trigger("midsaveM");
    if (zone == 20 || zone == 21 || zone == 0 || zone == 1) Trigger("midsave");
    if (zone == 2 && animator) animator->SetLayerWeight(kLegsLayer, 1.0f);
    engine::Log::Debug("Ball Going To Number :", zone);
    return zone;
}

void FreekickKeeper::MoveTrigStarted(int ballGoingN) {
    // After a sideways dive the happy reaction waits 1.0 instead of the default 0.5.
    if (ballGoingN > 3) lateFinalizeTimeAddValue = 1.0f;
    const auto dive = std::find_if(std::begin(kDives), std::end(kDives),
                                   [ballGoingN](const Dive& d) { return d.zone == ballGoingN; });
    if (dive == std::end(kDives)) return;
    if (dive->aims) {
        const float top = ikTopValue;
        Aim(true, top * dive->left, top * dive->head, top * dive->right);
    }
    if (dive->upperBody && animator) animator->SetLayerWeight(kUpperBodyLayer, 1.0f);
    if (dive->trigger) Trigger(dive->trigger);
    if (dive->moveTo == DiveTo::Target) targetPos.x = ballGoingPos.x;
    if (dive->moveTo == DiveTo::Corner) targetPos.x = cornerSaveLimitValue;
    // Added on top of the present speed: 2.05 becomes 4.05 for a high ball to the side.
    if (dive->faster) moveSpeed += kHighSideSpeedBoost;
}

void FreekickKeeper::OnCollisionEnter(const engine::Collision& collision) {
    // Only the first touch counts as a save; later contacts with the ball are ignored.
    if (shootSaved || !isActiveAndEnabled() || !collision.gameObject) return;
    // The search goes up through the parents, so a collider on a child of the ball is recognised
    // too.
    FreekickBall* hit = collision.gameObject->GetComponentInParent<FreekickBall>();
    if (!hit) return;
    ball = hit;
    Save();
}

void FreekickKeeper::Save() {
    // Zones 0 to 2 are central, 10 to 15 lie on the plus side and 20 to 25 on the minus side. The
    // second flag is therefore also true for a central save: zone 2 reports false and true, zone
    // 14 true and true, zone 24 true and false. A touch before the zone is chosen still has number
    // 0 and counts as central.
    isSavedFromMiddle = ballGoingToNumber <= kLastCentralZone;
    isSavedFromRight = ballGoingToNumber <= kLastPlusSideZone;
    shootSaved = true;
    if (ball) ball->KeeperCollisionDetection(!isSavedFromMiddle, isSavedFromRight);
    if (ballCollider) {
        // The parry must not stick: the ball passes free of his body for a moment.
        ballCollider->SetEnabled(false);
        Invoke(&FreekickKeeper::EnableBallCollider, kBallColliderOffSeconds);
    }
    // Stops the easing at the touch, while the arms let go a moment later in StopIK.
    shootFollow = false;
    Invoke(&FreekickKeeper::StopIK, kStopIkDelay);
}

void FreekickKeeper::EnableBallCollider() {
    if (ballCollider) ballCollider->SetEnabled(true);
}

void FreekickKeeper::StopIK() {
    Aim(false, 0.0f, 0.0f, 0.0f);
    if (animator) animator->SetLayerWeight(kUpperBodyLayer, 0.0f);
    Trigger("exit");
    targetPos = FramePosition();
}

// Clears the step flag whatever the weight given; FinalizeMove reads that flag to time the sad
// reaction.
void FreekickKeeper::SetLegsLayerWeight(float val) {
    if (animator) animator->SetLayerWeight(kLegsLayer, val);
    isOnSideStep = false;
}

void FreekickKeeper::FinalizeMove(bool isGol) {
    if (ball) ball->finalized = true;
    if (!isGol) {
        // The delay is read now, so the dive must already have set it by the time the result is
        // known.
        Invoke(&FreekickKeeper::LateFinalizeHappyAnims, lateFinalizeTimeAddValue);
    } else if (isOnSideStep) {
        // A goal during a side step brings the reaction at once, without the usual second of
        // waiting.
        LateFinalizeSadAnims();
    } else {
        Invoke(&FreekickKeeper::LateFinalizeSadAnims, kSadDelay);
    }
}

void FreekickKeeper::LateFinalizeHappyAnims() {
    ReleaseLayers();
    // The digit must be one the controller has a trigger for, 0 or 1 here. The temporary string
    // lives until the end of this statement, so the pointer is good only during the call.
    Trigger(
        ("happy" + std::to_string(engine::Random::Range(0, FreekickDefenceAnimators::kKeeperHappyVariants)))
            .c_str());
}

void FreekickKeeper::LateFinalizeSadAnims() {
    ReleaseLayers();
    Trigger(("sad" + std::to_string(engine::Random::Range(0, FreekickDefenceAnimators::kKeeperSadVariants)))
                .c_str());
}

void FreekickKeeper::ReleaseLayers() {
    // The reaction is a whole-body one: no save pose or step left over on the upper body or legs.
    if (!animator) return;
    animator->SetLayerWeight(kUpperBodyLayer, 0.0f);
    animator->SetLayerWeight(kLegsLayer, 0.0f);
}

void FreekickKeeper::Trigger(const char* name) {
    if (animator) animator->SetTrigger(name);
}

void FreekickKeeper::Aim(bool active, float left, float head, float right) {
    if (ikControl) ikControl->ChangeWeights(active, left, head, right);
}

}  // namespace game
