/*
 * Turns a ShooterController footballer into a free-kick taker, wall man or keeper by attaching the
 * matching role component on first use and reusing it on later calls. The taker and the wall man
 * are found again through references kept on the footballer, the keeper's role through a component
 * lookup. Each switch then hands over the animator, enables the role and shows the mesh if there
 * is one.
 */
#include "game/freekick/FreekickRoles.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "game/core/PenaltyKeeperRole.h"
#include "game/core/ShooterController.h"
#include "game/freekick/FreekickDefenceAnimators.h"
#include "game/freekick/FreekickKeeper.h"
#include "game/freekick/Freekicker.h"
#include "game/freekick/WallMan.h"
#include "game/pitch/IKControl.h"

namespace game {

Freekicker* FreekickRoles::ActivateFreekickerMode(ShooterController& footballer) {
    footballer.isAiShooter = false;
    auto* taker = dynamic_cast<Freekicker*>(footballer.freekicker.Get());
    if (!taker) {
        taker = footballer.gameObject().AddComponent<Freekicker>();
        footballer.freekicker = taker;
    }
    taker->animator = footballer.anim;
    // Must be set before InitFreekicker, which reads shootPower to choose the run-up style.
    taker->shootPower = footballer.shootPower;
    taker->canShootTopOfWall = footballer.canShootTopOfWall;
    taker->canTrivela = footballer.canTrivela;
    taker->SetEnabled(true);
    taker->InitFreekicker(footballer.isLeftFoot, footballer.freekickPower);
    if (footballer.mesh) footballer.mesh->SetActive(true);
    return taker;
}

WallMan* FreekickRoles::ActivateWallManMode(ShooterController& footballer) {
    if (footballer.mesh) footballer.mesh->SetActive(true);
    // Fetched once and kept on the footballer, so a later switch finds it there.
    if (!footballer.wallManAC) footballer.wallManAC = FreekickDefenceAnimators::WallMan();
    if (footballer.anim) footballer.anim->SetRuntimeAnimatorController(footballer.wallManAC);
    footballer.SetEnabled(false);
    auto* man = dynamic_cast<WallMan*>(footballer.wallMan.Get());
    if (!man) {
        man = footballer.gameObject().AddComponent<WallMan>();
        footballer.wallMan = man;
    }
    man->animator = footballer.anim;
    man->SetEnabled(true);
    return man;
}

FreekickKeeper* FreekickRoles::ActivateKeeperMode(ShooterController& keeper) {
    auto* penaltyRole = keeper.GetComponent<PenaltyKeeperRole>();
    if (penaltyRole) penaltyRole->HandOver(kFreekickHandRadius);
    auto* role = keeper.GetComponent<FreekickKeeper>();
    if (!role) {
        role = keeper.gameObject().AddComponent<FreekickKeeper>();
        // Copied only when the role is created: a reused role does not get the keeper's current
        // values here.
        role->jumpingReach = keeper.jumpingReach;
        role->reflexes = keeper.reflexes;
        role->DeriveSkills();
        role->freekickerController = FreekickDefenceAnimators::Keeper();
    }
    // Null when the keeper has no PenaltyKeeperRole.
    role->goalKeeperController = penaltyRole;
    role->animator = keeper.anim;
    role->ikControl = keeper.GetComponent<IKControl>();
    role->SetEnabled(true);
    role->InitFreekicker();
    if (keeper.mesh) keeper.mesh->SetActive(true);
    return role;
}

}  // namespace game
