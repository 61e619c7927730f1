#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

namespace engine {
class ClothNet;
class Mesh;
}  // namespace engine

namespace game {

// Draws the goal net: a grid mesh that follows the cloth's particles, rebuilt after a frame in
// which the cloth or the goal moved. Headless, where nothing is drawn, it is built once.
class GoalNetMesh : public engine::Component {
public:
    engine::Ref<engine::ClothNet> cloth;

    void Start() override;
    void LateUpdate() override;

private:
    void Rebuild();
    std::shared_ptr<engine::Mesh> mesh;
    std::uint64_t builtFromMoves = 0;  // the cloth's moveCount() the mesh shows
    engine::Matrix4 builtAt{0.0f};      // the world-to-local matrix it was built with
};

}  // namespace game
