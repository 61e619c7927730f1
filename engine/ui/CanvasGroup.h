#pragma once

#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Fades and locks a whole subtree: alpha multiplies every graphic below, interactable=false
// disables every control below, blocksRaycasts=false lets touches pass through (a dragged list
// entry uses it so the entry under the finger receives the drop).
class CanvasGroup : public Component {
public:
    float alpha() const { return groupAlpha; }
    bool interactable() const { return groupInteractable; }
    bool blocksRaycasts() const { return groupBlocksRaycasts; }
    void SetAlpha(float value);
    // Controls read this as they update; nothing is laid out again.
    void SetInteractable(bool value) { groupInteractable = value; }
    void SetBlocksRaycasts(bool value);

    void OnEnable() override;
    void OnDisable() override;

    // False when an enabled group on this object or a parent forbids interaction.
    static bool AllowsInteraction(const GameObject& object);

private:
    float groupAlpha = 1.0f;
    bool groupInteractable = true;
    bool groupBlocksRaycasts = true;
};

}  // namespace engine
