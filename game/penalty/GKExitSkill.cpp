/*
 * Ends the keeper's closing state a little early: it asks the match script for the next kick and
 * drops the weight of his closing layer. OnStateUpdate counts the seconds, while sended keeps the
 * hand-over to once per visit.
 */
#include "game/penalty/GKExitSkill.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/penalty/GoalKeeperController.h"
#include "game/penalty/MatchScript.h"

namespace game {

void GKExitSkill::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    sended = false;
    // Hooks are made with the keeper, before a penalty flow may exist.
    if (!matchScript) matchScript = engine::FindObjectOfType<MatchScript>();
}

void GKExitSkill::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    sended = false;
}

void GKExitSkill::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int) {
    if (sended) return;
    normalTime += engine::Time::deltaTime();
    // A 3 s state gets past this line just after 2.8 s.
    if (info.length - normalTime >= kLeadSeconds) return;
    if (matchScript) matchScript->DestroyThisAndNewShoot();
    if (auto* keeper = animator.GetComponent<GoalKeeperController>()) keeper->SetFinalizationWeight(0);
    sended = true;
    // Zeroed so that the next visit counts from its own start.
    normalTime = 0.0f;
}

}  // namespace game
