#pragma once

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "game/freekick/FreekickAnimators.h"

namespace engine {
class Animator;
class RuntimeAnimatorController;
}  // namespace engine

namespace game {

class FreekickCamera;
class FreekickPlayManager;
class FreekickStarterCanvas;

// The free-kick taker. His skills pick one of seven run-up styles, which fixes where he stands,
// his animation set and how far back the camera sits. The run-up's contact frame freezes the game
// for the player's stroke (or the computer's pause); afterwards he celebrates or despairs.
class Freekicker : public engine::Component {
public:
    static constexpr int kStyles = FreekickAnimators::kStyles;  // one animation set each
    static constexpr float kCameraDepthReference = 4.4f;
    static constexpr float kCelebrationZ = -16.27f;
    static constexpr float kGoalRunSpeed = 5.5f;
    static constexpr float kAiWaitMin = 2.0f;
    static constexpr float kAiWaitMax = 5.5f;

    // Where a style puts him: d sideways (toward +x for a left foot), h up, c behind the spot,
    // b degrees of turn, e the camera depth value; oppositeFoot flips the animator's "isLeft".
    struct Placement {
        float d, h, c, b, e;
        bool oppositeFoot;
    };
    static const Placement& PlacementFor(int shootTip);
    static int StyleFor(float freekickP, float shootPower);
    static float AccuracyFor(float freekickP) { return freekickP / 20.0f + 0.15f; }

    float shootPower = 12.0f;
    bool canShootTopOfWall = false;
    bool canTrivela = false;
    bool isLeft = false;
    float shootAccuracy = 0.0f;
    int shootTip = 0;
    engine::Template freekickStarterP;
    std::array<std::shared_ptr<engine::RuntimeAnimatorController>, kStyles> freekickAOCs;
    bool finalizeMove = false;
    float tempFloForCameraZ = 0.0f;
    engine::Vector3 startPos{0.0f};
    engine::Ref<engine::GameObject> tempFreekickStarterO;
    engine::Vector3 afterGoalRunPosR{34.0f, 0.0f, -6.27f};
    engine::Vector3 afterGoalRunPosL{-34.0f, 0.0f, -6.27f};
    engine::Ref<engine::Animator> animator;
    engine::Ref<FreekickCamera> freekickCamera;
    bool isAIFreekicker = false;
    // Where the celebration run heads, in the director's frame.
    engine::Vector3 goalRunTarget{0.0f};

    void Awake() override;
    void Update() override;

    void InitFreekicker(bool isLe, float freekickP);
    // Spot position (director's frame), spot index and the camera.
    void InitFreekickerPosition(const engine::Vector3& stPos, int crSP, FreekickCamera* fCam);
    void FreekickStart(bool isAI);
    void AnimKeyFrameHitBall();
    void DisableTutorial();
    void FinalizeMove(bool isGol);
    FreekickStarterCanvas* starter() const;

private:
    engine::Routine AIFreekickTimer(float rndTime);
    void Trigger(const std::string& name);
    bool eventsRegistered = false;
};

}  // namespace game
