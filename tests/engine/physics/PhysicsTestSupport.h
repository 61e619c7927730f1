/*
 * Builds small physics scenes and records what happens in them. At places a named object, and Ball
 * and Box add colliders, with a body in Ball's case. ContactLog components write their callbacks
 * into a journal that the test owns, and Count then searches it for an exact entry. Steps drives
 * the engine, so anything that should affect the first step must be set before it is called.
 */
#pragma once

#include <string>
#include <vector>

#include "../core/EngineTestSupport.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace enginetest {

// Writes each contact callback as "<receiver>.<Hook>:<other object>" into a shared journal.
class ContactLog : public engine::Component {
public:
    explicit ContactLog(std::vector<std::string>* journal) : journal(journal) {}
    void OnCollisionEnter(const engine::Collision& c) override {
        Note("CollisionEnter", c.gameObject);
        // Copied so a test can read the details after the callback returns; an exit does not
        // overwrite it.
        last = c;
    }
    void OnCollisionExit(const engine::Collision& c) override { Note("CollisionExit", c.gameObject); }
    void OnTriggerEnter(engine::Collider* other) override { Note("TriggerEnter", &other->gameObject()); }
    void OnTriggerExit(engine::Collider* other) override { Note("TriggerExit", &other->gameObject()); }
    engine::Collision last;

private:
    void Note(const char* hook, engine::GameObject* other) {
        journal->push_back(name() + "." + hook + ":" + (other ? other->name : "?"));
    }
    // Not owned: the vector must outlive this component. Several loggers may share one, which
    // keeps their entries in call order.
    std::vector<std::string>* journal;
};

inline engine::GameObject* At(const std::string& name, const engine::Vector3& position,
                              engine::Transform* parent = nullptr) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    // A world position even under a parent: {-1, 0, 10} below an unturned, unscaled parent at {0,
    // 0, 10} becomes the local offset {-1, 0, 0}.
    go->transform().SetPosition(position);
    return go;
}

// A dynamic sphere body, by default floating (no gravity) so tests control every force.
inline engine::Rigidbody* Ball(const std::string& name, const engine::Vector3& position, float radius = 0.11f,
                               float mass = 0.45f, bool gravity = false) {
    engine::GameObject* go = At(name, position);
    go->AddComponent<engine::SphereCollider>()->radius = radius;
    auto* body = go->AddComponent<engine::Rigidbody>();
    body->mass = mass;
    body->useGravity = gravity;
    body->angularDrag = 0.0f;
    return body;
}

inline engine::BoxCollider* Box(const std::string& name, const engine::Vector3& position,
                                const engine::Vector3& size, bool trigger = false) {
    auto* box = At(name, position)->AddComponent<engine::BoxCollider>();
    box->size = size;
    box->isTrigger = trigger;
    return box;
}

inline int Count(const std::vector<std::string>& journal, const std::string& entry) {
    int n = 0;
    for (const std::string& e : journal) n += e == entry ? 1 : 0;
    return n;
}

// Frames of 1/60 s until n more physics steps have run.
inline void Steps(engine::Engine& eng, int n) {
    // Relative to the current count, so calls can follow one another. The loop ends only if
    // stepping eng advances the system that Get() returns.
    const auto target = engine::PhysicsSystem::Get().StepCount() + n;
    while (engine::PhysicsSystem::Get().StepCount() < target) eng.Step(1);
}

}  // namespace enginetest
