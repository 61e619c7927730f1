/*
 * Turns a tap on one of three zones into the keeper's dive side and shows the choice by colour.
 * Update casts a ray from the pointer, reads the number on the collider it hits and passes the
 * side to SelectSide, which repaints the zones and tells MatchScript. lastSide keeps the current
 * choice between taps.
 */
#include "game/penalty/KeeperButs.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/penalty/MatchScript.h"
#include "game/pitch/Triggerer.h"

namespace game {

void KeeperButs::OnEnable() {
    // The keeper already stands in the middle, so the middle zone starts chosen.
    lastSide = -1;
    SelectSide(1);
}

void KeeperButs::OnDisable() {
    // OnEnable forgets lastSide, so a side left lit here would stay lit beside the middle one next
    // time.
    for (int side = 0; side < kSides; ++side) Paint(side, false);
}

void KeeperButs::Update() {
    if (!cam) return;
    engine::Vector2 pointer{0.0f};
    if (engine::Input::touchCount() > 0) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        // While a finger is down the mouse is not read, and holding or dragging picks nothing.
        if (touch.phase != engine::TouchPhase::Began) return;
        pointer = touch.position;
    } else if (engine::Input::GetMouseButtonDown(0)) {
        pointer = engine::Input::mousePosition();
    } else {
        return;
    }
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(cam->ScreenPointToRay(pointer), hit, kRayLength, keeperLayer)) return;
    if (!hit.collider) return;
    const int side = Triggerer::NumberOn(&hit.collider->gameObject()) - kFirstZone;
    // Other numbered colliders on the layer are not dive zones.
    if (side >= 0 && side < kSides) SelectSide(side);
}

void KeeperButs::SelectSide(int num) {
    if (num == lastSide || num < 0 || num >= kSides) return;
    // On the first choice after enabling, lastSide is -1, so the zone is painted without a call to
    // GkSideSelect.
    if (lastSide >= 0) {
        Paint(lastSide, false);
        if (matchScript) matchScript->GkSideSelect(num);
    }
    Paint(num, true);
    lastSide = num;
}

void KeeperButs::Paint(int side, bool chosen) {
    const auto index = static_cast<size_t>(side);
    if (engine::MeshRenderer* zone = sideMesh[index].Get()) zone->material = chosen ? selMat : notSelMat;
    if (engine::MeshRenderer* arrow = sideArrow[index].Get(); arrow && arrow->material)
        arrow->material->color = chosen ? kSelectedArrow : notSelect;
}

}  // namespace game
