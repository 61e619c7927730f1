/*
 * Turns a mono sample into a stereo tail by running two separate chains, each summing eight
 * parallel combs and passing the sum through four allpasses in series. The delay lines carry the
 * tail from call to call, so an instance serves one signal, fed in order.
 */
#include "engine/audio/SynthReverb.h"

#include <algorithm>

namespace engine {

namespace {
// Mutually prime delays (in samples at 44.1 kHz), scaled to the rate; the right side is offset
// so the two ears hear different tails.
constexpr int kCombDelays[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kAllpassDelays[] = {556, 441, 341, 225};
constexpr int kStereoSpread = 23;
constexpr float kAllpassFeedback = 0.5f;
constexpr float kInputGain = 0.015f;
}  // namespace

// Reads the oldest sample before overwriting it, so input returns buffer.size() calls later. The
// low-pass in store sits inside the loop, so highs lose more on each pass.
float SynthReverb::Comb::Process(float x, float fb, float dampAmount) {
    const float y = buffer[index];
    store = y * (1.0f - dampAmount) + store * dampAmount;
    buffer[index] = x + store * fb;
    if (++index >= buffer.size()) index = 0;
    return y;
}

float SynthReverb::Allpass::Process(float x) {
    const float delayed = buffer[index];
    buffer[index] = x + delayed * kAllpassFeedback;
    if (++index >= buffer.size()) index = 0;
    return delayed - x;
}

// Feedback stays within 0.7 to 0.98, below 1, so the tail dies away; the default size of 0.8 gives
// 0.924.
SynthReverb::SynthReverb(int rate, const Settings& s)
    : feedback(0.7f + 0.28f * std::clamp(s.size, 0.0f, 1.0f)),
      damp(std::clamp(s.damping, 0.0f, 1.0f) * 0.4f),
      width(std::clamp(s.width, 0.0f, 1.0f)) {
    const double scale = rate / 44100.0;
    for (int side = 0; side < 2; ++side) {
        const int spread = side * kStereoSpread;
        for (int d : kCombDelays) {
            Comb c;
            // At 48 kHz the first comb is 1214 samples on the left and 1239 on the right. Process
            // indexes without a check, so a buffer must hold at least one sample.
            c.buffer.assign(static_cast<size_t>((d + spread) * scale), 0.0f);
            combs[side].push_back(std::move(c));
        }
        for (int d : kAllpassDelays) {
            Allpass a;
            a.buffer.assign(static_cast<size_t>((d + spread) * scale), 0.0f);
            allpasses[side].push_back(std::move(a));
        }
    }
}

void SynthReverb::Process(float in, float& outLeft, float& outRight) {
    float out[2] = {0.0f, 0.0f};
    const float x = in * kInputGain;
    for (int side = 0; side < 2; ++side) {
        for (Comb& c : combs[side]) out[side] += c.Process(x, feedback, damp);
        for (Allpass& a : allpasses[side]) out[side] = a.Process(out[side]);
    }
    // Width 1 gives 1 and 0, keeping the sides apart; width 0 gives 0.5 and 0.5, the same signal
    // on both.
    const float same = 0.5f * (1.0f + width), cross = 0.5f * (1.0f - width);
    outLeft = out[0] * same + out[1] * cross;
    outRight = out[1] * same + out[0] * cross;
}

}  // namespace engine
