#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/physics/ContactPoint.h"

namespace engine {

class Collider;

// Turns the contact points of one step into enter and exit callbacks: each touching pair of
// colliders is reported once when it starts touching and once when it stops, to the components of
// both colliders' objects and of their parents. Only points that really touch count (separation at
// or below kEnterSeparation to start; kStaySeparation keeps a pair touching, so resting contacts do
// not flicker), never bounding-box overlap. Disabled components and inactive objects hear nothing.
class ContactTracker {
public:
    static constexpr float kEnterSeparation = 0.0005f;
    static constexpr float kStaySeparation = 0.01f;

    // One manifold point of the step just run. normalOnA points from b toward a; impulseOnA is the
    // solver's impulse along it; the velocities are the two sides' before the step.
    void Add(Collider& a, Collider& b, float separation, const Vector3& point, const Vector3& normalOnA,
             float impulseOnA, const Vector3& velocityA, const Vector3& velocityB);
    // Compares this step's pairs with the last step's and calls the hooks. Components may enable,
    // disable or destroy anything from inside their callbacks.
    void Dispatch();
    std::size_t TouchingPairs() const { return touching.size(); }

private:
    using Key = std::pair<long long, long long>;
    struct Pair {
        Ref<Collider> first, second;  // first has the lower instance id
        bool trigger = false;
        float minSeparation = 1e30f;
        std::vector<ContactPoint> points;  // seen from first
        Vector3 impulseOnFirst{0.0f};
        Vector3 relativeVelocity{0.0f};  // first's minus second's
    };
    enum class Phase { Enter, Exit };

    static void Deliver(const Pair& pair, Phase phase);

    std::map<Key, Pair> touching;  // pairs touching after the last dispatch
    std::map<Key, Pair> current;   // points gathered for the step being dispatched
};

}  // namespace engine
