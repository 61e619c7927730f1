#pragma once

// Private to the physics module: the Bullet side. No public header includes this file.

#include <btBulletDynamicsCommon.h>

#include <bitset>
#include <memory>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class ClothNet;
struct BodyProxy;

// The Bullet object of one collider: a part of a dynamic body's compound shape, or an object of
// its own (static, or kinematic once it moves or when it belongs to a body but cannot be a part).
struct ColliderProxy {
    Collider* collider = nullptr;
    Rigidbody* resolved = nullptr;  // the body it should belong to, worked out when bodies change
    // As built; a difference from the component's fields means a rebuild.
    bool built = false;
    Collider::Shape shape;
    Vector3 scale{1.0f};
    Vector3 center{0.0f};
    PhysicsMaterial material;
    bool trigger = false;
    int layer = 0;
    Rigidbody* attached = nullptr;
    BodyProxy* owner = nullptr;  // set when it is a part of a dynamic body
    int childIndex = -1;
    btTransform localToBody = btTransform::getIdentity();
    std::unique_ptr<btCollisionShape> btShape;
    float extent = 0.0f;                  // smallest half size of the shape
    std::unique_ptr<btRigidBody> object;  // when it is not a part
    bool kinematic = false;
    Vector3 lastPosition{0.0f};
    Quaternion lastRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

struct BodyProxy {
    Rigidbody* rigidbody = nullptr;
    bool kinematic = false;
    int layer = 0;
    std::vector<ColliderProxy*> parts;
    bool partsDirty = true;
    std::unique_ptr<btRigidBody> body;        // dynamic bodies only
    std::unique_ptr<btCollisionShape> shape;  // owned compound or empty shape; a lone part is used directly
    btCompoundShape* compound = nullptr;
    float minExtent = 0.0f;
    // Parameters as last given to Bullet.
    bool paramsPushed = false;
    float mass = -1.0f, drag = -1.0f, angularDrag = -1.0f;
    bool useGravity = true;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    // The Transform pose after the last write-back, to notice scripts moving the body.
    Vector3 lastPosition{0.0f};
    Quaternion lastRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 velocityRead{0.0f}, angularRead{0.0f};
    Vector3 velocityBeforeStep{0.0f};
};

// The Bullet world behind PhysicsSystem and Physics: it mirrors the registered components, steps,
// and collects contacts. Everything is brought up to date (Sync) before a step or a query.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(ClothNet& cloth);
    void Remove(ClothNet& cloth);

    void Step(float dt);
    void Sync();

    bool Raycast(const Ray& ray, RaycastHit* hit, float maxDistance, int layerMask, bool hitTriggers);
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask, bool hitTriggers);

    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool GetIgnoreLayerCollision(int a, int b) const;
    Vector3 Gravity() const { return gravity; }
    void SetGravity(const Vector3& g);

    // The pair filter: layers, triggers, and which kinds of object may touch at all.
    bool ShouldCollide(const btCollisionObject& a, const btCollisionObject& b) const;
    Collider* ColliderOf(const btCollisionObject& object, int childIndex) const;

private:
    class RayFilter;

    std::vector<RaycastHit> Cast(const Ray& ray, float maxDistance, int layerMask, bool hitTriggers,
                                 bool all);
    void ResolveAttachments();
    void Detach(ColliderProxy& c);
    void Build(ColliderProxy& c);
    void RebuildBody(BodyProxy& b, bool forceCompound = false);
    void PushBody(BodyProxy& b);
    void PushStandalone(ColliderProxy& c);
    void ApplyForces(BodyProxy& b, float dt);
    void ReadBack(BodyProxy& b);
    void TrackKinematic(BodyProxy& b, float dt);
    void CollectContacts();
    void RefilterAll();
    Vector3 VelocityOf(const btCollisionObject& object) const;

    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btBroadphaseInterface> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btOverlapFilterCallback> filter;
    std::unique_ptr<btDiscreteDynamicsWorld> world;

    std::vector<std::unique_ptr<ColliderProxy>> colliders;
    std::vector<std::unique_ptr<BodyProxy>> bodies;
    std::vector<Ref<ClothNet>> cloths;
    std::vector<std::unique_ptr<btCollisionShape>> retiredShapes;  // freed once no compound refers to them
    ContactTracker contacts;
    std::bitset<32 * 32> ignored;
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    bool attachmentsDirty = false;
    bool refilter = false;
};

}  // namespace engine
