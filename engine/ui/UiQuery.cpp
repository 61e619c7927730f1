/*
 * Looks UI objects up by name with a linear scan of the current engine's object list, so the cost
 * of a call grows with the number of objects.
 */
#include "engine/ui/UiQuery.h"

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Null slots and destroyed objects still in the list are passed over. The component lookup comes
// last, so it runs just for objects whose name and activity already fit.
bool Matches(const GameObject* go, std::string_view name, bool includeInactive) {
    return go && !go->IsDestroyed() && go->name == name && (includeInactive || go->activeInHierarchy()) &&
           go->GetComponent<RectTransform>();
}
}  // namespace

GameObject* UiQuery::FindByName(std::string_view name, bool includeInactive) {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return nullptr;
    for (const auto& object : engine->Objects()) {
        if (Matches(object.get(), name, includeInactive)) return object.get();
    }
    return nullptr;
}

std::vector<GameObject*> UiQuery::FindAllByName(std::string_view name, bool includeInactive) {
    std::vector<GameObject*> out;
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return out;
    for (const auto& object : engine->Objects()) {
        if (Matches(object.get(), name, includeInactive)) out.push_back(object.get());
    }
    return out;
}

}  // namespace engine
