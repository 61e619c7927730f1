#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class ClothNet;
class Mesh;
}  // namespace engine

namespace game {

// Draws the goal net: a grid mesh that follows the cloth's particles after every frame.
class GoalNetMesh : public engine::Component {
public:
    engine::Ref<engine::ClothNet> cloth;

    void Start() override;
    void LateUpdate() override;

private:
    void Rebuild();
    std::shared_ptr<engine::Mesh> mesh;
};

}  // namespace game
