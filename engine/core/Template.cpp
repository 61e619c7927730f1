/*
 * Stores object builders by name and runs them on freshly created objects, optionally placing the
 * result at a world position and rotation.
 */
#include "engine/core/Template.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
std::map<std::string, std::function<void(GameObject&)>>& Registry() {
    static std::map<std::string, std::function<void(GameObject&)>> registry;
    return registry;
}
}  // namespace

void Template::Register(const std::string& name, std::function<void(GameObject&)> build) {
    Registry()[name] = std::move(build);
}

Template Template::Find(const std::string& name) {
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        Log::Error("no template named '", name, "'");
        // The result keeps the requested name but tests false; instantiating it still yields an
        // object, empty and with a second error logged.
        return Template{name, {}};
    }
    // The builder is copied, so registering the name again later does not alter templates already
    // found.
    return Template{name, it->second};
}

GameObject* Instantiate(const Template& source, Transform* parent) {
    ConstructionScope scope;
    GameObject* object = GameObject::Create(source.name, parent);
    if (source.build) {
        source.build(*object);
    } else {
        Log::Error("template '", source.name, "' has no builder; made an empty object");
    }
    return object;
}

GameObject* Instantiate(const Template& source, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    // Opened before the inner Instantiate opens its own scope, so this one still stands when the
    // position and rotation are set.
    ConstructionScope scope;
    GameObject* object = Instantiate(source, parent);
    object->transform().SetPositionAndRotation(position, rotation);
    return object;
}

}  // namespace engine
