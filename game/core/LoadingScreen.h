#pragma once

#include "engine/core/Component.h"

namespace game {

// The loading overlay: it survives the scene change it covers, shows one of its pictures at
// random, and removes itself within the first frames of the new scene.
class LoadingScreen : public engine::Component {
public:
    float timer = 0.0f;
    float loadingTime = 0.0f;

    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace game
