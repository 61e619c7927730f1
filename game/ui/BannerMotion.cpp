#include "game/ui/BannerMotion.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Overshoots a touch before it settles, so the pop reads as a landing rather than a slide.
float EaseOutBack(float t) {
    constexpr float c = 1.7f;
    const float u = t - 1.0f;
    return 1.0f + (c + 1.0f) * u * u * u + c * u * u;
}

}  // namespace

BannerMotion::Pose BannerMotion::At(float seconds, bool flash) {
    Pose pose;
    if (!(seconds >= 0.0f) || seconds >= kTotal) return pose;
    pose.shown = true;
    if (seconds < kIn) {
        const float t = seconds / kIn;
        pose.scale = kStartScale + (1.0f - kStartScale) * EaseOutBack(t);
        pose.alpha = Clamp01(t * 2.0f);
    } else if (seconds < kIn + kHold) {
        pose.alpha = 1.0f;
    } else {
        const float t = (seconds - kIn - kHold) / kOut;
        pose.alpha = 1.0f - t;
        pose.rise = kRise * t * t;
    }
    if (flash && seconds < kFlashSeconds) pose.flash = kFlashPeak * (1.0f - seconds / kFlashSeconds);
    return pose;
}

float BannerMotion::PopScale(float seconds) {
    if (!(seconds >= 0.0f) || seconds >= kPopSeconds) return 1.0f;
    const float t = seconds / kPopSeconds;
    // Up fast, down slowly: a sine hump leaning to the start.
    return 1.0f + (kPopScale - 1.0f) * std::sin(3.14159265f * std::sqrt(t));
}

float BannerMotion::PopGlow(float seconds) {
    if (!(seconds >= 0.0f) || seconds >= kPopSeconds) return 0.0f;
    return 1.0f - seconds / kPopSeconds;
}

}  // namespace game
