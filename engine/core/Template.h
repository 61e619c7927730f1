#pragma once

#include <functional>
#include <string>

#include "engine/core/MathTypes.h"

namespace engine {

class GameObject;
class Transform;

// A template object to copy (the game's "P" fields): a named builder that fills a fresh object.
struct Template {
    std::string name;
    std::function<void(GameObject&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }

    // Builder functions registered by name, so scenes and data files can refer to them.
    static void Register(const std::string& name, std::function<void(GameObject&)> build);
    static Template Find(const std::string& name);
};

// Builds a new object tree from the template under parent (or the scene root). Awake and OnEnable
// of everything built run once the whole tree exists.
GameObject* Instantiate(const Template& source, Transform* parent = nullptr);
GameObject* Instantiate(const Template& source, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

}  // namespace engine
