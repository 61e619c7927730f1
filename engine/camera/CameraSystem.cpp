/*
 * Keeps an engine's registered virtual cameras and brains and, once a frame after LateUpdate,
 * moves the cameras and then updates the brains. Both lists hold plain pointers, so a component
 * has to unregister before it is freed. LiveCamera chooses afresh on each call from what is
 * registered then.
 */
#include "engine/camera/CameraSystem.h"

#include <algorithm>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"

namespace engine {

CameraSystem& CameraSystem::Get() {
    Engine& engine = Engine::Current();
    if (auto* system = engine.GetSystem<CameraSystem>()) return *system;
    return *engine.AddSystem<CameraSystem>();
}

std::uint64_t CameraSystem::Register(VirtualCamera* camera) {
    // Registering twice adds no duplicate but still returns a new, higher order.
    if (std::find(cameras.begin(), cameras.end(), camera) == cameras.end()) cameras.push_back(camera);
    return ++enableCount;
}

void CameraSystem::Unregister(VirtualCamera* camera) {
    cameras.erase(std::remove(cameras.begin(), cameras.end(), camera), cameras.end());
}

void CameraSystem::Register(CameraBrain* brain) {
    if (std::find(brains.begin(), brains.end(), brain) == brains.end()) brains.push_back(brain);
}

void CameraSystem::Unregister(CameraBrain* brain) {
    brains.erase(std::remove(brains.begin(), brains.end(), brain), brains.end());
}

VirtualCamera* CameraSystem::LiveCamera() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : cameras) {
        if (!camera->isActiveAndEnabled()) continue;
        // With priorities 10, 10, 5 and orders 1, 2, 3 the second camera wins: it beats the first
        // on order, and the third loses on priority.
        if (!best || camera->priority > best->priority ||
            (camera->priority == best->priority && camera->enableOrder() > best->enableOrder())) {
            best = camera;
        }
    }
    return best;
}

void CameraSystem::AfterLateUpdate() {
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    // Cameras move first, so a brain shows this frame's pose rather than the last one's.
    for (VirtualCamera* camera : cameras) {
        if (camera->isActiveAndEnabled()) camera->UpdateCamera(scaled);
    }
    for (CameraBrain* brain : brains) {
        if (brain->isActiveAndEnabled()) brain->UpdateBrain(scaled, unscaled);
    }
}

}  // namespace engine
