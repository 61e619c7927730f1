#include "engine/physics/PhysicsSystem.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

PhysicsSystem::PhysicsSystem() : world(std::make_unique<PhysicsWorld>()) {}
PhysicsSystem::~PhysicsSystem() = default;

PhysicsSystem& PhysicsSystem::Get() {
    return Engine::Current().GetOrAddSystem<PhysicsSystem>();
}

PhysicsSystem* PhysicsSystem::Find() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->GetSystem<PhysicsSystem>() : nullptr;
}

void PhysicsSystem::FixedStep(float dt) {
    ++steps;
    world->Step(dt);
}

// Components leave the world in OnDisable, which runs before their object is freed; contacts and
// cloths hold weak references, so nothing here can point at the object any more.
void PhysicsSystem::OnGameObjectDestroyed(GameObject&) {}

}  // namespace engine
