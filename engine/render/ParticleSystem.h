#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/render/Texture.h"

namespace engine {

enum class ParticleShape {
    Sphere,      // every direction
    Hemisphere,  // up and out (turf bursts)
    Cone,        // around the transform's up, within shapeAngle (confetti cannons)
};

// CPU-simulated camera-facing particles: confetti, turf bursts, sparks. Simulation runs in
// Update on scaled time (so a paused game freezes them); drawing is one instanced batch.
class ParticleSystem : public Component {
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Vector4 color;
        float size;
        float age;
        float lifetime;
        float rotation;  // degrees
        float spin;      // degrees per second
        float phase;     // for the flutter
    };

    // Emission.
    bool playOnAwake = false;
    bool looping = false;
    float duration = 1.0f;      // seconds of emission per play
    float emissionRate = 0.0f;  // particles per second while playing
    int maxParticles = 2000;
    ParticleShape shape = ParticleShape::Cone;
    float shapeAngle = 25.0f;  // degrees, for the cone
    float shapeRadius = 0.1f;  // emitters start inside this sphere
    // Each particle's start values are drawn between the two ends.
    Vector2 startLifetime{1.0f, 2.0f};
    Vector2 startSpeed{2.0f, 5.0f};
    Vector2 startSize{0.05f, 0.1f};
    Vector2 startSpin{-180.0f, 180.0f};
    // One is picked at random per particle; empty means white.
    std::vector<Vector4> colors;
    // Motion.
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    float drag = 0.0f;     // per second
    float flutter = 0.0f;  // side-to-side sway of falling paper, in m/s
    bool fadeOut = true;
    bool shrink = false;
    // Looks.
    std::shared_ptr<Texture> texture;  // empty: soft round dots
    bool additive = false;
    bool lit = false;

    void Play();
    void Stop();  // stops emitting; live particles play out
    void Clear();
    // A burst of count particles now, playing or not.
    void Emit(int count);
    bool isPlaying() const { return playing; }
    bool IsAlive() const { return playing || !particles.empty(); }
    int particleCount() const { return static_cast<int>(particles.size()); }
    const std::vector<Particle>& Particles() const { return particles; }

    void Awake() override;
    void Update() override;
    // Advances the simulation by dt seconds (Update calls it with the scaled frame time).
    void Simulate(float dt);

private:
    void Spawn();

    std::vector<Particle> particles;
    bool playing = false;
    float playTime = 0.0f;
    float emitDebt = 0.0f;
};

}  // namespace engine
