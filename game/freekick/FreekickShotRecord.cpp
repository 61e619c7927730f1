/*
 * Latches what the ball strikes: the flags are only raised here, so later contacts cannot clear
 * them.
 */
#include "game/freekick/FreekickShotRecord.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "game/freekick/WallMan.h"
#include "game/pitch/Triggerer.h"

namespace game {

void FreekickShotRecord::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject) return;
    if (Triggerer::NumberOn(collision.gameObject) == Triggerer::kGoalFrame) hitPost = true;
    // Looks through the parents too, as a body part may be hit.
    if (collision.gameObject->GetComponentInParent<WallMan>()) hitWall = true;
}

}  // namespace game
