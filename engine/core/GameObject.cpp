/*
 * Builds scene nodes and keeps their active flags, component lists and remembered type lookups in
 * step. Create gives the engine ownership first and parents the node afterwards. A node's
 * effective active flag combines its own flag with its parent's, so a change runs down the tree
 * through RefreshHierarchyActive and stops where the result stays the same. Hooks and message
 * handlers may alter the component list midway, so those loops index it afresh and skip destroyed
 * components.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace engine {

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {}

GameObject::~GameObject() {
    // Children were freed first; let go of the parent's list entry.
    trans.DetachFromParent();
    // Cleared in the body so that components die while lookups still exists; member destruction
    // would take lookups first.
    components.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    Engine::Current().AddObject(std::move(object));
    if (parent) raw->trans.SetParent(parent, false);
    return raw;
}

GameObject* GameObject::Find(std::string_view objectName) {
    for (const auto& object : Engine::Current().Objects()) {
        if (object && !object->destroyed && object->hierarchyActive && object->name == objectName)
            return object.get();
    }
    return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner = this;
    components.push_back(std::move(component));
    // A remembered miss would otherwise keep answering null for the type just added.
    lookups.clear();
    Engine::Current().RegisterComponent(c);
}

void GameObject::Remember(const Lookup& lookup) const {
    for (Lookup& l : lookups) {
        if (l.key == lookup.key) {
            l = lookup;
            return;
        }
    }
    // Objects are asked for a handful of types; past that, start over rather than grow.
    constexpr size_t kMaxLookups = 16;
    // A 17th type empties the list and becomes its only entry; a forgotten type costs one new
    // scan.
    if (lookups.size() >= kMaxLookups) lookups.clear();
    lookups.push_back(lookup);
}

void GameObject::SetActive(bool active) {
    if (selfActive == active) return;
    selfActive = active;
    RefreshHierarchyActive();
}

void GameObject::OnParentChanged() {
    RefreshHierarchyActive();
    NotifyTransformChanged(TransformChange::Parent);
}

void GameObject::NotifyTransformChanged(TransformChange change) {
    // Index loop: a hook may add components.
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (!c->destroyed) c->OnTransformChanged(change);
    }
}

void GameObject::RefreshHierarchyActive() {
    const Transform* parent = trans.parent();
    const bool nowActive = selfActive && (!parent || parent->gameObject().hierarchyActive);
    if (nowActive == hierarchyActive) return;
    // Stored before the callback and the recursion, because each child reads this flag as its
    // parent's.
    hierarchyActive = nowActive;
    Engine::Current().OnHierarchyActiveChanged(*this, nowActive);
    // Copy: hooks may reparent or create children.
    const std::vector<Transform*> kids = trans.Children();
    for (Transform* child : kids) child->gameObject().RefreshHierarchyActive();
}

bool GameObject::VisitSubtree(bool includeInactive,
                              const std::function<bool(const GameObject&)>& visit) const {
    // Ends the walk for the whole subtree, not just this node.
    if (!includeInactive && !hierarchyActive) return false;
    if (visit(*this)) return true;
    for (const Transform* child : trans.Children()) {
        if (child->gameObject().VisitSubtree(includeInactive, visit)) return true;
    }
    return false;
}

bool GameObject::SendMessage(std::string_view message, const MessageArgument& argument) {
    bool handled = false;
    // Index loop: a handler may add components.
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (c->destroyed) continue;
        for (size_t m = 0; m < c->messages.size(); ++m) {
            if (c->messages[m].name != message) continue;
            // Copied because the handler may change the message list and so move or destroy the
            // function being run.
            MessageHandler handler = c->messages[m].handler;
            handler(argument);
            handled = true;
        }
    }
    return handled;
}

}  // namespace engine
