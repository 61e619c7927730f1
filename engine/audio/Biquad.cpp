/*
 * Computes the coefficients of a two-pole filter for four shapes. Each setter gets its angle terms
 * from Prepare and hands raw coefficients to Set, which scales them; the filter's running state is
 * left untouched.
 */
#include "engine/audio/Biquad.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct Angle {
    double cosw;
    double alpha;
};

Angle Prepare(float rate, float frequency, float q) {
    // Kept under Nyquist and away from 0, where the shapes fall apart.
    const double f = std::clamp(static_cast<double>(frequency), 10.0, 0.45 * rate);
    const double w = 6.283185307179586 * f / rate;
    // The floor on q keeps the division finite when q is 0 or negative.
    return {std::cos(w), std::sin(w) / (2.0 * std::max(0.05f, q))};
}

}  // namespace

// Dividing by na0 makes the leading feedback coefficient 1, so Process needs no division per
// sample.
void Biquad::Set(double nb0, double nb1, double nb2, double na0, double na1, double na2) {
    b0 = static_cast<float>(nb0 / na0);
    b1 = static_cast<float>(nb1 / na0);
    b2 = static_cast<float>(nb2 / na0);
    a1 = static_cast<float>(na1 / na0);
    a2 = static_cast<float>(na2 / na0);
}

void Biquad::SetLowPass(float rate, float frequency, float q) {
    const Angle a = Prepare(rate, frequency, q);
    Set((1 - a.cosw) / 2, 1 - a.cosw, (1 - a.cosw) / 2, 1 + a.alpha, -2 * a.cosw, 1 - a.alpha);
}

void Biquad::SetHighPass(float rate, float frequency, float q) {
    const Angle a = Prepare(rate, frequency, q);
    Set((1 + a.cosw) / 2, -(1 + a.cosw), (1 + a.cosw) / 2, 1 + a.alpha, -2 * a.cosw, 1 - a.alpha);
}

void Biquad::SetBandPass(float rate, float frequency, float q) {
    const Angle a = Prepare(rate, frequency, q);
    Set(a.alpha, 0, -a.alpha, 1 + a.alpha, -2 * a.cosw, 1 - a.alpha);
}

void Biquad::SetPeak(float rate, float frequency, float q, float gainDb) {
    const Angle a = Prepare(rate, frequency, q);
    // Divided by 40, not 20, because the centre gain is g squared: 6 dB gives g of about 1.41 and
    // a gain of about 2.
    const double g = std::pow(10.0, gainDb / 40.0);
    Set(1 + a.alpha * g, -2 * a.cosw, 1 - a.alpha * g, 1 + a.alpha / g, -2 * a.cosw, 1 - a.alpha / g);
}

}  // namespace engine
