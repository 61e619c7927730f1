/*
 * Delays the animation trigger by 0.1 to 0.9 s, then plays it at 0.5 to 0.8 of normal speed.
 */
#include "game/frontend/FlagRandomStart.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"

namespace game {

void FlagRandomStart::Start() {
    Invoke(&FlagRandomStart::RandomTimeAnim, engine::Random::Range(0.1f, 0.9f));
}

void FlagRandomStart::RandomTimeAnim() {
    if (!anim) return;
    anim->SetTrigger("start");
    anim->speed = engine::Random::Range(0.5f, 0.8f);
}

}  // namespace game
