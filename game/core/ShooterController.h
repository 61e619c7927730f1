#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/FlagDesign.h"
#include "game/core/Footballer.h"

namespace engine {
class Animator;
class RuntimeAnimatorController;
}  // namespace engine

namespace game {

class KickedBall;
class PenaltyKickFlow;
class TeamController;

// A spawned footballer: his data and match condition (Footballer), his looks and, on the pitch, the
// roles he plays; he takes penalties himself, and the free-kick mode switches him to its taker and
// wall roles (FreekickRoles). Squads keep spawned footballers as data holders (see
// DeactivateAllOthers).
class ShooterController : public engine::Component, public Footballer {
public:
    // Pitch roles of the same footballer, set by the mode that switches him to them.
    engine::Ref<engine::Component> freekicker;
    engine::Ref<engine::Component> wallMan;
    std::shared_ptr<engine::RuntimeAnimatorController> wallManAC;  // the wall man's animations
    // Animator, rigid body, IK and the keeper's roles: what a data holder sheds.
    std::vector<engine::Ref<engine::Component>> pitchParts;

    // Looks, resolved once when the footballer is made.
    engine::Ref<engine::GameObject> mesh;  // the visible model; hidden until he enters play
    std::array<engine::Ref<engine::GameObject>, 2> hairTypes;
    std::array<engine::Ref<engine::GameObject>, 2> beardTypes;
    FlagDesign amblemOnShirt;
    int shoesNum = 0;
    float tempFloatForScale = 1.0f;

    // Copies a template's data over this footballer's (the builder does this before Awake).
    void SetData(const FootballerData& data) { static_cast<FootballerData&>(*this) = data; }

    void Awake() override;

    // Strips a spawned footballer down to a data holder: no model, animator, body or pitch roles.
    void DeactivateAllOthers();
    void SetAmblemOnShirt(const FlagDesign& amblem) { amblemOnShirt = amblem; }

    // The humanoid rig's look (engine::HumanoidLook) for this footballer in the given kit.
    // A template, so that squads of data holders need no rig.
    template <class RigLook>
    RigLook ToRigAppearance(const engine::Vector4& shirtColour, const engine::Vector4& numberColour,
                            std::string emblem) const;

    // ---- Penalty taker ----
    // The taker's swipe, shot and AI timing join here with the penalty mode.
    bool isShooted = false;  // kicked, or celebrating
    bool isAiShooter = false;
    float aiShooterTimer = 0.0f;
    float aiRandomShootTime = 3.5f;
    engine::Vector3 shooterR{0.0f};
    engine::Vector3 shooterL{0.0f};
    engine::Ref<engine::Animator> anim;
    engine::Ref<KickedBall> ballScript;
    engine::Ref<PenaltyKickFlow> matchScript;
    bool takerEventsRegistered = false;
    static constexpr float kCareerAiShootTime = 3.5f;
    static constexpr float kComputerPower = 6.0f;

    void Update() override;
    void FindMatchScript(PenaltyKickFlow* ms);
    void BornPos();
    void FindBall(KickedBall* ball);
    void PreAnim();
    void GoForUse();
    void WalkAnim();
    void IsAIShooter(bool isHe);
    void Shoot(float power, float xDir, float yDir);
    void AnimatorTimingForce();
    void GkTimingAnim();
    void ShootFinalization(bool isGoal);
    void AfterAnim();
    // The run-up spot of his foot, in world space.
    engine::Vector3 RunUpSpot() const { return isLeftFoot ? shooterL : shooterR; }

    // His team's kit (the keeper's for a keeper) with the team's emblem on the shirt.
    void Dress(const TeamController& team);

private:
    void ApplyAppearance();
};

template <class RigLook>
RigLook ShooterController::ToRigAppearance(const engine::Vector4& shirtColour,
                                           const engine::Vector4& numberColour, std::string emblem) const {
    RigLook look;
    look.skinTone = RigLook::SkinTone(appearance.skinToneNum);
    look.eyeColour = FootballerAppearance::EyeColor(appearance.eyeColorNum);
    // Both count hair 0 none, 1 and 2 the two styles; beards 1, 2 or 3 (both).
    const int hair = appearance.ShownHair();
    look.hairType = hair + 1;
    look.beardType =
        appearance.BeardShown(0) ? (appearance.BeardShown(1) ? 3 : 1) : (appearance.BeardShown(1) ? 2 : 0);
    look.hairColour = RigLook::HairColour(appearance.hairColorNum);
    look.beardColour = RigLook::HairColour(appearance.beardColorNum);
    look.shirtColour = shirtColour;
    look.socksColour = shirtColour;
    look.backNumber = num;
    look.numberColour = numberColour;
    look.emblem = std::move(emblem);
    look.shoeMaterial = shoesNum;
    look.longSleevesAndGloves = isKeeper;
    return look;
}

}  // namespace game
