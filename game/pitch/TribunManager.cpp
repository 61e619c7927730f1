/*
 * Colours flags by swapping their materials, and switches the stands between two crowds.
 * ColorToFans tosses once for the ends, looks up both teams' materials, then gives the same two to
 * the grouped flags and the single ones, so both sets agree on which team has which end. A null
 * material leaves a flag as it was.
 */
#include "game/pitch/TribunManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace game {

std::shared_ptr<engine::Material> TribunManager::FlagMat(int team) const {
    // A team number without a material gives null, which ColorToFans and Paint take as a sign to
    // leave the flags alone.
    if (team < 0 || team >= static_cast<int>(flagMats.size())) return nullptr;
    return flagMats[static_cast<size_t>(team)];
}

void TribunManager::Paint(engine::GameObject* group, const std::shared_ptr<engine::Material>& material) {
    if (!group || !material) return;
    for (engine::MeshRenderer* flag : group->GetComponentsInChildren<engine::MeshRenderer>(true))
        flag->material = material;
}

void TribunManager::ColorToFans(int team1Num, int team2Num) {
    // 0 gives team1Num the left end, 1 the right. This toss and those below come from the shared
    // engine::Random, and their count varies with the middle flags present.
    tempInt = engine::Random::Range(0, 2);
    const auto left = FlagMat(tempInt == 0 ? team1Num : team2Num);
    const auto right = FlagMat(tempInt == 0 ? team2Num : team1Num);
    Paint(leftFlags.Get(), left);
    Paint(rightFlags.Get(), right);
    if (midFlags) {
        for (engine::Transform* group : midFlags->transform().Children())
            Paint(&group->gameObject(), engine::Random::Range(0, 2) == 0 ? left : right);
    }
    for (auto& flag : leftStatic)
        if (flag && left) flag->material = left;
    for (auto& flag : rigthStatic)
        if (flag && right) flag->material = right;
    for (auto& flag : midStatic) {
        if (!flag) continue;
        // A third of the middle flags stay furled so the stand does not look like a wall of cloth.
        if (engine::Random::Range(0, 3) == 2) {
            flag->gameObject().SetActive(false);
            continue;
        }
        const auto& material = engine::Random::Range(0, 2) == 0 ? right : left;
        if (material) flag->material = material;
    }
}

void TribunManager::OpenObjects(bool isOpen) {
    if (animated) animated->SetActive(isOpen);
    if (likeShit) likeShit->SetActive(!isOpen);
}

}  // namespace game
