#pragma once

#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Fades and locks a whole subtree: alpha multiplies every graphic below, interactable=false
// disables every control below, blocksRaycasts=false lets touches pass through (a dragged list
// entry uses it so the entry under the finger receives the drop).
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    // False when an enabled group on this object or a parent forbids interaction.
    static bool AllowsInteraction(const GameObject& object);
};

}  // namespace engine
