#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "game/core/PitchGeometry.h"

namespace engine {
class AudioSource;
class MeshRenderer;
class Rigidbody;
}  // namespace engine

namespace game {

class FreekickKeeper;

// The free-kick ball. During the shot it is steered along the waypoints sampled from the drawn
// curve, lets go three points before the end with one impulse toward the last point, and decides
// the outcome: the goal volume scores, anything else reports a miss shortly after the steering
// ends. Positions are in the free-kick frame (the ball's parent): goal line near z 5, +z toward goal.
class FreekickBall : public engine::Component {
public:
    static constexpr float kRadius = PitchGeometry::kBallRadius;
    static constexpr float kMass = 0.43f;
    static constexpr float kDrag = 0.05f;
    static constexpr float kFloorY = 0.14f;
    static constexpr float kFloorLiftY = 0.15f;
    static constexpr float kPassMargin = 0.5f;  // a waypoint counts as passed within this much z
    static constexpr int kReleaseBeforeEnd = 3;

    engine::Template ballCapsuleForWebsP;
    int currentPoint = 0;
    float turningValue = 0.0f;
    bool shooted = false;
    bool isGoal = false;
    bool turning = false;
    bool stopTurning = false;
    bool freekickFinalized = false;
    bool freekickShooted = false;
    engine::Vector3 tempLastForceDirection{0.0f};
    std::vector<engine::Vector3> wayPoints;
    engine::Vector3 nextPosTarget{0.0f};
    engine::Ref<engine::GameObject> ballCapsulO;
    engine::Ref<engine::Rigidbody> rigid;
    engine::Ref<FreekickKeeper> freekickKeeper;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Ref<engine::AudioSource> audioSource;
    bool finalized = false;
    bool keeperSaved = false;
    // Designer values: see the tuning notes in FreekickBall.cpp.
    float debugShootPower = 35.0f;
    float lastForceMultipler = 5.2f;
    float backFromKeeperForce = 0.15f;
    float backFromPostForce = 0.08f;
    bool speekerTalked = false;
    bool tutoBall = false;
    bool targetHited = false;

    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    // Starts the flight along `points`: the director's waypoints in world space, from the one nearest
    // the spot to the aimed point on the goal plane.
    void ShootForce(const std::vector<engine::Vector3>& points);
    // The keeper's body met the ball: pushed wide from a corner save, bounced back from a central one.
    void KeeperCollisionDetection(bool saveFromCorner, bool saveFromRight);
    // Ends the steering; the result is reported after finalizeTime seconds.
    void StopBall(float finalizeTime);
    void LateFinalizeForIsGoal();
    // The lesson's result: next lesson after a hit, the same after a miss, the menu after the last.
    void TutoResult();
    // Hides the ball unless it went in.
    void DisableBallMesh();

    // The ball's position in the free-kick frame.
    engine::Vector3 FramePosition() const;

private:
    void SetFramePosition(const engine::Vector3& position);
    void Spin(float step);
    void Steer();
    // An impulse; while steered it joins the velocity the steering carries along.
    void Push(const engine::Vector3& impulse);
    // Rebounds aim back at the start of the path, near the kicker.
    engine::Vector3 KickOffPoint() const;
    void Release();
    void OnGoal();
    void OnFrameHit();
    void OnWallHit();

    engine::Vector3 carried{0.0f};  // velocity from impulses, kept under the steering
    bool tutoResultDone = false;
};

}  // namespace game
