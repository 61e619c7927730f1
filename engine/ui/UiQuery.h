#pragma once

#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

// Finds UI objects (objects with a RectTransform) by name, for tests, bots and tools.
class UiQuery {
public:
    // The first such object with this name, in creation order; inactive ones only when asked.
    static GameObject* FindByName(std::string_view name, bool includeInactive = false);
    static std::vector<GameObject*> FindAllByName(std::string_view name, bool includeInactive = false);

    template <class T>
    static T* FindComponent(std::string_view name, bool includeInactive = false) {
        GameObject* go = FindByName(name, includeInactive);
        return go ? go->GetComponent<T>() : nullptr;
    }
};

}  // namespace engine
