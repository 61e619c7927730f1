/*
 * Assembles a ball's common parts from a radius, a mass and a drag. AddTo puts the mesh, collider,
 * rigid body and sound on an object at once, while CapsuleForWebs returns a template that adds its
 * capsule when it is applied. Both take their sizes from the same radius, so the drawn ball, its
 * collider and the net's capsule stay matched.
 */
#include "game/pitch/BallBody.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace game {

void BallBody::AddTo(engine::GameObject& object) const {
    object.AddComponent<engine::MeshRenderer>(engine::Primitives::Sphere(radius, 20, 14),
                                              engine::Material::Lit({0.97f, 0.97f, 0.95f, 1.0f}));
    object.AddComponent<engine::SphereCollider>()->radius = radius;
    auto* rigid = object.AddComponent<engine::Rigidbody>();
    rigid->mass = mass;
    rigid->drag = drag;
    rigid->angularDrag = 0.4f;
    rigid->maxAngularVelocity = 50.0f;
    rigid->isKinematic = true;
    auto* kickSound = object.AddComponent<engine::AudioSource>();
    kickSound->playOnAwake = false;
    // Rendered on the first call only and shared by the balls that follow.
    static const engine::AudioClipPtr kick = engine::SoundLibrary::Render("kick");
    kickSound->clip = kick;
}

engine::Template BallBody::CapsuleForWebs() const {
    // Copied so that the lambda does not depend on this BallBody still existing when the template
    // is used.
    const float r = radius;
    return engine::Template{"BallCapsuleForWebs", [r](engine::GameObject& object) {
                                auto* capsule = object.AddComponent<engine::CapsuleCollider>();
                                capsule->radius = r;
                                capsule->height = 2.0f * r;
                                // Only the net reads it; the ball's sphere does the physics.
                                capsule->isTrigger = true;
                            }};
}

}  // namespace game
