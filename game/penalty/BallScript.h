#pragma once

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "game/core/KickedBall.h"
#include "game/core/PitchGeometry.h"

namespace engine {
class AudioSource;
class Rigidbody;
}  // namespace engine

namespace game {

class GoalKeeperController;
class GoalPostCont;
class MatchScript;

// The penalty ball. Turns the taker's aim and power into one kick with the taker's personal error,
// tells the keeper which zone it is heading for, then watches itself and reports the outcome once.
// Positions are read in the penalty mode's frame (the ball's parent; see PitchGeometry).
class BallScript : public KickedBall {
public:
    static constexpr float kRadius = PitchGeometry::kBallRadius;
    static constexpr float kMass = 0.51f;
    static constexpr float kDrag = 0.1f;
    static constexpr float kPastKeeperAreaZ = -2.5f;
    static constexpr float kWideX = 3.2f;
    static constexpr float kHighY = 2.6f;
    // The kick, per unit of aim and power, in the ball's own axes: impulse = value x aim x step.
    static constexpr float kSideImpulse = 50.0f;
    static constexpr float kHeightImpulse = 90.0f;
    static constexpr float kForwardImpulse = 80.0f;

    engine::Template ballCapsuleForWebsP;
    engine::Ref<engine::Rigidbody> ballRigid;
    engine::Ref<engine::AudioSource> audioS;
    engine::Ref<MatchScript> matchScript;
    engine::Ref<GoalKeeperController> gk;
    engine::Ref<GoalPostCont> goalPostCont;
    float currentPower = 0.0f;
    float currentDir = 0.0f;
    float currentHeight = 0.0f;
    bool isGoal = false;
    bool shooted = false;
    bool goalResultSended = false;
    bool keeperSaved = false;
    bool postSaved = false;
    bool ballSendedToKepeer = false;
    bool gkLooked = false;
    bool resultSended = false;
    int goingSide = 0;
    engine::Ref<engine::GameObject> ballCapsulT;
    float shooterPwr = 0.0f;
    float dirPlusValue = 0.0f;
    float heiPlusValue = 0.0f;
    // Where the ball crossed the goal line (x, y), for the outcome's record.
    bool crossedGoalLine = false;
    engine::Vector2 crossPoint{0.0f};

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    void FindGk(GoalKeeperController* gks, float shooterPower);
    void Shoot(float power, float xDir, float yDir) override;
    void AddForce() override;
    // The one impulse and the spin of a kick at foot contact (the training ball's).
    static void Kick(engine::Rigidbody& rigid, float dir, float height, float power);
    // The penalty's kick: forward as Kick, across and up so that the ball's centre crosses the goal
    // line at the aim's point of the frame (AimFrame).
    void KickAtFrame();
    // The launch speeds, forward given, that carry a ball from `from` to cross the goal line at
    // `crossAt`, stepped as the physics steps it (gravity, then drag, then the move).
    static engine::Vector3 LaunchVelocity(const engine::Vector3& from, const engine::Vector2& crossAt,
                                          float forwardSpeed, float drag);
    void WillBallGo();
    void SendResult();
    void LateSendResult();
    void BallSendedToKeeper();

    // One error of a taker with skill/20 = shooterPower01: 1 - U(shooterPower01, 1), signed by a coin.
    static float DrawError(float shooterPower01);
    // The player's height aim: low aims are lifted by 0.5; a power above 8 lifts it further.
    static float PlayerAimHeight(float power, float yDir);
    // The goal zone (1 to 17) of a sideways aim d and a height h, or 0 off target.
    static int Zone(float d, float h);
    // The ball's position in the penalty mode's frame.
    engine::Vector3 FramePosition() const;

private:
    bool PlayerKicks() const;
    engine::Vector3 lastFramePosition{0.0f};
};

}  // namespace game
