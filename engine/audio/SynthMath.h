#pragma once

#include <algorithm>
#include <cmath>

// Small shapes shared by the sound generators.
namespace engine::synth {

inline constexpr double kTwoPi = 6.283185307179586;
inline constexpr int kRate = 48000;

inline float MidiToHz(float note) {
    return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}
inline float CentsToRatio(float cents) {
    return std::pow(2.0f, cents / 1200.0f);
}

// Linear rise over attack seconds, then an exponential fall with time constant decay.
inline float AttackDecay(double t, double attack, double decay) {
    if (t < 0.0) return 0.0f;
    if (t < attack) return static_cast<float>(t / attack);
    return static_cast<float>(std::exp(-(t - attack) / decay));
}

// Attack, hold at full level, release; zero outside [0, attack + hold + release].
inline float AttackHoldRelease(double t, double attack, double hold, double release) {
    if (t < 0.0) return 0.0f;
    if (t < attack) return static_cast<float>(t / attack);
    t -= attack;
    if (t < hold) return 1.0f;
    t -= hold;
    if (t < release) {
        const double x = 1.0 - t / release;
        return static_cast<float>(x * x);
    }
    return 0.0f;
}

// Smooth 0..1 ramp between edge0 and edge1.
inline float SmoothStep(double edge0, double edge1, double x) {
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return static_cast<float>(t * t * (3.0 - 2.0 * t));
}

// Removes the step of a naive sawtooth at its wrap, so bright voices do not alias into a buzz.
inline double PolyBlep(double phase, double step) {
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Band-limited sawtooth in [-1, 1]; phase in [0, 1), step = frequency / rate.
inline float Saw(double phase, double step) {
    return static_cast<float>(2.0 * phase - 1.0 - PolyBlep(phase, step));
}

}  // namespace engine::synth
