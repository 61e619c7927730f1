/*
 * Gathers the contact points of one step into pairs, compares them with the pairs that touched
 * before, and sends enter and exit callbacks for the differences. Add must run for the step's
 * points first; Dispatch then consumes them, replaces the remembered set and empties the gathered
 * one. Pairs are keyed by the two instance ids in ascending order, so a pair keeps its identity
 * whichever way round it is reported. Colliders are held weakly, since a callback may destroy
 * them.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Calls fn on every running component of the collider's object and of its parents. They are held
// weakly, and the walk stops if a callback took either side of the pair away.
template <class Fn>
bool ForEachReceiver(Collider& self, const Ref<Collider>& a, const Ref<Collider>& b, Fn&& fn) {
    // The list is complete before the first callback runs, so a callback that adds or removes
    // components cannot upset the walk.
    std::vector<Ref<Component>> receivers;
    for (Transform* t = &self.transform(); t; t = t->parent()) {
        for (const auto& c : t->gameObject().Components()) receivers.emplace_back(c.get());
    }
    for (const Ref<Component>& ref : receivers) {
        Component* c = ref.Get();
        if (c && c->isActiveAndEnabled()) fn(*c);
        if (!a || !b) return false;
    }
    return true;
}

}  // namespace

void ContactTracker::Add(Collider& a, Collider& b, float separation, const Vector3& point,
                         const Vector3& normalOnA, float impulseOnA, const Vector3& velocityA,
                         const Vector3& velocityB) {
    // If a has id 9 and b has id 4, the pair is stored as (4, 9), and the normal is negated to
    // point toward 4.
    const bool swap = b.GetInstanceID() < a.GetInstanceID();
    Collider& first = swap ? b : a;
    Collider& second = swap ? a : b;
    const Vector3 normal = swap ? -normalOnA : normalOnA;
    Pair& pair = current[{first.GetInstanceID(), second.GetInstanceID()}];
    if (!pair.first) {
        pair.first = &first;
        pair.second = &second;
        pair.trigger = first.isTrigger || second.isTrigger;
        pair.relativeVelocity = swap ? velocityB - velocityA : velocityA - velocityB;
    }
    // Distant points still count toward the minimum, but only points within the stay distance add
    // to the contacts and the impulse.
    pair.minSeparation = std::min(pair.minSeparation, separation);
    if (separation <= kStaySeparation) {
        pair.points.push_back({point, normal, separation, &first, &second});
        pair.impulseOnFirst += normal * impulseOnA;
    }
}

void ContactTracker::Dispatch() {
    std::vector<Pair> exits;
    std::vector<Pair> enters;
    std::map<Key, Pair> next;
    for (auto& [key, was] : touching) {
        auto now = current.find(key);
        const bool still = now != current.end() && now->second.trigger == was.trigger &&
                           now->second.minSeparation <= kStaySeparation;
        if (!still) exits.push_back(was);
    }
    for (auto& [key, now] : current) {
        auto was = touching.find(key);
        const bool wasTouching = was != touching.end() && was->second.trigger == now.trigger;
        // At a separation of 0.005 a pair that was touching stays, while a new one has to come
        // within 0.0005. A pair whose trigger flag flipped counts as new, so it gets an exit and,
        // if close enough, an enter.
        if (now.minSeparation > (wasTouching ? kStaySeparation : kEnterSeparation)) continue;
        if (!wasTouching) enters.push_back(now);
        next.emplace(key, std::move(now));
    }
    // The remembered state is settled before any callback runs, and exits go out before enters.
    touching.swap(next);
    current.clear();
    for (const Pair& p : exits) Deliver(p, Phase::Exit);
    for (const Pair& p : enters) Deliver(p, Phase::Enter);
}

void ContactTracker::Deliver(const Pair& pair, Phase phase) {
    const bool enter = phase == Phase::Enter;
    // A side destroyed since the step has nobody left to tell about, and nothing to point at.
    for (int side = 0; side < 2; ++side) {
        Collider* self = side == 0 ? pair.first.Get() : pair.second.Get();
        Collider* other = side == 0 ? pair.second.Get() : pair.first.Get();
        if (!self || !other) return;
        if (pair.trigger) {
            const bool alive = ForEachReceiver(*self, pair.first, pair.second, [&](Component& c) {
                enter ? c.OnTriggerEnter(other) : c.OnTriggerExit(other);
            });
            if (!alive) return;
            continue;
        }
        Collision collision;
        collision.collider = other;
        collision.rigidbody = other->attachedRigidbody();
        collision.gameObject = &other->gameObject();
        // Velocity, impulse and normals are stored as seen from first; the sign turns them round
        // for second.
        const float sign = side == 0 ? 1.0f : -1.0f;
        collision.relativeVelocity = pair.relativeVelocity * sign;
        collision.impulse = pair.impulseOnFirst * sign;
        if (enter) {
            for (const ContactPoint& p : pair.points) {
                collision.contacts.push_back({p.point, p.normal * sign, p.separation, self, other});
            }
        }
        const bool alive = ForEachReceiver(*self, pair.first, pair.second, [&](Component& c) {
            enter ? c.OnCollisionEnter(collision) : c.OnCollisionExit(collision);
        });
        if (!alive) return;
    }
}

}  // namespace engine
