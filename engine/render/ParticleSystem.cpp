/*
 * Simulates particles on the CPU in a single vector. Each Update passes the frame time to
 * Simulate, which first emits, then moves every particle, including those just born, and finally
 * removes the expired ones. Play and Stop only steer the timed emission; Emit spawns directly, and
 * both routes go through Spawn, which enforces maxParticles.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
float Between(const Vector2& range) {
    return Random::Range(range.x, range.y);
}
}  // namespace

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

// Restarts the emission clock and drops any fraction of a particle still owed; live particles
// stay.
void ParticleSystem::Play() {
    playing = true;
    playTime = 0.0f;
    emitDebt = 0.0f;
}

void ParticleSystem::Stop() {
    playing = false;
}

void ParticleSystem::Clear() {
    particles.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    // At the cap new particles are dropped silently, so a burst may come out smaller than asked.
    if (static_cast<int>(particles.size()) >= maxParticles) return;
    const Transform& t = transform();
    Vector3 direction;
    switch (shape) {
        case ParticleShape::Sphere:
            direction = Random::onUnitSphere();
            break;
        case ParticleShape::Hemisphere:
            direction = Random::onUnitSphere();
            // Folding the lower half up in local space, before the rotation, makes the hemisphere
            // follow the transform's up.
            direction.y = std::abs(direction.y);
            direction = t.TransformDirection(direction);
            break;
        case ParticleShape::Cone: {
            // Uniform over the cap of the cone around local up.
            const float cosMax = std::cos(glm::radians(Clamp(shapeAngle, 0.0f, 180.0f)));
            // Equal steps in the cosine cover equal areas of a sphere, whereas drawing the angle
            // itself would crowd directions near the axis. The default 25 degrees draws from about
            // 0.906 to 1.
            const float cosTheta = Random::Range(cosMax, 1.0f);
            const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
            const float phi = Random::Range(0.0f, 6.2831853f);
            direction =
                t.TransformDirection(Vector3(std::cos(phi) * sinTheta, cosTheta, std::sin(phi) * sinTheta));
            break;
        }
    }
    Particle p{};
    p.position = t.position() + Random::insideUnitSphere() * shapeRadius;
    p.velocity = direction * Between(startSpeed);
    p.color = colors.empty() ? Vector4(1.0f)
                             : colors[static_cast<size_t>(Random::Range(0, static_cast<int>(colors.size())))];
    p.size = Between(startSize);
    // The floor keeps lifetimes positive even if startLifetime reaches zero or below.
    p.lifetime = std::max(0.01f, Between(startLifetime));
    p.rotation = Random::Range(0.0f, 360.0f);
    p.spin = Between(startSpin);
    p.phase = Random::Range(0.0f, 6.2831853f);
    particles.push_back(p);
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f) return;
    if (playing) {
        // A one-shot play emits only for what is left of its duration: with duration 1, playTime
        // 0.9 and dt 0.25, just 0.1 s counts, so a long frame adds no extra particles.
        const float emitTime = looping ? dt : std::max(0.0f, std::min(dt, duration - playTime));
        // Fractions carry over between frames: a rate of 10 with dt 0.125 owes 1.25, spawning one
        // and keeping 0.25. The debt is paid even when Spawn refuses at the cap, so no backlog
        // bursts out later.
        emitDebt += emissionRate * emitTime;
        while (emitDebt >= 1.0f) {
            Spawn();
            emitDebt -= 1.0f;
        }
        playTime += dt;
        if (!looping && playTime >= duration) playing = false;
    }
    // The exponential makes damping independent of frame rate: two half steps multiply to the same
    // factor as one whole step.
    const float damping = drag > 0.0f ? std::exp(-drag * dt) : 1.0f;
    for (Particle& p : particles) {
        p.age += dt;
        p.velocity = (p.velocity + gravity * dt) * damping;
        // Sway shifts the position without entering the velocity, so drag and gravity never act on
        // it and it cannot build up.
        Vector3 sway(0.0f);
        if (flutter > 0.0f)
            sway =
                Vector3(std::sin(p.age * 5.0f + p.phase), 0.0f, std::cos(p.age * 4.0f + p.phase)) * flutter;
        p.position += (p.velocity + sway) * dt;
        p.rotation += p.spin * dt;
    }
    particles.erase(std::remove_if(particles.begin(), particles.end(),
                                   [](const Particle& p) { return p.age >= p.lifetime; }),
                    particles.end());
}

}  // namespace engine
