/*
 * Numbers objects in creation order and clears their shared life token on destruction.
 */
#include "engine/core/Object.h"

namespace engine {

namespace {
long long nextInstanceId = 1;
}

Object::Object() : life(std::make_shared<LifeToken>()), instanceId(nextInstanceId++) {
    life->object = this;
}

Object::~Object() {
    life->object = nullptr;
}

}  // namespace engine
