/*
 * Starts the next kick shortly before a kick's closing animation runs out. OnStateUpdate adds up
 * frame time and calls the match script once; sended blocks further calls until OnStateEnter
 * clears it.
 */
#include "game/penalty/DestroyShootSMB.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/penalty/MatchScript.h"

namespace game {

DestroyShootSMB::DestroyShootSMB() {
    if (engine::Engine::CurrentOrNull()) matchScript = engine::FindObjectOfType<MatchScript>();
}

void DestroyShootSMB::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    sended = false;
    // Hooks may be made before the penalty mode is up.
    if (!matchScript) matchScript = engine::FindObjectOfType<MatchScript>();
}

void DestroyShootSMB::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo& info, int) {
    if (sended) return;
    normalTime += engine::Time::deltaTime();
    // With a length of 3 s, this passes once more than 2.8 s have been counted.
    if (info.length - normalTime < kLeadSeconds) {
        if (matchScript) matchScript->DestroyThisAndNewShoot();
        sended = true;
    }
}

}  // namespace game
