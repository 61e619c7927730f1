#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace game {

// Dresses the stands: the fans' flags in the two teams' colours, each end of the ground given to
// one team at random, and the switch between the moving crowd (while a kick is readied) and the
// cheap static one.
class TribunManager : public engine::Component {
public:
    // One flag material per team, by team number.
    std::vector<std::shared_ptr<engine::Material>> flagMats;
    engine::Ref<engine::GameObject> animated;
    engine::Ref<engine::GameObject> likeShit;  // the static crowd: the designers' name for the cheap stand-in
    // Each holds child groups whose children are the flag meshes.
    engine::Ref<engine::GameObject> leftFlags;
    engine::Ref<engine::GameObject> rightFlags;
    engine::Ref<engine::GameObject> midFlags;
    std::vector<engine::Ref<engine::MeshRenderer>> leftStatic;
    std::vector<engine::Ref<engine::MeshRenderer>> rigthStatic;  // sic: the right end's static flags
    std::vector<engine::Ref<engine::MeshRenderer>> midStatic;
    int tempInt = 0;

    void ColorToFans(int team1Num, int team2Num);
    void OpenObjects(bool isOpen);

private:
    std::shared_ptr<engine::Material> FlagMat(int team) const;
    static void Paint(engine::GameObject* group, const std::shared_ptr<engine::Material>& material);
};

}  // namespace game
