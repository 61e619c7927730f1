#pragma once

namespace game {

// How an outcome banner moves, as a function of the real seconds since it was shown: it pops in
// from larger than its size, holds, then rises a little as it fades. A goal also flashes the whole
// screen for a moment. Plain numbers, so the look can be checked without a screen.
class BannerMotion {
public:
    static constexpr float kIn = 0.25f;
    static constexpr float kHold = 1.1f;
    static constexpr float kOut = 0.35f;
    // Short of the closing shots that follow an outcome, so the banner is gone before the fade.
    static constexpr float kTotal = kIn + kHold + kOut;
    static constexpr float kStartScale = 1.8f;
    static constexpr float kRise = 40.0f;       // canvas units, over the fade
    static constexpr float kFlashPeak = 0.55f;  // the flash's opacity at its brightest
    static constexpr float kFlashSeconds = 0.35f;
    // The scoreboard's pop when a score changes.
    static constexpr float kPopSeconds = 0.6f;
    static constexpr float kPopScale = 1.5f;

    struct Pose {
        bool shown = false;
        float scale = 1.0f;
        float alpha = 0.0f;
        float rise = 0.0f;   // canvas units up from its place
        float flash = 0.0f;  // the screen flash's opacity
    };

    static Pose At(float seconds, bool flash);
    // The scoreboard's scale and how far its colour is toward the highlight (0 to 1).
    static float PopScale(float seconds);
    static float PopGlow(float seconds);
};

}  // namespace game
