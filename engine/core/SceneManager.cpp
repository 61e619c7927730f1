/*
 * Keeps a name-to-builder table for scenes and passes load requests to the current engine, which
 * carries them out later.
 */
#include "engine/core/SceneManager.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
std::map<std::string, SceneBuilder>& Registry() {
    // Built on first use, so scenes can be registered from static initialisers in other files
    // whatever order those run in.
    static std::map<std::string, SceneBuilder> registry;
    return registry;
}
}  // namespace

void SceneManager::Register(const std::string& name, SceneBuilder builder) {
    // Registering a name again replaces its builder.
    Registry()[name] = std::move(builder);
}

bool SceneManager::Has(const std::string& name) {
    return Registry().count(name) > 0;
}

std::vector<std::string> SceneManager::Names() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : Registry()) names.push_back(name);
    return names;
}

const SceneBuilder* SceneManager::Find(const std::string& name) {
    auto it = Registry().find(name);
    // Map entries do not move, so the pointer survives later registrations, though registering the
    // same name changes the builder it points to.
    return it == Registry().end() ? nullptr : &it->second;
}

bool SceneManager::LoadScene(const std::string& name) {
    if (!Has(name)) {
        Log::Error("no scene named '", name, "'; staying in '", ActiveSceneName(), "'");
        return false;
    }
    Engine::Current().RequestSceneLoad(name);
    return true;
}

const std::string& SceneManager::ActiveSceneName() {
    return Engine::Current().ActiveSceneName();
}

}  // namespace engine
