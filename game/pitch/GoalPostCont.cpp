#include "game/pitch/GoalPostCont.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ClothNet.h"
#include "game/core/EffectSound.h"

namespace game {

GoalPostCont* GoalPostCont::Instance = nullptr;

GoalPostCont::GoalPostCont() {
    Instance = this;
}

GoalPostCont::~GoalPostCont() {
    if (Instance == this) Instance = nullptr;
}

void GoalPostCont::FindBallCollider(engine::CapsuleCollider* currentBallCollider) {
    // A ball is handed to the net as it goes in: the net rustles.
    if (currentBallCollider) EffectSound::Play("net");
    for (const auto& cloth : cloths) {
        if (!cloth) continue;
        if (currentBallCollider) {
            cloth->SetCapsuleColliders({currentBallCollider});
        } else {
            cloth->SetCapsuleColliders({});
        }
    }
}

void GoalPostCont::PostSound() {
    EffectSound::Play("post");
}

}  // namespace game
