#include "game/pitch/GoalPostCont.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ClothNet.h"

namespace game {

GoalPostCont* GoalPostCont::Instance = nullptr;

GoalPostCont::GoalPostCont() {
    Instance = this;
}

GoalPostCont::~GoalPostCont() {
    if (Instance == this) Instance = nullptr;
}

void GoalPostCont::FindBallCollider(engine::CapsuleCollider* currentBallCollider) {
    for (const auto& cloth : cloths) {
        if (!cloth) continue;
        if (currentBallCollider) {
            cloth->SetCapsuleColliders({currentBallCollider});
        } else {
            cloth->SetCapsuleColliders({});
        }
    }
}

void GoalPostCont::PostSound() {}

}  // namespace game
