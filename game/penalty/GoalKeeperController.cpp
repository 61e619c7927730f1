/*
 * Places the goalkeeper, plays his reaction to a kick and blends his arms and head toward the
 * ball. A kick runs from FindBall and GoCenterPosition, through the dive side and ball zone being
 * set, to GkFlySave, which picks the animation. GkFlySave only stores the arm weights; FixedUpdate
 * applies them once the ball is near. ShootFinalization then plays his joy or sorrow, once until
 * GoCenterPosition rearms it. Positions are local to the parent transform.
 */
#include "game/penalty/GoalKeeperController.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Events.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/ShooterController.h"
#include "game/penalty/BallScript.h"
#include "game/penalty/MatchScript.h"
#include "game/pitch/IKControl.h"

namespace game {

// Fills only the references still empty, so ones already set are kept.
void GoalKeeperController::Awake() {
    if (!anim) anim = GetComponent<engine::Animator>();
    if (!ikControl) ikControl = GetComponent<IKControl>();
    if (!keeperShooterController) keeperShooterController = GetComponent<ShooterController>();
}

void GoalKeeperController::PlaceAt(const engine::Vector3& position, const engine::Vector3& eulerDegrees) {
    transform().SetLocalPosition(position);
    transform().SetLocalEulerAngles(eulerDegrees);
}

// The match script is borrowed for side selection and for the object he looks at once the ball is
// past him. His mesh is shown from here on.
void GoalKeeperController::FindMatchScript(MatchScript* ms) {
    matchScript = ms;
    if (mesh) mesh->SetActive(true);
}

void GoalKeeperController::FindBall(engine::GameObject* obj) {
    if (ikControl) ikControl->FindTarget(obj);
    ballT = obj;
    // Both flags are one-shot latches for FixedUpdate. Clearing them lets the arm reach and the
    // head turn happen again for the new ball.
    isBehindKeeper = false;
    moveTrigDistance = false;
}

void GoalKeeperController::GoWaitPosition() {
    PlaceAt({kWaitX, 0.0f, kWaitZ}, transform().localEulerAngles());
    // Following must stop here, or FixedUpdate would keep pulling his x toward the ball and away
    // from the waiting spot.
    shootFollow = false;
    ArmsWeight(0, 0, 0);
}

void GoalKeeperController::IdleInTheGoalPost() {
    PlaceAt(gkCenter, gkCenterRot);
    if (anim) anim->SetTrigger("idle");
}

void GoalKeeperController::GoCenterPosition(bool /*isPlayerte1*/, bool whichTeam) {
    PlaceAt(gkCenter, gkCenterRot);
    if (anim) anim->SetTrigger("ready");
    if (matchScript) matchScript->GkSideSelect(1);
    // Rearms ShootFinalization, which ignores calls while this is true.
    shootFinalized = false;
    LookForward();
    // The player kicks, so the computer keeps goal and picks its side now.
    if (whichTeam) currentSide = engine::Random::Range(0, 3);
}

// Head at full weight and both hands at zero: he watches the target without reaching for it.
void GoalKeeperController::LookForward() {
    if (ikControl) ikControl->ChangeWeights(true, 0.0f, 1.0f, 0.0f);
}

void GoalKeeperController::ArmsWeight(int leftW, int head, int rightW) {
    if (ikControl) {
        ikControl->ChangeWeights(true, static_cast<float>(leftW), static_cast<float>(head),
                                 static_cast<float>(rightW));
    }
}

void GoalKeeperController::Trigger(const char* name) {
    if (anim) anim->SetTrigger(name);
}

// Chooses the reaction from currentSide and ballGoing, so both must be set before the call. Side 0
// or below can meet zones 1 to 4, side 1 zones 5, 6 and 11 to 17, and other sides zones 7 to 10.
// Any other pairing is a miss, with all weights at zero. For example, side 0 with zone 2 fires "2"
// with both arms reaching, while side 0 with zone 9 fires "4" with none.
void GoalKeeperController::GkFlySave() {
    // Sent ahead of the zone check, so a kick with zone 0 is reported too.
    engine::Events::Emit({{"event", "keeper"}, {"side", currentSide}, {"ball_going", ballGoing}});
    if (ballGoing == 0) {
        LookForward();
        return;
    }
    if (currentSide <= 0) {
        switch (ballGoing) {
            case 1:
                Trigger("1");
                Prepare(1, 1, 0);
                break;
            case 2:
                Trigger("2");
                Prepare(1, 1, 1);
                break;
            case 3:
                // The side step comes first, at 0.4 s, and the jump follows 0.1 s later, although
                // they are queued the other way round.
                Invoke(&GoalKeeperController::JumpLate, 0.5f);
                Invoke(&GoalKeeperController::SideStepRLate, 0.4f);
                Prepare(0, 1, 1);
                break;
            case 4:
                Trigger("4");
                Prepare(1, 1, 1);
                break;
            default:
                // The ball went elsewhere: he still dives to his chosen side, but his arms do not
                // reach.
                Prepare(0, 0, 0);
                Trigger("4");
                break;
        }
    } else if (currentSide == 1) {
        // In the middle he can shuffle sideways with the ball. FixedUpdate needs both the target
        // and the flag to move him.
        targetPos = ballT;
        shootFollow = true;
        switch (ballGoing) {
            case 5:
            case 13:
                Prepare(1, 1, 1);
                Trigger("midsave");
                break;
            case 6:
                Prepare(1, 1, 1);
                Trigger("8");
                break;
            case 11:
                Invoke(&GoalKeeperController::JumpLate, 0.25f);
                Prepare(1, 1, 1);
                break;
            case 12:
                Invoke(&GoalKeeperController::JumpLate, 0.25f);
                Prepare(1, 1, 1);
                Trigger("midsaveM");
                break;
            case 14:
                Prepare(1, 1, 1);
                Trigger("midsaveM");
                break;
            case 15:
                Prepare(0, 1, 1);
                Trigger("4");
                break;
            case 16:
                Prepare(1, 1, 0);
                Trigger("8");
                Trigger("8");
                break;
            case 17:
                Invoke(&GoalKeeperController::JumpLate, 0.25f);
                Prepare(1, 1, 1);
                Trigger("midsave");
                break;
            default:
                // A zone he cannot cover from the middle: he stops following and shows a late miss
                // instead.
                shootFollow = false;
                Prepare(0, 0, 0);
                Invoke(&GoalKeeperController::LateMidMiss, 0.4f);
                break;
        }
    } else {
        switch (ballGoing) {
            case 7:
                // Mirror of zone 3: side step at 0.4 s, jump at 0.5 s, with the left hand reaching
                // instead of the right.
                Invoke(&GoalKeeperController::JumpLate, 0.5f);
                Invoke(&GoalKeeperController::SideStepLLate, 0.4f);
                Prepare(1, 1, 0);
                break;
            case 8:
                Trigger("8");
                Prepare(1, 1, 1);
                break;
            case 9:
                Trigger("9");
                Prepare(0, 1, 1);
                break;
            case 10:
                Trigger("10");
                Prepare(1, 1, 1);
                break;
            default:
                Prepare(0, 0, 0);
                Trigger("8");
                break;
        }
    }
}

void GoalKeeperController::LateMidMiss() {
    // Reads ballGoing when the delay ends, not when it was queued. From the middle, zones 1 to 4
    // give "missR" and 7 to 10 give "missL".
    Trigger(ballGoing < 6 ? "missR" : "missL");
}
void GoalKeeperController::SideStepLLate() {
    Trigger("ssl");
}
void GoalKeeperController::SideStepRLate() {
    Trigger("ssr");
}
void GoalKeeperController::JumpLate() {
    Trigger("jump");
}
void GoalKeeperController::CrouchLate() {
    Trigger("crouch");
}

// Works in the parent's frame, the one localPosition uses, by converting the ball's world position
// first. Without a ball nothing here runs.
void GoalKeeperController::FixedUpdate() {
    if (!ballT) return;
    const engine::Transform* frame = transform().parent();
    auto inFrame = [frame](const engine::Vector3& world) {
        return frame ? frame->InverseTransformPoint(world) : world;
    };
    const engine::Vector3 ball = inFrame(ballT->transform().position());
    engine::Vector3 self = transform().localPosition();
    // The weights stored by Prepare take hold once per ball, when it comes past z = -1, so his
    // arms do not lift as soon as the kick is taken.
    if (!moveTrigDistance && ball.z > -1.0f) {
        moveTrigDistance = true;
        ArmsWeight(preArmsWeightNum[0], preArmsWeightNum[1], preArmsWeightNum[2]);
    }
    // With the keeper at z 4.9 this trips once the ball is beyond 5.15. The 0.25 margin keeps a
    // ball level with him from counting as past.
    if (!isBehindKeeper && ball.z > self.z + 0.25f) {
        // He turns his head toward the net behind him.
        isBehindKeeper = true;
        if (ikControl) {
            ikControl->FindTarget(matchScript ? matchScript->gkLookForO.Get() : nullptr);
            ikControl->ChangeWeights(true, 0.0f, 1.0f, 0.0f);
        }
    }
    if (shootFollow && targetPos) {
        // Closes a share of the sideways gap each step, so he eases in rather than jumps. With a
        // 0.02 s step and a gap of 1, he moves 0.04.
        self.x +=
            engine::Time::fixedDeltaTime() * (inFrame(targetPos->transform().position()).x - self.x) * 2.0f;
        transform().SetLocalPosition(self);
    }
}

void GoalKeeperController::OnCollisionEnter(const engine::Collision& collision) {
    // Contacts with anything but the ball, such as the ground or a post, must not end the save.
    if (!collision.gameObject || !collision.gameObject->GetComponentInParent<BallScript>()) return;
    LookForward();
    shootFollow = false;
    // With himself as the target the sideways gap is zero, so he would stay put even if following
    // were on.
    targetPos = &gameObject();
}

// Arms are released and "idle" is fired before layer 1 is raised to full weight for the closing
// clip. A goal with digit 2 fires "Sad2"; a kick kept out fires "Happy2". GKExitSkill lowers the
// layer again near the clip's end.
void GoalKeeperController::ShootFinalization(bool isGoal) {
    if (shootFinalized) return;
    ArmsWeight(0, 0, 0);
    if (anim) anim->SetTrigger("idle");
    SetFinalizationWeight(1);
    const int digit = engine::Random::Range(0, 3);
    if (anim) anim->SetTrigger((isGoal ? "Sad" : "Happy") + std::to_string(digit));
    shootFinalized = true;
}

void GoalKeeperController::SetFinalizationWeight(int weight) {
    // An animator with a single layer has no closing layer to weight, so the call is skipped.
    if (anim && anim->layerCount() > 1) anim->SetLayerWeight(1, static_cast<float>(weight));
}

void GoalKeeperController::ActivateShooterMode() {
    // Looked up again so the switch also works on a keeper whose Awake has not yet run.
    if (!anim) anim = GetComponent<engine::Animator>();
    if (!ikControl) ikControl = GetComponent<IKControl>();
    if (rFoot) rFoot->SetEnabled(false);
    if (lFoot) lFoot->SetEnabled(false);
    if (keeperShooterController) keeperShooterController->SetEnabled(true);
    if (ikControl) ikControl->SetEnabled(false);
    engine::Vector3 euler = transform().localEulerAngles();
    // He stands turned 180 degrees to face the taker; as a taker himself he must face the goal.
    euler.y = 0.0f;
    transform().SetLocalEulerAngles(euler);
    if (anim && shooterAnimatorController) {
        anim->SetRuntimeAnimatorController(shooterAnimatorController);
        // A taker kicks on the spot; only the keeper's dives travel.
        anim->applyRootMotion = false;
    }
    // Turns off this component alone; the object stays active for its ShooterController.
    SetEnabled(false);
}

void GoalKeeperController::HandOver(float handRadius) {
    SetEnabled(false);
    // A hand without a collider is skipped, so either one may be unset.
    for (const engine::Ref<engine::SphereCollider>& hand : {leftHand, rightHand}) {
        if (hand) hand->radius = handRadius;
    }
}

}  // namespace game
