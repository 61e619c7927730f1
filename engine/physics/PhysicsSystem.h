#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/EngineSystem.h"

namespace engine {

class PhysicsWorld;

// Plugs the physics world into the frame: one 0.02 s world step inside each fixed step, after every
// FixedUpdate; then bodies' poses go back to their Transforms, the cloths move and contacts are sent.
class PhysicsSystem : public EngineSystem {
public:
    static constexpr SystemPlace kPlace = SystemPlace::Physics;

    PhysicsSystem();
    ~PhysicsSystem() override;

    // The current engine's physics, created on first use.
    static PhysicsSystem& Get();
    static PhysicsSystem* Find();

    void FixedStep(float dt) override;
    void OnGameObjectDestroyed(GameObject& object) override;

    std::int64_t StepCount() const { return steps; }
    PhysicsWorld& World() { return *world; }

private:
    std::unique_ptr<PhysicsWorld> world;
    std::int64_t steps = 0;
};

}  // namespace engine
