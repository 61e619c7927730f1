#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class Collider;
class RuntimeAnimatorController;
}  // namespace engine

namespace game {

class FreekickBall;
class PenaltyKeeperRole;
class IKControl;

// The keeper in a free kick. He never sees the ball's path, only the aimed point on the goal
// plane: a side step after his reaction time, a save zone soon after, the dive once the ball is
// close. Whether he saves is up to his body meeting the ball. Positions are in the free-kick frame.
class FreekickKeeper : public engine::Component {
public:
    static constexpr float kGoalZ = 3.8f;
    static constexpr float kSideStepDistance = 1.5f;  // the aim must be farther than this for a step
    static constexpr float kSideStepLength = 2.0f;
    static constexpr float kDiveDistancePerPower = 0.36f;
    static constexpr float kZoneDelay = 0.15f;
    static constexpr float kPassedMargin = 0.25f;
    static constexpr float kCentralMoveSpeed = 5.0f;
    static constexpr float kShortKickX = 1.5f;
    static constexpr float kLongKickX = 2.0f;
    static constexpr float kLongKickZ = -15.0f;  // a ball at this z or farther is a long kick

    float jumpingReach = 10.0f;
    float reflexes = 10.0f;
    float cornerSaveLimitValue = 0.0f;
    float moveSpeed = 0.0f;
    float keeperOveral = 0.0f;
    int ballGoingToNumber = 0;
    float reactionTimer = 0.0f;
    float shootPower = 0.0f;
    bool shootFollow = false;
    bool moreLeft = false;
    bool moreRight = false;
    bool moveTrigDistance = false;
    bool isFirstReactionDone = false;
    bool isBehindKeeper = false;
    bool shootSaved = false;
    bool isSavedFromMiddle = false;
    bool isSavedFromRight = false;
    engine::Vector3 targetPos{0.0f};
    engine::Ref<engine::GameObject> ballT;
    engine::Vector3 ballGoingPos{0.0f};
    engine::Ref<engine::Animator> animator;
    engine::Ref<IKControl> ikControl;
    engine::Ref<engine::Collider> ballCollider;
    // Designer values. The wall hides the strike, so he reads the shot late; beyond a step and a
    // half he goes for the corner his reach allows; the hands only lean toward the ball, so a save
    // is where the dive itself gets to.
    float reactionTime = 0.3f;
    float addValueForIsBallToCorner = 0.6f;
    float addValueForIsBallToMoreCorner = 1.4f;
    float isBallToUpFromThisValue = 1.5f;
    float isBallToDownFromThisValue = 0.6f;
    float ikTopValue = 0.6f;
    float lateFinalizeTimeAddValue = 0.5f;
    bool isOnSideStep = false;
    bool ballGoingNumberFinded = false;
    std::shared_ptr<engine::RuntimeAnimatorController> freekickerController;
    engine::Ref<PenaltyKeeperRole> goalKeeperController;
    bool ballFinded = false;

    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    // cornerSaveLimitValue and moveSpeed from the two skills; the builder calls it once set.
    void DeriveSkills();
    void InitFreekicker();
    // Places him for a kick of the ball `obj` by a taker of power `shotpwer`.
    void FindBall(engine::GameObject* obj, float shotpwer);
    // The kick was taken toward `sonNok`, the aimed point on the goal plane in world space.
    void FreekickShooted(const engine::Vector3& sonNok);
    void SideStep(bool isLeft);
    int FindBallGoingNumber(const engine::Vector3& ballGoingPoint);
    void MoveTrigStarted(int ballGoingN);
    void FindBallGoingNumberAfterSideStep();
    void StopIK();
    void EnableBallCollider();
    void LateFinalizeSadAnims();
    void LateFinalizeHappyAnims();
    void SetLegsLayerWeight(float val);
    void FinalizeMove(bool isGol);

    // The keeper's position in the free-kick frame (his parent), and a world point in it.
    engine::Vector3 FramePosition() const;
    engine::Vector3 InFrame(const engine::Vector3& world) const;
    // Where he stands before the kick: mid-goal without a wall, else on the side away from the ball.
    static float StartX(float ballX, float ballZ, bool wall);
    static float CornerSaveLimit(float jumpingReach);
    static float MoveSpeed(float reflexes);
    static float Overall(float cornerSaveLimitValue, float moveSpeed);

private:
    void SetFramePosition(const engine::Vector3& position);
    void Trigger(const char* name);
    void ReleaseLayers();
    void Aim(bool active, float left, float head, float right);
    void Save();
    engine::Ref<FreekickBall> ball;
};

}  // namespace game
