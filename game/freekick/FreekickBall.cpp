#include "game/freekick/FreekickBall.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Events.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Vibration.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameManager.h"
#include "game/freekick/FreekickKeeper.h"
#include "game/freekick/FreekickPlayManager.h"
#include "game/freekick/HUDFreekick.h"
#include "game/freekick/WallMan.h"
#include "game/pitch/GoalPostCont.h"
#include "game/pitch/Speeker.h"
#include "game/pitch/TribunSound.h"
#include "game/pitch/Triggerer.h"

// Tuning. The ball gets one waypoint nearer each physics step once the steering gain is above about
// 0.55 / step (the waypoints lie 0.35 to 0.55 m apart), so its speed is the waypoint spacing per step:
// 17 to 27 m/s, a 25 m kick arriving in about 1.2 s and a 17 m one in 0.8 s. debugShootPower 35 gives
// 0.7 of the remaining gap per step, fast enough for the widest spacing and still short of overshoot.
// The release impulse covers about 3.5 spacings to the last waypoint; 5.2 N s at 0.43 kg keeps the
// speed the ball had. A rebound from a post (about 23 m back toward the kicker) at 0.08 adds 4 m/s,
// a central parry at 0.15 sends the ball back at about 7 m/s.

namespace game {

namespace {
constexpr float kKickSpin = 90.0f;
constexpr float kStoppedSpin = 10.0f;
constexpr float kReleaseReport = 0.25f;
constexpr float kWallReport = 0.1f;
constexpr float kCornerSaveReport = 0.25f;
constexpr float kCentralSaveReport = 0.01f;
constexpr float kTutoReleaseDelay = 1.0f;
constexpr float kTutoSaveDelay = 0.25f;
constexpr float kCornerPush = 2.0f;
const engine::Vector3 kWallBounce{0.0f, 0.0f, -1.0f};
constexpr int kLessonCount = 3;
}  // namespace

void FreekickBall::Awake() {
    if (!rigid) rigid = GetComponent<engine::Rigidbody>();
    if (!meshRenderer) meshRenderer = GetComponentInChildren<engine::MeshRenderer>();
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
}

engine::Vector3 FreekickBall::FramePosition() const {
    const engine::Transform* frame = transform().parent();
    return frame ? frame->InverseTransformPoint(transform().position()) : transform().position();
}

void FreekickBall::SetFramePosition(const engine::Vector3& position) {
    const engine::Transform* frame = transform().parent();
    transform().SetPosition(frame ? frame->TransformPoint(position) : position);
}

void FreekickBall::ShootForce(const std::vector<engine::Vector3>& points) {
    if (audioSource) audioSource->Play();
    wayPoints = points;
    carried = engine::Vector3(0.0f);
    currentPoint = 1;
    shooted = true;
    freekickShooted = true;
    turningValue = kKickSpin;
    turning = true;
    if (rigid) {
        rigid->isKinematic = false;
        rigid->useGravity = false;
    }
    if (wayPoints.size() < 2) {
        // Nothing to follow: the ball goes straight for the one point it was given.
        engine::Log::Warning("free-kick ball shot with ", wayPoints.size(), " waypoints");
        if (wayPoints.empty()) wayPoints.push_back(transform().position());
        Release();
        return;
    }
    nextPosTarget = wayPoints[1];
}

void FreekickBall::FixedUpdate() {
    const float step = engine::Time::fixedDeltaTime();
    Spin(step);
    if (shooted && rigid) Steer();
    engine::Vector3 at = FramePosition();
    if (at.y < kFloorY) {
        at.y = kFloorLiftY;
        SetFramePosition(at);
        // Lifted, it must not keep the fall it gathered, or the next step sinks it again.
        if (rigid && rigid->velocity.y < 0.0f) rigid->velocity.y = 0.0f;
    }
}

void FreekickBall::Spin(float step) {
    if (!turning) return;
    const float v = turningValue;
    transform().SetLocalRotation(transform().localRotation() *
                                 engine::Quaternion(glm::radians(engine::Vector3(v, v * 0.5f, v * 0.25f))));
    if (stopTurning) turningValue -= step * turningValue;
}

void FreekickBall::Steer() {
    const engine::Vector3 position = transform().position();
    // The physics step moves the ball by step x velocity: the fixed share of the gap to the target,
    // plus what the impulses gave it. Collisions while steered are not kept; the path wins.
    if (nextPosTarget.z < position.z + kPassMargin) {
        if (currentPoint + kReleaseBeforeEnd < static_cast<int>(wayPoints.size())) {
            ++currentPoint;
        } else {
            Release();
            return;
        }
    }
    nextPosTarget = wayPoints[static_cast<size_t>(currentPoint)];
    rigid->velocity = carried + debugShootPower * (nextPosTarget - position);
}

void FreekickBall::Release() {
    const engine::Vector3 position = transform().position();
    tempLastForceDirection = wayPoints.back() - position;
    StopBall(kReleaseReport);
    Push(tempLastForceDirection * lastForceMultipler);
    if (tutoBall) Invoke(&FreekickBall::TutoResult, kTutoReleaseDelay);
}

engine::Vector3 FreekickBall::KickOffPoint() const {
    return wayPoints.size() > 1 ? wayPoints[1] : transform().position();
}

void FreekickBall::Push(const engine::Vector3& impulse) {
    if (!rigid) return;
    if (shooted && rigid->mass > 0.0f) {
        carried += impulse / rigid->mass;
    } else {
        rigid->AddForce(impulse, engine::ForceMode::Impulse);
    }
}

void FreekickBall::StopBall(float finalizeTime) {
    if (!speekerTalked && !tutoBall) {
        speekerTalked = true;
        if (Speeker::speeker) {
            if (keeperSaved) {
                Speeker::speeker->FreekickKeeperSaveSpeak();
            } else {
                Speeker::speeker->FreekickMissesSpeak();
            }
        }
        if (TribunSound::tribunSound) {
            TribunSound::tribunSound->TribunSoundsFreekick(false);
            TribunSound::tribunSound->Moment(keeperSaved ? CrowdMood::Moment::Save : CrowdMood::Moment::Miss);
        }
    }
    if (shooted && rigid) rigid->velocity = carried;
    shooted = false;
    carried = engine::Vector3(0.0f);
    if (rigid) rigid->useGravity = true;
    stopTurning = true;
    turningValue = kStoppedSpin;
    Invoke(&FreekickBall::LateFinalizeForIsGoal, finalizeTime);
}

void FreekickBall::LateFinalizeForIsGoal() {
    if (freekickFinalized) return;
    freekickFinalized = true;
    if (FreekickPlayManager::freekickPlayManager)
        FreekickPlayManager::freekickPlayManager->FinalizeFreekick(isGoal);
}

void FreekickBall::OnTriggerEnter(engine::Collider* other) {
    if (!other || Triggerer::NumberOn(&other->gameObject()) != Triggerer::kGoalVolume) return;
    // Once the kick was reported, here or by the director, a late roll over the line changes nothing.
    if (!freekickShooted || isGoal || finalized || freekickFinalized) return;
    OnGoal();
}

void FreekickBall::OnGoal() {
    isGoal = true;
    freekickFinalized = true;
    if (ballCapsuleForWebsP) {
        ballCapsulO = engine::Instantiate(ballCapsuleForWebsP, &transform());
        if (GoalPostCont::Instance && ballCapsulO) {
            GoalPostCont::Instance->FindBallCollider(
                ballCapsulO->GetComponentInChildren<engine::CapsuleCollider>());
        }
    }
    if (freekickKeeper) freekickKeeper->shootFollow = false;
    if (FreekickPlayManager::freekickPlayManager)
        FreekickPlayManager::freekickPlayManager->FinalizeFreekick(true);
    if (GameManager::manager) GameManager::manager->isPlayResultGoal = true;
    engine::Vibration::Vibrate();
    if (!tutoBall) {
        if (Speeker::speeker) Speeker::speeker->FreekickGoalSpeak();
        if (TribunSound::tribunSound) TribunSound::tribunSound->TribunSoundsFreekick(true);
    }
}

void FreekickBall::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject || !freekickShooted) return;
    if (Triggerer::NumberOn(collision.gameObject) == Triggerer::kGoalFrame) {
        if (!isGoal) OnFrameHit();
        return;
    }
    if (shooted && collision.gameObject->GetComponentInParent<WallMan>()) OnWallHit();
}

void FreekickBall::OnFrameHit() {
    if (freekickKeeper) freekickKeeper->shootFollow = false;
    if (GoalPostCont::Instance) GoalPostCont::Instance->PostSound();
    engine::Vibration::Vibrate();
    const engine::Vector3 scatter{engine::Random::Range(4.0f, 5.0f), engine::Random::Range(2.0f, 3.0f),
                                  engine::Random::Range(1.1f, 2.1f)};
    tempLastForceDirection = (KickOffPoint() + scatter) - transform().position();
    Push(tempLastForceDirection * backFromPostForce);
}

void FreekickBall::OnWallHit() {
    StopBall(kWallReport);
    turningValue = 0.0f;
    if (freekickKeeper) freekickKeeper->StopIK();
    Push(kWallBounce);
}

void FreekickBall::KeeperCollisionDetection(bool saveFromCorner, bool saveFromRight) {
    if (keeperSaved) return;
    keeperSaved = true;
    if (tutoBall) Invoke(&FreekickBall::TutoResult, kTutoSaveDelay);
    if (saveFromCorner) {
        StopBall(kCornerSaveReport);
        Push(engine::Vector3(saveFromRight ? kCornerPush : -kCornerPush, 0.0f, 0.0f));
        return;
    }
    const engine::Vector3 scatter{engine::Random::Range(-5.0f, 5.0f), engine::Random::Range(-3.0f, 3.0f),
                                  -0.5f};
    tempLastForceDirection = (KickOffPoint() + scatter) - transform().position();
    StopBall(kCentralSaveReport);
    Push(tempLastForceDirection * backFromKeeperForce);
}

void FreekickBall::TutoResult() {
    // The release and a save may both ask; one lesson ends once.
    if (tutoResultDone) return;
    tutoResultDone = true;
    CancelInvoke(&FreekickBall::TutoResult);
    GameManager* manager = GameManager::manager;
    if (!manager) return;
    engine::Events::Emit({{"event", "lesson"},
                          {"scene", "tutoFreekick"},
                          {"num", manager->tutoNum},
                          {"result", targetHited ? "hit" : "miss"}});
    if (targetHited) {
        const int lesson = manager->tutoNum;
        manager->tutoNum = lesson + 1;
        if (lesson >= kLessonCount) {
            manager->tutoDone = true;
            manager->DestroyTrainingMusic();
            manager->Save();
            manager->LoadSceneWithName("MainMenu");
            return;
        }
    }
    FreekickPlayManager* director = FreekickPlayManager::freekickPlayManager;
    if (!targetHited && director && director->hUDFreekick) {
        director->hUDFreekick->LessonMissed();
        return;
    }
    manager->LoadTutoScene();
}

void FreekickBall::DisableBallMesh() {
    if (!isGoal && meshRenderer) meshRenderer->SetEnabled(false);
}

}  // namespace game
