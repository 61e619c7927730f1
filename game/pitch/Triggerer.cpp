/*
 * Reads the tag number off an object, giving -1 both for a null pointer and for an object without
 * the component.
 */
#include "game/pitch/Triggerer.h"

#include "engine/core/GameObject.h"

namespace game {

int Triggerer::NumberOn(const engine::GameObject* object) {
    if (!object) return -1;
    const auto* tag = object->GetComponent<Triggerer>();
    return tag ? tag->trigNum : -1;
}

}  // namespace game
