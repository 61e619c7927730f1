#pragma once

namespace engine {

// Two-pole filter with the usual audio shapes. Coefficients can be reset every few samples for
// sweeps; the state carries over so a sweep does not click.
class Biquad {
public:
    void SetLowPass(float rate, float frequency, float q);
    void SetHighPass(float rate, float frequency, float q);
    // Peak gain 1 at the centre, whatever the q.
    void SetBandPass(float rate, float frequency, float q);
    void SetPeak(float rate, float frequency, float q, float gainDb);

    float Process(float x) {
        const float y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
    void Reset() { z1 = z2 = 0.0f; }

private:
    void Set(double nb0, double nb1, double nb2, double na0, double na1, double na2);

    float b0 = 1.0f, b1 = 0.0f, b2 = 0.0f, a1 = 0.0f, a2 = 0.0f;
    float z1 = 0.0f, z2 = 0.0f;
};

}  // namespace engine
