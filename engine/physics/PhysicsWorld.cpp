/*
 * Mirrors colliders and bodies into a Bullet world, steps it, and writes the results back.
 * Registration only records a proxy; Sync later compares proxies with their components and builds,
 * rebuilds or moves the Bullet objects. A solid collider on a dynamic body with the same layer
 * becomes part of that body's shape, unless it is a plane; the others get a Bullet object of their
 * own. Step runs move targets, Sync, forces, the simulation, read-back, cloths and contacts in
 * that order, and a ray query runs Sync first.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/ClothNet.h"

namespace engine {

namespace {

// Stored as the user index of a Bullet object, these tell whether its user pointer is a
// ColliderProxy or a BodyProxy. A cast on the wrong tag would read the wrong type.
constexpr int kColliderTag = 1;
constexpr int kBodyTag = 2;
// Used in place of an infinite distance, because the end point of a ray has to be finite.
constexpr float kRayInfinity = 1.0e5f;
constexpr float kTeleport = 1.0f;  // metres in one step

btVector3 ToBt(const Vector3& v) {
    return btVector3(v.x, v.y, v.z);
}
Vector3 FromBt(const btVector3& v) {
    return Vector3(v.x(), v.y(), v.z());
}
btQuaternion ToBt(const Quaternion& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
Quaternion FromBt(const btQuaternion& q) {
    return Quaternion(q.w(), q.x(), q.y(), q.z());
}
btTransform Pose(const Vector3& p, const Quaternion& r) {
    return btTransform(ToBt(r), ToBt(p));
}

// Touching surfaces use the mean of their two values.
btScalar Average(const btCollisionObject* a, const btCollisionObject* b, bool friction) {
    return friction ? 0.5f * (a->getFriction() + b->getFriction())
                    : 0.5f * (a->getRestitution() + b->getRestitution());
}
btScalar CombinedFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return Average(a, b, true);
}
btScalar CombinedRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return Average(a, b, false);
}

// Bullet damps as v *= (1 - d)^dt; this d gives v *= 1 / (1 + drag * dt) for the fixed step.
btScalar DampingFor(float drag) {
    // Zero or negative drag means no damping, so a negative value cannot add speed.
    if (drag <= 0.0f) return 0.0f;
    const double dt = 0.02;
    // With drag 1 a step should scale speed by 1 / 1.02 = 0.9804; over the 50 steps of a second
    // that is 0.3715, so d is about 0.6285.
    return static_cast<btScalar>(1.0 - std::pow(1.0 / (1.0 + drag * dt), 1.0 / dt));
}

// Only the ratios between these volumes matter: RebuildBody uses them to split a body's mass among
// its parts. The size rules have to match MakeShape, or the split would not fit the shapes in the
// world.
float Volume(const Collider::Shape& s, const Vector3& scale) {
    const Vector3 a = glm::abs(scale);
    switch (s.kind) {
        case Collider::Shape::Kind::Box:
            return 8.0f * s.halfExtents.x * s.halfExtents.y * s.halfExtents.z * a.x * a.y * a.z;
        case Collider::Shape::Kind::Sphere: {
            const float r = s.radius * std::max({a.x, a.y, a.z});
            return 4.18879f * r * r * r;
        }
        case Collider::Shape::Kind::Capsule: {
            // The radius follows the wider of the two axes across the capsule, and the straight
            // part is what is left after both caps. Height 2 and radius 0.5 leave 1; height 0.8
            // leaves 0, which is a sphere.
            const float r = s.radius * std::max(a[(s.direction + 1) % 3], a[(s.direction + 2) % 3]);
            const float h = std::max(0.0f, s.height * a[s.direction] - 2.0f * r);
            return 3.14159265f * r * r * h + 4.18879f * r * r * r;
        }
        case Collider::Shape::Kind::Plane:
            return 0.0f;
    }
    return 0.0f;
}

// Builds the scaled Bullet shape and reports in minExtent its smallest half-size, which later sets
// the sweep distances of a fast body. The shapes are centred on their origin, so the collider's
// centre offset goes into the pose instead; see ColliderPose.
std::unique_ptr<btCollisionShape> MakeShape(const Collider::Shape& s, const Vector3& scale,
                                            float* minExtent) {
    const Vector3 a = glm::abs(scale);
    switch (s.kind) {
        case Collider::Shape::Kind::Box: {
            const Vector3 h = s.halfExtents * a;
            *minExtent = std::min({h.x, h.y, h.z});
            return std::make_unique<btBoxShape>(ToBt(h));
        }
        case Collider::Shape::Kind::Sphere: {
            const float r = s.radius * std::max({a.x, a.y, a.z});
            *minExtent = r;
            return std::make_unique<btSphereShape>(r);
        }
        case Collider::Shape::Kind::Capsule: {
            const float r = s.radius * std::max(a[(s.direction + 1) % 3], a[(s.direction + 2) % 3]);
            // Bullet's capsule height leaves out the caps, unlike Shape::height, hence the two
            // radii taken off.
            const float h = std::max(0.0f, s.height * a[s.direction] - 2.0f * r);
            *minExtent = r;
            if (s.direction == 0) return std::make_unique<btCapsuleShapeX>(r, h);
            if (s.direction == 2) return std::make_unique<btCapsuleShapeZ>(r, h);
            return std::make_unique<btCapsuleShape>(r, h);
        }
        case Collider::Shape::Kind::Plane:
            *minExtent = 0.0f;
            // The plane passes through the shape's own origin and faces its local y axis; scale
            // does not change it.
            return std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), 0);
    }
    return nullptr;
}

struct WorldPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

WorldPose ColliderPose(const Collider& c) {
    const Transform& t = c.transform();
    WorldPose p{t.position(), t.rotation(), t.lossyScale()};
    p.position += p.rotation * (c.center * p.scale);
    return p;
}

bool Centred(const btTransform& t) {
    // The limit on the squared length allows an offset of 1e-5. The absolute value of w accepts
    // both q and -q, which are the same rotation.
    return t.getOrigin().length2() < 1e-10f && std::fabs(t.getRotation().w()) > 1.0f - 1e-6f;
}

// Bullet marks a massless body static; that flag has to go, or the object would count as unmoving.
// It may not sleep either, because Bullet derives its speed from its poses only while it is awake.
void MakeKinematic(btRigidBody& object) {
    object.setCollisionFlags((object.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                             btCollisionObject::CF_KINEMATIC_OBJECT);
    object.forceActivationState(DISABLE_DEACTIVATION);
}

// Bullet lets a contact found before the shapes touch (a swept fast ball's predicted contact, or
// one within the contact margin) close its gap within the step, and takes that speed off the
// rebound: a ball off a post loses most of its bounce. Each such point gets the bounciness that
// leaves the ball leaving at bounciness x its approach speed.
class BouncyContactWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    // Runs after the step's contacts are found and before they are solved, so the solver reads the
    // bounciness written here.
    void solveConstraints(btContactSolverInfo& info) override {
        const int count = m_dispatcher1->getNumManifolds();
        for (int i = 0; i < count; ++i) {
            btPersistentManifold* m = m_dispatcher1->getManifoldByIndexInternal(i);
            const btRigidBody* a = btRigidBody::upcast(m->getBody0());
            const btRigidBody* b = btRigidBody::upcast(m->getBody1());
            const btScalar bounce = CombinedRestitution(m->getBody0(), m->getBody1());
            for (int j = 0; j < m->getNumContacts(); ++j) {
                btManifoldPoint& p = m->getContactPoint(j);
                // Points can live on across steps, so each is set back to the plain value before a
                // correction is worked out again.
                p.m_combinedRestitution = bounce;
                const btScalar gap = p.getDistance();
                if (bounce <= 0 || gap <= 0 || !a || !b) continue;
                const btVector3 va =
                    a->getVelocityInLocalPoint(p.getPositionWorldOnA() - a->getCenterOfMassPosition());
                const btVector3 vb =
                    b->getVelocityInLocalPoint(p.getPositionWorldOnB() - b->getCenterOfMassPosition());
                // The normal points from b to a, so the value is positive while the two approach.
                const btScalar closing = -p.m_normalWorldOnB.dot(va - vb);
                if (closing > info.m_restitutionVelocityThreshold) {
                    // With bounciness 0.8, a gap of 0.05, a step of 0.02 and a closing speed of 10
                    // this gives 0.8 + 0.05 / 0.2 = 1.05. The solver aims for 10.5, takes off 0.05
                    // / 0.02 = 2.5 for the gap, and the ball leaves at 8, which is 0.8 of 10.
                    p.m_combinedRestitution = bounce + gap / (info.m_timeStep * closing);
                }
            }
        }
        btDiscreteDynamicsWorld::solveConstraints(info);
    }
};

// Bullet asks this when two bounding boxes first meet and keeps an accepted pair for as long as
// the boxes overlap, so a change of rules needs RefilterAll.
class LayerFilter : public btOverlapFilterCallback {
public:
    explicit LayerFilter(const PhysicsWorld& w) : world(w) {}
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const auto* oa = static_cast<const btCollisionObject*>(a->m_clientObject);
        const auto* ob = static_cast<const btCollisionObject*>(b->m_clientObject);
        return oa && ob && world.ShouldCollide(*oa, *ob);
    }

private:
    const PhysicsWorld& world;
};

}  // namespace

// Ray hits filtered by collider layer and trigger flag; keeps the nearest or all of them.
class PhysicsWorld::RayFilter : public btCollisionWorld::RayResultCallback {
public:
    RayFilter(const PhysicsWorld& w, const Ray& r, float length, int mask, bool triggers, bool all)
        : world(w), ray(r), maxDistance(length), layerMask(mask), hitTriggers(triggers), keepAll(all) {}

    // Lets through the objects that carry one of the two tags. Layer and trigger checks wait until
    // the hit itself is known, since a compound holds several colliders.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object && (object->getUserIndex() == kColliderTag || object->getUserIndex() == kBodyTag);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // For a compound Bullet puts the child number in m_triangleIndex; without shape info, -1
        // makes ColliderOf take the first part.
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = world.ColliderOf(*result.m_collisionObject, child);
        if (!c || (!hitTriggers && c->isTrigger) || !(layerMask & (1 << (c->gameObject().layer & 31)))) {
            // Returning the old fraction leaves the ray's reach as it was, so a rejected collider
            // does not hide those behind it.
            return m_closestHitFraction;
        }
        btVector3 normal = result.m_hitNormalLocal;
        if (!normalInWorldSpace) normal = result.m_collisionObject->getWorldTransform().getBasis() * normal;
        RaycastHit hit;
        // The fraction runs from 0 to 1 over the whole ray: 0.25 of a ray of length 20 is a
        // distance of 5.
        hit.distance = result.m_hitFraction * maxDistance;
        hit.point = ray.GetPoint(hit.distance);
        hit.normal = glm::normalize(FromBt(normal));
        hit.collider = c;
        hit.rigidbody = c->attachedRigidbody();
        // When all hits are wanted the fraction is not shortened, so farther colliders are still
        // reported.
        if (keepAll) {
            hits.push_back(hit);
            return m_closestHitFraction;
        }
        if (hits.empty()) {
            hits.push_back(hit);
        } else {
            hits[0] = hit;
        }
        // Shortening the ray here means that a later hit can only be nearer, which is why it may
        // overwrite hits[0].
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        return result.m_hitFraction;
    }

    std::vector<RaycastHit> hits;

private:
    const PhysicsWorld& world;
    Ray ray;
    float maxDistance;
    int layerMask;
    bool hitTriggers;
    bool keepAll;
};

PhysicsWorld::PhysicsWorld()
    : configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher(std::make_unique<btCollisionDispatcher>(configuration.get())),
      broadphase(std::make_unique<btDbvtBroadphase>()),
      solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      filter(std::make_unique<LayerFilter>(*this)),
      world(std::make_unique<BouncyContactWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                 configuration.get())) {
    // These hooks are global to Bullet, so they hold for every world in the process.
    gCalculateCombinedFrictionCallback = &CombinedFriction;
    gCalculateCombinedRestitutionCallback = &CombinedRestitution;
    // Replaces Bullet's own group and mask test, which is why ShouldCollide has to refuse static
    // pairs itself.
    world->getPairCache()->setOverlapFilterCallback(filter.get());
    world->setGravity(ToBt(gravity));
}

PhysicsWorld::~PhysicsWorld() {
    for (auto& c : colliders) {
        // Objects leave the Bullet world before they are freed, and the components lose their
        // pointers to proxies that are about to go.
        if (c->object) world->removeRigidBody(c->object.get());
        if (c->collider) c->collider->proxy = nullptr;
    }
    for (auto& b : bodies) {
        if (b->body) world->removeRigidBody(b->body.get());
        if (b->rigidbody) b->rigidbody->proxy = nullptr;
    }
}

// ---- registration

void PhysicsWorld::Add(Collider& collider) {
    if (collider.proxy) return;
    auto proxy = std::make_unique<ColliderProxy>();
    proxy->collider = &collider;
    collider.proxy = proxy.get();
    colliders.push_back(std::move(proxy));
    // No Bullet object is made yet; the next Sync finds the body and builds the shape, so it does
    // not matter whether the body or the collider registers first.
    attachmentsDirty = true;
}

void PhysicsWorld::Remove(Collider& collider) {
    ColliderProxy* p = collider.proxy;
    if (!p) return;
    // Has to come first: the body's part list and the Bullet object both hold pointers to the
    // proxy freed below.
    Detach(*p);
    collider.proxy = nullptr;
    colliders.erase(
        std::find_if(colliders.begin(), colliders.end(), [&](const auto& c) { return c.get() == p; }));
}

void PhysicsWorld::Add(Rigidbody& body) {
    if (body.proxy) return;
    auto proxy = std::make_unique<BodyProxy>();
    proxy->rigidbody = &body;
    proxy->kinematic = body.isKinematic;
    proxy->layer = body.gameObject().layer;
    // Starting from the present pose keeps the first kinematic step from measuring a jump.
    proxy->lastPosition = body.transform().position();
    proxy->lastRotation = body.transform().rotation();
    body.proxy = proxy.get();
    bodies.push_back(std::move(proxy));
    attachmentsDirty = true;
}

void PhysicsWorld::Remove(Rigidbody& body) {
    BodyProxy* b = body.proxy;
    if (!b) return;
    for (auto& c : colliders) {
        if (c->resolved == &body) c->resolved = nullptr;
        // The colliders let go of the body while its proxy still exists. The next Sync builds them
        // again, under another body further up or as static ones.
        if (c->attached == &body) Detach(*c);
    }
    if (b->body) world->removeRigidBody(b->body.get());
    body.proxy = nullptr;
    body.inertia = Vector3(0.0f);
    body.sleeping = false;
    bodies.erase(std::find_if(bodies.begin(), bodies.end(), [&](const auto& p) { return p.get() == b; }));
    attachmentsDirty = true;
}

void PhysicsWorld::Add(ClothNet& cloth) {
    const bool known =
        std::any_of(cloths.begin(), cloths.end(), [&](const Ref<ClothNet>& r) { return r.Get() == &cloth; });
    if (!known) cloths.emplace_back(&cloth);
}

void PhysicsWorld::Remove(ClothNet& cloth) {
    // Entries whose cloth is already gone are dropped on the way.
    std::erase_if(cloths, [&](const Ref<ClothNet>& r) { return !r || r.Get() == &cloth; });
}

// ---- settings

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::Error("IgnoreLayerCollision: layers run from 0 to 31, not ", a, " and ", b);
        return;
    }
    if (ignored[a * 32 + b] == ignore) return;
    // The table is kept symmetric, so one lookup serves both orders: layers 3 and 5 use entries
    // 101 and 163.
    ignored[a * 32 + b] = ignore;
    ignored[b * 32 + a] = ignore;
    refilter = true;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return ignored[a * 32 + b];
}

void PhysicsWorld::SetGravity(const Vector3& g) {
    gravity = g;
    world->setGravity(ToBt(g));
    // Bullet passes a new world gravity on to awake bodies only, so sleeping ones are set here.
    // Bodies that do not use gravity keep theirs at zero.
    for (auto& b : bodies) {
        if (b->body && b->useGravity) b->body->setGravity(ToBt(g));
    }
}

// ---- filtering

bool PhysicsWorld::ShouldCollide(const btCollisionObject& a, const btCollisionObject& b) const {
    struct Side {
        int layer = 0;
        int mobility = 0;  // 0 no body, 1 follows a body, 2 dynamic
        bool trigger = false;
        const Rigidbody* body = nullptr;
    };
    auto side = [](const btCollisionObject& o, Side& s) {
        if (o.getUserIndex() == kBodyTag) {
            const auto* body = static_cast<const BodyProxy*>(o.getUserPointer());
            if (body->parts.empty()) return false;
            s = {body->layer, 2, false, body->rigidbody};
            return true;
        }
        if (o.getUserIndex() == kColliderTag) {
            const auto* c = static_cast<const ColliderProxy*>(o.getUserPointer());
            // A collider that has both a body and an object of its own follows the body but is not
            // pushed, for example a trigger or one riding on a kinematic body.
            s = {c->layer, c->attached ? 1 : 0, c->trigger, c->attached};
            return true;
        }
        return false;
    };
    Side sa, sb;
    if (!side(a, sa) || !side(b, sb)) return false;
    // Colliders of one body do not meet each other, or a trigger on a body would report the body's
    // own parts.
    if (sa.body && sa.body == sb.body) return false;
    if (ignored[(sa.layer & 31) * 32 + (sb.layer & 31)]) return false;
    // A trigger pair needs a body on at least one side; a solid pair needs a dynamic one, as
    // otherwise neither side could be pushed away.
    if (sa.trigger || sb.trigger) return sa.mobility > 0 || sb.mobility > 0;
    return sa.mobility == 2 || sb.mobility == 2;
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject& object, int childIndex) const {
    if (object.getUserIndex() == kColliderTag)
        return static_cast<const ColliderProxy*>(object.getUserPointer())->collider;
    if (object.getUserIndex() != kBodyTag) return nullptr;
    const auto* b = static_cast<const BodyProxy*>(object.getUserPointer());
    if (b->parts.empty()) return nullptr;
    // A lone part is used without a compound and has no child number, so an index out of range
    // means part 0.
    if (childIndex < 0 || childIndex >= static_cast<int>(b->parts.size())) childIndex = 0;
    return b->parts[static_cast<size_t>(childIndex)]->collider;
}

// ---- building

void PhysicsWorld::ResolveAttachments() {
    for (auto& c : colliders) {
        Rigidbody* r = c->collider->attachedRigidbody();
        // Only the wanted body is noted here; Sync compares it with attached and rebuilds where
        // they differ. A body that is enabled but not registered yet counts as none until its own
        // Add asks for another pass.
        c->resolved = (r && r->proxy) ? r : nullptr;
    }
    attachmentsDirty = false;
}

// Leaves the proxy unbuilt, so that the next Sync builds it afresh. The kinematic flag is left
// alone: a collider that has moved once stays a kinematic object after a rebuild.
void PhysicsWorld::Detach(ColliderProxy& c) {
    if (c.owner) {
        auto& parts = c.owner->parts;
        parts.erase(std::remove(parts.begin(), parts.end(), &c), parts.end());
        c.owner->partsDirty = true;
        c.owner = nullptr;
        // The owner's compound still points at the shape until the owner is rebuilt.
        if (c.btShape) retiredShapes.push_back(std::move(c.btShape));
    }
    if (c.object) {
        // The object refers to the shape, so it goes before the shape is freed.
        world->removeRigidBody(c.object.get());
        c.object.reset();
    }
    c.btShape.reset();
    c.attached = nullptr;
    c.built = false;
}

void PhysicsWorld::Build(ColliderProxy& c) {
    Collider& col = *c.collider;
    const WorldPose pose = ColliderPose(col);
    // These copies record what was built. Sync compares them with the component to spot a change,
    // so a new field that affects the build needs a copy here and a comparison there.
    c.shape = col.GetShape();
    c.scale = pose.scale;
    c.center = col.center;
    c.material = col.material;
    c.trigger = col.isTrigger;
    c.layer = col.gameObject().layer;
    c.attached = c.resolved;
    c.lastPosition = pose.position;
    c.lastRotation = pose.rotation;
    c.btShape = MakeShape(c.shape, c.scale, &c.extent);
    c.built = true;

    BodyProxy* body = c.attached ? c.attached->proxy : nullptr;
    // Parts share the body's layer and its solid response, so a trigger or a collider on another
    // layer cannot be one. A kinematic body has no Bullet body to join, and Bullet's plane shape
    // is for static use.
    const bool part = body && !body->kinematic && !c.trigger && c.layer == body->layer &&
                      c.shape.kind != Collider::Shape::Kind::Plane;
    if (part) {
        c.owner = body;
        body->parts.push_back(&c);
        body->partsDirty = true;
        return;
    }
    if (c.shape.kind == Collider::Shape::Kind::Plane && body && !c.trigger) {
        Log::Warning("PlaneCollider on '", col.name(), "' cannot move with a body; it stays where it is");
    }
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, c.btShape.get());
    info.m_startWorldTransform = Pose(pose.position, pose.rotation);
    info.m_friction = c.material.friction;
    info.m_restitution = c.material.bounciness;
    c.object = std::make_unique<btRigidBody>(info);
    // Tag and pointer are set before the object joins the world, since the overlap filter may read
    // them while it is being added.
    c.object->setUserIndex(kColliderTag);
    c.object->setUserPointer(&c);
    if (c.trigger) {
        // Contacts are still found and reported, but the solver does not push anything apart.
        c.object->setCollisionFlags(c.object->getCollisionFlags() |
                                    btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }
    // Colliders riding on a body, and any that moved before, follow their Transform every step.
    if (c.attached || c.kinematic) MakeKinematic(*c.object);
    world->addRigidBody(c.object.get());
}

// Makes the body's shape, mass and inertia anew from its parts. An existing Bullet body is reused,
// but it is out of the world while its shape and mass change; adding it back gives it a fresh
// bounding box and puts its pairs to the filter again.
void PhysicsWorld::RebuildBody(BodyProxy& b, bool forceCompound) {
    b.partsDirty = false;
    Rigidbody& rb = *b.rigidbody;
    const Vector3 origin = rb.transform().position();
    const Quaternion turn = rb.transform().rotation();
    const btTransform bodyPose = Pose(origin, turn);
    if (b.body) world->removeRigidBody(b.body.get());

    std::unique_ptr<btCollisionShape> shape;
    btCollisionShape* used = nullptr;
    b.compound = nullptr;
    float totalVolume = 0.0f;
    b.minExtent = 1e30f;
    for (size_t i = 0; i < b.parts.size(); ++i) {
        ColliderProxy& p = *b.parts[i];
        const WorldPose pose = ColliderPose(*p.collider);
        // The collider's pose as seen from the body: with an unturned body at (1, 0, 0), a
        // collider at (1, 2, 0) gets the local origin (0, 2, 0).
        p.localToBody = bodyPose.inverse() * Pose(pose.position, pose.rotation);
        if (Centred(p.localToBody)) p.localToBody.setIdentity();
        p.childIndex = static_cast<int>(i);
        totalVolume += Volume(p.shape, p.scale);
        b.minExtent = std::min(b.minExtent, p.extent);
    }
    if (b.parts.empty()) {
        // An empty shape lets a body without colliders still fall and move.
        shape = std::make_unique<btEmptyShape>();
        used = shape.get();
        b.minExtent = 0.0f;
    } else if (b.parts.size() == 1 && !forceCompound && Centred(b.parts[0]->localToBody)) {
        // One shape at the origin, the ball: used as it is, so fast shots get swept.
        used = b.parts[0]->btShape.get();
    } else {
        auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.parts.size()));
        // Children go in the order of parts, so childIndex and ColliderOf agree with Bullet's
        // child numbers.
        for (ColliderProxy* p : b.parts) compound->addChildShape(p->localToBody, p->btShape.get());
        b.compound = compound.get();
        used = compound.get();
        shape = std::move(compound);
    }

    // Inertia: each part's own, shifted to the body origin, by its share of the volume.
    if (rb.mass <= 0.0f)
        Log::Warning("Rigidbody on '", rb.name(), "': mass must be above 0; using a tiny mass");
    const float mass = std::max(rb.mass, 1e-6f);
    btVector3 inertia(0, 0, 0);
    for (ColliderProxy* p : b.parts) {
        // Volumes 1 and 3 with mass 8 give shares of 2 and 6. If no part has volume, the mass is
        // split evenly.
        const float share = totalVolume > 0.0f ? Volume(p->shape, p->scale) / totalVolume
                                               : 1.0f / static_cast<float>(b.parts.size());
        btVector3 own;
        p->btShape->calculateLocalInertia(mass * share, own);
        const btMatrix3x3 r = p->localToBody.getBasis();
        // Turns the part's inertia into the body's axes. Only the diagonal is used below, since
        // Bullet takes one value for each axis.
        const btMatrix3x3 rotated =
            r * btMatrix3x3(own.x(), 0, 0, 0, own.y(), 0, 0, 0, own.z()) * r.transpose();
        const btVector3 d = p->localToBody.getOrigin();
        const btScalar d2 = d.length2();
        // Mass 2 at (0, 3, 0) adds 2 * 9 = 18 about x and z and nothing about y, the axis it sits
        // on.
        for (int k = 0; k < 3; ++k) inertia[k] += rotated[k][k] + mass * share * (d2 - d[k] * d[k]);
    }
    // A body with no parts gets the inertia of a solid cube with edges of 1, so it can still be
    // turned.
    if (b.parts.empty()) inertia = btVector3(mass, mass, mass) / 6.0f;

    if (!b.body) {
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, used, inertia);
        info.m_startWorldTransform = bodyPose;
        b.body = std::make_unique<btRigidBody>(info);
        b.body->setUserIndex(kBodyTag);
        b.body->setUserPointer(&b);
        b.body->setSleepingThresholds(0.05f, 0.05f);
        b.body->setLinearVelocity(ToBt(rb.velocity));
        b.body->setAngularVelocity(ToBt(rb.angularVelocity));
    } else {
        b.body->setCollisionShape(used);
        b.body->setWorldTransform(bodyPose);
        b.body->setInterpolationWorldTransform(bodyPose);
        b.body->setMassProps(mass, inertia);
        // setMassProps changes the local inertia only; the world tensor that torques and impulses
        // go through has to be refreshed.
        b.body->updateInertiaTensor();
    }
    // The raw value is kept, not the clamped one, or a mass of 0 would differ at each Sync and
    // rebuild the body over and over.
    b.mass = rb.mass;
    // Makes PushBody send damping, gravity and axis limits again; adding a new body to the world
    // below gives it the world's gravity, even if the component does not want it.
    b.paramsPushed = false;
    b.shape = std::move(shape);  // the old one is no longer referenced
    if (!b.parts.empty()) {
        // A Bullet object has one friction and one bounciness, so the first part speaks for the
        // whole body.
        b.body->setFriction(b.parts[0]->material.friction);
        b.body->setRestitution(b.parts[0]->material.bounciness);
        // Sweep fast bodies so a shot cannot pass through a post between two steps.
        b.body->setCcdMotionThreshold(b.minExtent * 0.5f);
        // With a smallest half-size of 0.11, a move of more than 0.055 in one step is swept with a
        // sphere of radius 0.088; at 20 m/s a step covers 0.4.
        b.body->setCcdSweptSphereRadius(b.minExtent * 0.8f);
    }
    rb.inertia = FromBt(inertia);
    world->addRigidBody(b.body.get());
    b.body->activate(true);
    b.lastPosition = origin;
    b.lastRotation = turn;
}

// ---- per step

void PhysicsWorld::Sync() {
    if (refilter) RefilterAll();
    // The order of the stages matters: kinematic and layer changes, then attachments, then
    // colliders, then the bodies made of them. Each stage reads what the one before has settled.
    for (auto& b : bodies) {
        Rigidbody& rb = *b->rigidbody;
        if (rb.isKinematic != b->kinematic || rb.gameObject().layer != b->layer) {
            b->kinematic = rb.isKinematic;
            b->layer = rb.gameObject().layer;
            for (auto& c : colliders) {
                if (c->attached == &rb) Detach(*c);
            }
            // A kinematic body has no Bullet body of its own; its colliders get kinematic objects
            // instead.
            if (b->body && b->kinematic) {
                world->removeRigidBody(b->body.get());
                b->body.reset();
                b->shape.reset();
            }
            b->partsDirty = true;
            attachmentsDirty = true;
        }
    }
    if (attachmentsDirty) ResolveAttachments();
    for (auto& c : colliders) {
        const Collider& col = *c->collider;
        const bool changed = !c->built || c->resolved != c->attached || c->trigger != col.isTrigger ||
                             c->layer != col.gameObject().layer || !(c->shape == col.GetShape()) ||
                             c->center != col.center || c->material.friction != col.material.friction ||
                             c->material.bounciness != col.material.bounciness ||
                             c->scale != col.transform().lossyScale();
        if (changed) {
            Detach(*c);
            Build(*c);
        }
    }
    for (auto& b : bodies) {
        if (b->kinematic) continue;
        if (b->partsDirty || !b->body || b->rigidbody->mass != b->mass) RebuildBody(*b);
        PushBody(*b);
    }
    // Only now have the rebuilt compounds stopped pointing at the shapes taken from them.
    retiredShapes.clear();
    for (auto& c : colliders) {
        if (c->object) PushStandalone(*c);
    }
}

void PhysicsWorld::PushBody(BodyProxy& b) {
    Rigidbody& rb = *b.rigidbody;
    btRigidBody& body = *b.body;
    const Transform& t = rb.transform();
    const Vector3 p = t.position();
    const Quaternion r = t.rotation();
    // ReadBack stores the pose that the Transform held after the step, so a difference means that
    // something else has moved it.
    if (p != b.lastPosition || r != b.lastRotation) {
        // A script moved the body: teleport it, keeping its velocity.
        const btTransform pose = Pose(p, r);
        body.setWorldTransform(pose);
        body.setInterpolationWorldTransform(pose);
        body.activate(true);
        // A query may run before the next step, so the bounding box cannot wait for it.
        world->updateSingleAabb(&body);
        b.lastPosition = p;
        b.lastRotation = r;
    }
    if (!b.paramsPushed || rb.drag != b.drag || rb.angularDrag != b.angularDrag ||
        rb.useGravity != b.useGravity || rb.constraints != b.constraints) {
        b.paramsPushed = true;
        b.drag = rb.drag;
        b.angularDrag = rb.angularDrag;
        b.useGravity = rb.useGravity;
        b.constraints = rb.constraints;
        body.setDamping(DampingFor(rb.drag), DampingFor(rb.angularDrag));
        // The flag keeps Bullet from handing the world's gravity back to a body that opted out.
        body.setFlags(rb.useGravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(rb.useGravity ? ToBt(gravity) : btVector3(0, 0, 0));
        body.setLinearFactor(ToBt(rb.FreeAxes(false)));
        body.setAngularFactor(ToBt(rb.FreeAxes(true)));
        body.activate(true);
    }
    // Child colliders animated relative to the body move their part of the compound.
    if (!b.parts.empty()) {
        btCompoundShape* compound = b.compound;
        const btTransform inverse = Pose(p, r).inverse();
        bool moved = false;
        for (ColliderProxy* part : b.parts) {
            const WorldPose pose = ColliderPose(*part->collider);
            const btTransform local = inverse * Pose(pose.position, pose.rotation);
            // The tolerances absorb rounding in the poses, which could otherwise refit the
            // compound although no part has moved.
            if ((local.getOrigin() - part->localToBody.getOrigin()).length2() > 1e-10f ||
                std::fabs(local.getRotation().dot(part->localToBody.getRotation())) < 1.0f - 1e-6f) {
                if (!compound) {
                    // The lone centred part moved off the origin: it needs a compound now.
                    RebuildBody(b, true);
                    compound = b.compound;
                }
                part->localToBody = local;
                // Passing false puts off refitting the compound's box, which is then done once
                // after the loop.
                compound->updateChildTransform(part->childIndex, local, false);
                moved = true;
            }
        }
        if (moved) {
            compound->recalculateLocalAabb();
            world->updateSingleAabb(&body);
        }
    }
    const Vector3 freeLinear = rb.FreeAxes(false);
    const Vector3 freeAngular = rb.FreeAxes(true);
    // A velocity that differs from the one read back was set from outside, and a sleeping body
    // would ignore it.
    if (rb.velocity != b.velocityRead || rb.angularVelocity != b.angularRead) {
        body.activate(true);
        b.velocityRead = rb.velocity;
        b.angularRead = rb.angularVelocity;
    }
    // Between steps the component's velocity is the master copy; the factors take out motion along
    // locked axes.
    body.setLinearVelocity(ToBt(rb.velocity * freeLinear));
    body.setAngularVelocity(ToBt(rb.angularVelocity * freeAngular));
}

void PhysicsWorld::PushStandalone(ColliderProxy& c) {
    const WorldPose pose = ColliderPose(*c.collider);
    // An unmoved kinematic object keeps its pose, from which Bullet derives a speed of zero.
    if (pose.position == c.lastPosition && pose.rotation == c.lastRotation) return;
    btRigidBody& object = *c.object;
    if (!object.isKinematicObject()) {
        // First move of a static collider: from now on it is a kinematic object that shoves bodies.
        world->removeRigidBody(&object);
        // Bullet sorts objects into static and other ones when they are added, so the flag is
        // changed while the object is out of the world.
        MakeKinematic(object);
        // Starting from the old pose gives the first move a speed: 0.1 in a step of 0.02 is 5 m/s.
        object.setInterpolationWorldTransform(Pose(c.lastPosition, c.lastRotation));
        world->addRigidBody(&object);
        c.kinematic = true;
    }
    const btTransform moved = Pose(pose.position, pose.rotation);
    object.setWorldTransform(moved);
    // Bullet takes the follower's speed from its pose at the last step. A jump of a metre or more
    // in one step is a script placing it (the keeper set in goal during a pause), not motion that
    // should hit the ball at a hundred metres a second.
    if ((moved.getOrigin() - object.getInterpolationWorldTransform().getOrigin()).length2() >
        kTeleport * kTeleport) {
        // With both poses equal the speed comes out as zero. The distance is measured from the
        // pose at the last step, so moves seen by several Syncs between two steps add up: 0.6 and
        // 0.6 along one line count as a jump of 1.2.
        object.setInterpolationWorldTransform(moved);
    }
    world->updateSingleAabb(&object);
    c.lastPosition = pose.position;
    c.lastRotation = pose.rotation;
}

void PhysicsWorld::RefilterAll() {
    refilter = false;
    // Pairs were accepted or refused when their boxes first met; re-adding asks the filter again.
    for (auto& c : colliders) {
        if (!c->object) continue;
        world->removeRigidBody(c->object.get());
        world->addRigidBody(c->object.get());
    }
    for (auto& b : bodies) {
        if (!b->body) continue;
        world->removeRigidBody(b->body.get());
        world->addRigidBody(b->body.get());
    }
}

void PhysicsWorld::ApplyForces(BodyProxy& b, float dt) {
    Rigidbody& rb = *b.rigidbody;
    btRigidBody& body = *b.body;
    // Sleep is applied before the forces, so a push given in the same step wakes the body again.
    if (rb.sleepRequested) {
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.setActivationState(ISLAND_SLEEPING);
        rb.sleepRequested = false;
    }
    // An acceleration times the mass becomes a force: 3 on a mass of 2 is 6, and Bullet divides
    // the mass out again. The lower limit matches the one in RebuildBody.
    const Vector3 force = rb.pendingForce + rb.pendingAcceleration * std::max(rb.mass, 1e-6f);
    const Vector3 freeAngular = rb.FreeAxes(true);
    btVector3 spin = body.getAngularVelocity();
    // Angular acceleration goes straight to the spin, 10 over a step of 0.02 adding 0.2 whatever
    // the inertia, while an angular impulse goes through the inverse inertia. Setting the spin
    // directly skips Bullet's angular factor, so locked axes are masked by hand.
    spin += ToBt(rb.pendingAngularAcceleration * dt * freeAngular);
    spin += body.getInvInertiaTensorWorld() * ToBt(rb.pendingAngularImpulse) * ToBt(freeAngular);
    body.setAngularVelocity(spin);
    body.applyCentralForce(ToBt(force));
    body.applyTorque(ToBt(rb.pendingTorque));
    // Pushes that add up to zero do not wake a sleeping body.
    const bool pushed = force != Vector3(0.0f) || rb.pendingTorque != Vector3(0.0f) ||
                        rb.pendingAngularAcceleration != Vector3(0.0f) ||
                        rb.pendingAngularImpulse != Vector3(0.0f);
    if (pushed || rb.wakeRequested) body.activate(true);
    rb.pendingForce = rb.pendingAcceleration = rb.pendingTorque = Vector3(0.0f);
    rb.pendingAngularAcceleration = rb.pendingAngularImpulse = Vector3(0.0f);
    rb.wakeRequested = false;
    // Taken before the solver changes it, so that CollectContacts can report the speed at which
    // the two sides met.
    b.velocityBeforeStep = FromBt(body.getLinearVelocity());
}

void PhysicsWorld::ReadBack(BodyProxy& b) {
    Rigidbody& rb = *b.rigidbody;
    btRigidBody& body = *b.body;
    Transform& t = rb.transform();
    const btTransform& pose = body.getWorldTransform();
    t.SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
    // Read back from the Transform, not from Bullet: conversion through a parent may round, and
    // PushBody would take the difference for a script's move.
    b.lastPosition = t.position();
    b.lastRotation = t.rotation();
    btVector3 spin = body.getAngularVelocity();
    const float limit = std::max(0.0f, rb.maxAngularVelocity);
    if (spin.length2() > limit * limit) {
        // A limit of 7 and a spin of 14 give a factor of 0.5. The length is above a limit of at
        // least 0, so the division is by a positive number.
        spin *= limit / spin.length();
        body.setAngularVelocity(spin);
    }
    rb.velocity = FromBt(body.getLinearVelocity());
    rb.angularVelocity = FromBt(spin);
    // Remembered so that PushBody can tell a later change from the step's own result.
    b.velocityRead = rb.velocity;
    b.angularRead = rb.angularVelocity;
    rb.sleeping = body.getActivationState() == ISLAND_SLEEPING;
}

// Applies the move targets, then derives the body's velocity from how far it went since the last
// step, which other code can read like that of a dynamic body. dt must be above zero.
void PhysicsWorld::TrackKinematic(BodyProxy& b, float dt) {
    Rigidbody& rb = *b.rigidbody;
    Transform& t = rb.transform();
    if (rb.hasMovePosition) t.SetPosition(rb.movePosition);
    if (rb.hasMoveRotation) t.SetRotation(rb.moveRotation);
    rb.hasMovePosition = rb.hasMoveRotation = false;
    const Vector3 p = t.position();
    const Quaternion r = t.rotation();
    rb.velocity = (p - b.lastPosition) / dt;
    Quaternion delta = r * glm::inverse(b.lastRotation);
    // q and -q are the same rotation; a positive w picks the shorter way round.
    if (delta.w < 0.0f) delta = -delta;
    // Rounding can lift w above 1, where acos is undefined. A quarter turn has w = 0.7071 and an
    // angle of 1.5708, which over 0.02 is 78.5 radians a second.
    const float angle = 2.0f * std::acos(std::min(1.0f, delta.w));
    const Vector3 axis(delta.x, delta.y, delta.z);
    const float len = glm::length(axis);
    rb.angularVelocity = len > 1e-6f ? axis / len * (angle / dt) : Vector3(0.0f);
    b.lastPosition = p;
    b.lastRotation = r;
    // Forces on a kinematic body are dropped, so they do not pile up and act once it turns
    // dynamic.
    rb.pendingForce = rb.pendingAcceleration = rb.pendingTorque = Vector3(0.0f);
    rb.pendingAngularAcceleration = rb.pendingAngularImpulse = Vector3(0.0f);
}

Vector3 PhysicsWorld::VelocityOf(const btCollisionObject& object) const {
    // By now the solver has changed the body's velocity, so the saved one is used. A standalone
    // collider gives the velocity Bullet derived from its poses.
    if (object.getUserIndex() == kBodyTag)
        return static_cast<const BodyProxy*>(object.getUserPointer())->velocityBeforeStep;
    if (const auto* body = btRigidBody::upcast(&object)) return FromBt(body->getLinearVelocity());
    return Vector3(0.0f);
}

void PhysicsWorld::CollectContacts() {
    const int count = dispatcher->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        if (points == 0) continue;
        const btCollisionObject& a = *m->getBody0();
        const btCollisionObject& b = *m->getBody1();
        const Vector3 va = VelocityOf(a);
        const Vector3 vb = VelocityOf(b);
        for (int j = 0; j < points; ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            // For a compound the index is the child number, which leads back to the collider that
            // touched.
            Collider* ca = ColliderOf(a, p.m_index0);
            Collider* cb = ColliderOf(b, p.m_index1);
            if (!ca || !cb || ca == cb) continue;
            const Vector3 point = 0.5f * (FromBt(p.getPositionWorldOnA()) + FromBt(p.getPositionWorldOnB()));
            // Bullet's normal points from its second object to its first, the direction Add
            // expects. Points that are near but not touching are passed on too; the tracker
            // applies the limits.
            contacts.Add(*ca, *cb, p.getDistance(), point, FromBt(p.m_normalWorldOnB), p.getAppliedImpulse(),
                         va, vb);
        }
    }
}

void PhysicsWorld::Step(float dt) {
    for (auto& b : bodies) {
        Rigidbody& rb = *b->rigidbody;
        // The component's flag is what is wanted, the proxy's is what the last Sync built. A body
        // made kinematic since then is not tracked until the next step.
        if (rb.isKinematic) {
            if (b->kinematic) TrackKinematic(*b, dt);
            continue;
        }
        // A body let go this frame keeps the velocity the script gave it; the sync below frees it.
        // A dynamic body given a target goes there at the start of the step.
        if (rb.hasMovePosition) rb.transform().SetPosition(rb.movePosition);
        if (rb.hasMoveRotation) rb.transform().SetRotation(rb.moveRotation);
        rb.hasMovePosition = rb.hasMoveRotation = false;
    }
    // Must follow the moves above, so that they reach Bullet within this step.
    Sync();
    for (auto& b : bodies) {
        if (b->body) ApplyForces(*b, dt);
    }
    // Zero substeps makes Bullet advance once by exactly dt, with no interpolation of its own.
    world->stepSimulation(dt, 0);
    for (auto& b : bodies) {
        if (b->body) ReadBack(*b);
    }
    // Cloths come after the read-back, when the Transforms already hold the new poses.
    for (const Ref<ClothNet>& cloth : cloths) {
        if (cloth) cloth->Simulate(dt, gravity);
    }
    CollectContacts();
    // Comes last because callbacks may remove colliders or bodies, which would upset the loops
    // above and the manifolds being read.
    contacts.Dispatch();
}

// ---- queries

std::vector<RaycastHit> PhysicsWorld::Cast(const Ray& ray, float maxDistance, int layerMask, bool hitTriggers,
                                           bool all) {
    // Components or Transforms may have changed since the last step, and the query has to see
    // them.
    Sync();
    const float length = std::min(maxDistance, kRayInfinity);
    // Written as a negation so that a NaN length is refused along with zero and negative ones. A
    // direction without length could not be normalised.
    if (!(length > 0.0f) || glm::length(ray.direction) < 1e-12f) return {};
    // With a unit direction the distances are in world units, whatever length the caller's vector
    // had.
    const Ray unit{ray.origin, glm::normalize(ray.direction)};
    RayFilter filterHits(*this, unit, length, layerMask, hitTriggers, all);
    world->rayTest(ToBt(unit.origin), ToBt(unit.GetPoint(length)), filterHits);
    // Bullet reports objects in the order it visits them, not by distance.
    std::sort(filterHits.hits.begin(), filterHits.hits.end(),
              [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
    // A member of a local object is not moved automatically on return; without std::move the list
    // would be copied.
    return std::move(filterHits.hits);
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit* hit, float maxDistance, int layerMask,
                           bool hitTriggers) {
    std::vector<RaycastHit> found = Cast(ray, maxDistance, layerMask, hitTriggers, false);
    if (found.empty()) return false;
    // On a miss the caller's hit is left unchanged.
    if (hit) *hit = found[0];
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                                 bool hitTriggers) {
    return Cast(ray, maxDistance, layerMask, hitTriggers, true);
}

}  // namespace engine
