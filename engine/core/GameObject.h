#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Message.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class Engine;

// A named node of the scene: a transform, a layer, an active flag and its components.
// GameObjects are owned by the engine; code holds raw pointers within a frame and Ref<> across frames.
class GameObject final : public Object {
public:
    // Creates an active object at the parent's origin (or the scene root).
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // First active object with this name, searched through the whole scene.
    static GameObject* Find(std::string_view name);

    ~GameObject() override;

    std::string name;
    std::string tag;
    int layer = 0;

    Transform& transform() { return trans; }
    const Transform& transform() const { return trans; }

    bool activeSelf() const { return selfActive; }
    bool activeInHierarchy() const { return hierarchyActive; }
    // Shows or hides the whole subtree: OnEnable/OnDisable run on every component that changes.
    void SetActive(bool active);
    bool CompareTag(std::string_view t) const { return tag == t; }
    bool IsDestroyed() const { return destroyed; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    // The first live component that is a T (a base class finds its subclasses). The answer is kept
    // per type until a component is added, removed or destroyed, so repeated lookups (the UI makes
    // several per node and frame) cost a short search instead of a cast per component.
    template <class T>
    T* GetComponent() const {
        const void* key = LookupKey<T>();
        for (const Lookup& l : lookups) {
            if (l.key != key) continue;
            if (!l.component) return nullptr;
            if (l.index < components.size() && components[l.index].get() == l.component &&
                !IsDestroyed(l.component)) {
                return static_cast<T*>(l.found);
            }
            break;
        }
        for (size_t i = 0; i < components.size(); ++i) {
            Component* c = components[i].get();
            if (auto* t = dynamic_cast<T*>(c); t && !IsDestroyed(c)) {
                Remember(Lookup{key, c, t, i});
                return t;
            }
        }
        Remember(Lookup{key, nullptr, nullptr, 0});
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsDestroyed(c.get())) out.push_back(t);
        }
        return out;
    }
    // Depth first, this object included; inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSubtree(includeInactive, [&](const GameObject& go) {
            found = go.GetComponent<T>();
            return found != nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitSubtree(includeInactive, [&](const GameObject& go) {
            for (T* t : go.GetComponents<T>()) out.push_back(t);
            return false;
        });
        return out;
    }
    // This object first, then each parent up to the root.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &trans; t; t = t->parent()) {
            if (T* found = t->gameObject().GetComponent<T>()) return found;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Named messages: animation events and similar calls by name land here. Returns false when no
    // component of this object registered the name.
    bool SendMessage(std::string_view message, const MessageArgument& argument = {});

private:
    friend class Engine;
    friend class Transform;
    friend class Component;

    explicit GameObject(std::string objectName);
    void Attach(std::unique_ptr<Component> component);
    void OnParentChanged();
    void NotifyTransformChanged(TransformChange change);
    void RefreshHierarchyActive();
    // Dependent on C so that Component is complete where it is used.
    template <class C>
    static bool IsDestroyed(const C* c) {
        return c->destroyed;
    }

    // One remembered answer of GetComponent: the component at `index` and its T part, or none.
    struct Lookup {
        const void* key;
        Component* component;
        void* found;
        size_t index;
    };
    template <class T>
    static const void* LookupKey() {
        static const char key = 0;
        return &key;
    }
    void Remember(const Lookup& lookup) const;
    // Visits this object and its descendants until the visitor returns true.
    bool VisitSubtree(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;

    Transform trans{*this};
    std::vector<std::unique_ptr<Component>> components;
    mutable std::vector<Lookup> lookups;
    bool selfActive = true;
    bool hierarchyActive = true;
    bool destroyed = false;
    bool keepOnLoad = false;
};

}  // namespace engine
