#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/Message.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;
struct Collision;

// Behaviour attached to a GameObject. Override the hooks you need; all default to nothing.
// Order: Awake and OnEnable when the object first becomes active (at the end of a build),
// Start before the first FixedUpdate or Update, OnDisable and OnDestroy on the way out.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *owner; }
    Transform& transform() const { return owner->transform(); }
    const std::string& name() const { return owner->name; }

    bool enabled() const { return isEnabled; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const { return isEnabled && owner->activeInHierarchy() && !destroyed; }

    template <class T>
    T* GetComponent() const {
        return owner->GetComponent<T>();
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return owner->GetComponentInChildren<T>(includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        return owner->GetComponentInParent<T>();
    }

    // Timed routines, owned by this component: they end when it is destroyed or its object deactivated.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    // Delayed calls by member pointer, on scaled time.
    template <class C>
    void Invoke(void (C::*method)(), float delaySeconds) {
        AddInvoke(
            InvokeKey::Of(method), [this, method] { (static_cast<C*>(this)->*method)(); }, delaySeconds,
            0.0f);
    }
    template <class C>
    void InvokeRepeating(void (C::*method)(), float delaySeconds, float repeatSeconds) {
        AddInvoke(
            InvokeKey::Of(method), [this, method] { (static_cast<C*>(this)->*method)(); }, delaySeconds,
            repeatSeconds);
    }
    template <class C>
    void CancelInvoke(void (C::*method)()) {
        CancelInvokeKey(InvokeKey::Of(method));
    }
    void CancelInvoke();
    template <class C>
    bool IsInvoking(void (C::*method)()) const {
        return IsInvokingKey(InvokeKey::Of(method));
    }
    bool IsInvoking() const;

    // Answers GameObject::SendMessage(name) on this object (animation events use this).
    void RegisterMessage(std::string messageName, MessageHandler handler);

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The per-frame hooks' defaults note that the component has none of its own, and the engine
    // stops calling them: most components (renderers, colliders) have no per-frame work, and a
    // call to each of them every pass was a sixth of a headless match. An override must not
    // call these defaults.
    virtual void FixedUpdate() { idleHooks |= kIdleFixedUpdate; }
    virtual void Update() { idleHooks |= kIdleUpdate; }
    virtual void LateUpdate() { idleHooks |= kIdleLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Physics callbacks, dispatched after each physics step.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider*) {}
    virtual void OnTriggerExit(Collider*) {}
    // The app went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool) {}
    // The animator's IK pass for a layer.
    virtual void OnAnimatorIK(int) {}
    // The object's parent, children or local scale changed (positions and rotations do not call
    // this: they change every frame). The UI re-lays out what moved.
    virtual void OnTransformChanged(TransformChange) {}

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Engine;

    void AddInvoke(const InvokeKey& key, std::function<void()> call, float delay, float repeat);
    void CancelInvokeKey(const InvokeKey& key);
    bool IsInvokingKey(const InvokeKey& key) const;

    enum IdleHook : unsigned char { kIdleFixedUpdate = 1, kIdleUpdate = 2, kIdleLateUpdate = 4 };

    GameObject* owner = nullptr;
    unsigned char idleHooks = 0;  // IdleHook bits: per-frame hooks this component does not have
    bool isEnabled = true;
    bool awoken = false;
    bool started = false;
    bool enabledCalled = false;  // OnEnable ran and OnDisable has not
    bool destroyed = false;      // destroy requested and carried out
    struct Message {
        std::string name;
        MessageHandler handler;
    };
    std::vector<Message> messages;
};

}  // namespace engine
