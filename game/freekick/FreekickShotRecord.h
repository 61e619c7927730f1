#pragma once

#include "engine/core/Component.h"

namespace game {

// What the free-kick ball touched on its way, for the kick's result line: a wall man or the frame.
class FreekickShotRecord : public engine::Component {
public:
    bool hitWall = false;
    bool hitPost = false;

    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
