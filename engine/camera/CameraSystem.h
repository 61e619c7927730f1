#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

class CameraBrain;
class VirtualCamera;

// After LateUpdate: moves every enabled virtual camera, then lets each brain show the live one.
class CameraSystem : public EngineSystem {
public:
    static constexpr SystemPlace kPlace = SystemPlace::Camera;

    // The current engine's system, added on first use.
    static CameraSystem& Get();

    // Returns the enable order, which breaks priority ties.
    std::uint64_t Register(VirtualCamera* camera);
    void Unregister(VirtualCamera* camera);
    void Register(CameraBrain* brain);
    void Unregister(CameraBrain* brain);

    // The enabled virtual camera with the highest priority, the latest enabled on a tie.
    VirtualCamera* LiveCamera() const;

    void AfterLateUpdate() override;

private:
    std::vector<VirtualCamera*> cameras;
    std::vector<CameraBrain*> brains;
    std::uint64_t enableCount = 0;
};

}  // namespace engine
