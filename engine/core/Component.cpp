/*
 * Passes a component's requests to the current engine: enabling goes to its activation code,
 * routines and delayed calls to its schedulers. Each of those is filed under this component as
 * owner, which is what the stop and cancel calls go by. An engine must be current when they are
 * made.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

Component::~Component() = default;

void Component::SetEnabled(bool value) {
    if (isEnabled == value) return;
    // The flag is stored even if nothing can run yet. ActivateComponent reads it later, so a
    // component disabled before it wakes gets Awake but no OnEnable.
    isEnabled = value;
    if (!owner || destroyed || !owner->activeInHierarchy() || !awoken) return;
    if (value) {
        Engine::Current().ActivateComponent(*this);
    } else {
        Engine::Current().DeactivateComponent(*this);
    }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    // An inactive object cannot start routines: they would be stopped at once anyway.
    if (destroyed || !owner->activeInHierarchy()) {
        Log::Warning("routine not started: '", owner->name, "' is inactive");
        return RoutineHandle();
    }
    return Engine::Current().Routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) {
    // An empty handle, or one started by another component, is ignored.
    if (handle.State() && handle.State()->owner == this) Engine::Current().Routines().Stop(handle);
}

void Component::StopAllCoroutines() {
    Engine::Current().Routines().StopAll(this);
}

void Component::AddInvoke(const InvokeKey& key, std::function<void()> call, float delay, float repeat) {
    // The engine sets destroyed before it calls OnDestroy, so a delayed call requested from there
    // is dropped.
    if (destroyed) return;
    Engine::Current().Invokes().Add(this, key, std::move(call), delay, repeat);
}

void Component::CancelInvokeKey(const InvokeKey& key) {
    Engine::Current().Invokes().Cancel(this, key);
}
void Component::CancelInvoke() {
    Engine::Current().Invokes().CancelAll(this);
}
bool Component::IsInvokingKey(const InvokeKey& key) const {
    return Engine::Current().Invokes().IsPending(this, key);
}
bool Component::IsInvoking() const {
    return Engine::Current().Invokes().IsPending(this);
}

void Component::RegisterMessage(std::string messageName, MessageHandler handler) {
    messages.push_back(Message{std::move(messageName), std::move(handler)});
}

}  // namespace engine
