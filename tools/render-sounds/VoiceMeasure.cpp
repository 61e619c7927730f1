/*
 * Tracks the pitch of a spoken clip and sums it up in four figures. Overlapping frames are cut
 * from the samples, quiet ones are dropped, and autocorrelation finds the period of the others.
 * The pitches are kept in semitones, so equal musical steps count the same for low and high
 * voices.
 */
#include "VoiceMeasure.h"

#include <algorithm>
#include <cmath>

namespace {

// Normalised autocorrelation's best lag in [minLag, maxLag] over one frame; 0 when unvoiced.
int PitchLag(const float* x, int n, int minLag, int maxLag, double& strength) {
    strength = 0.0;
    int best = 0;
    for (int lag = minLag; lag <= maxLag && lag < n; ++lag) {
        double xy = 0.0, xx = 0.0, yy = 0.0;
        for (int i = 0; i + lag < n; ++i) {
            xy += static_cast<double>(x[i]) * x[i + lag];
            xx += static_cast<double>(x[i]) * x[i];
            yy += static_cast<double>(x[i + lag]) * x[i + lag];
        }
        const double r = xx > 0.0 && yy > 0.0 ? xy / std::sqrt(xx * yy) : 0.0;
        if (r > strength) {
            strength = r;
            best = lag;
        }
    }
    // A best match of 0.6 or less counts as unvoiced, though `strength` still reports it.
    return strength > 0.6 ? best : 0;
}

}  // namespace

VoiceMeasure VoiceMeasure::Of(const std::vector<float>& mono, int rate) {
    VoiceMeasure m;
    // At 48000 Hz a frame is 1920 samples, taken every 480. Lags run from 120 to 685, which is 400
    // Hz down to about 70 Hz.
    const int frame = rate * 40 / 1000, hop = rate / 100;
    const int minLag = rate / 400, maxLag = rate / 70;
    float loudest = 0.0f;
    for (float s : mono) loudest = std::max(loudest, std::fabs(s));
    std::vector<double> semitones;
    int sounding = 0;
    for (size_t at = 0; at + static_cast<size_t>(frame) <= mono.size(); at += static_cast<size_t>(hop)) {
        const float* x = mono.data() + at;
        double energy = 0.0;
        for (int i = 0; i < frame; ++i) energy += static_cast<double>(x[i]) * x[i];
        if (std::sqrt(energy / frame) < loudest * 0.03) continue;  // a pause
        ++sounding;
        double strength = 0.0;
        // Semitones above 100 Hz: at 48000 a lag of 240 is 200 Hz, stored as 12.
        if (const int lag = PitchLag(x, frame, minLag, maxLag, strength); lag > 0)
            semitones.push_back(12.0 * std::log2(static_cast<double>(rate) / lag / 100.0));
    }
    // Also catches a silent clip: its frames pass the pause test, as 0 is not below 0, but none
    // has a pitch.
    if (sounding == 0 || semitones.empty()) return m;
    m.voicedShare = static_cast<double>(semitones.size()) / sounding;
    std::vector<double> sorted = semitones;
    std::sort(sorted.begin(), sorted.end());
    m.medianHz = 100.0 * std::pow(2.0, sorted[sorted.size() / 2] / 12.0);
    double mean = 0.0;
    for (double s : semitones) mean += s;
    mean /= static_cast<double>(semitones.size());
    double var = 0.0, glide = 0.0;
    for (size_t i = 0; i < semitones.size(); ++i) {
        var += (semitones[i] - mean) * (semitones[i] - mean);
        // Octave slips of the tracker are not the voice moving.
        if (i > 0) glide += std::min(std::fabs(semitones[i] - semitones[i - 1]), 3.0);
    }
    m.spreadSemitones = std::sqrt(var / static_cast<double>(semitones.size()));
    m.glideSemitones = semitones.size() > 1 ? glide / static_cast<double>(semitones.size() - 1) : 0.0;
    return m;
}
