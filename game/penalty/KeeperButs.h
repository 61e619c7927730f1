#pragma once

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class Material;
class MeshRenderer;
}  // namespace engine

namespace game {

class MatchScript;

// The dive buttons while the player keeps goal: three zones over the goal mouth; a tap on one
// picks the keeper's dive side for the computer's kick.
class KeeperButs : public engine::Component {
public:
    static constexpr int kSides = 3;
    static constexpr int kFirstZone = 10;  // trigger numbers 10, 11, 12 are sides 0, 1, 2
    static constexpr float kRayLength = 100.0f;
    inline static const engine::Vector4 kSelectedArrow{1.0f, 0.92156863f, 0.015686275f, 1.0f};

    engine::Ref<MatchScript> matchScript;
    engine::Ref<engine::Camera> cam;
    int keeperLayer = 0;  // layer mask of the three zones
    std::array<engine::Ref<engine::MeshRenderer>, kSides> sideMesh;
    // Each arrow has a material of its own, tinted by the choice.
    std::array<engine::Ref<engine::MeshRenderer>, kSides> sideArrow;
    std::shared_ptr<engine::Material> selMat;
    std::shared_ptr<engine::Material> notSelMat;
    engine::Vector4 notSelect{1.0f, 1.0f, 1.0f, 0.5f};
    int lastSide = -1;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void SelectSide(int num);

private:
    void Paint(int side, bool chosen);
};

}  // namespace game
