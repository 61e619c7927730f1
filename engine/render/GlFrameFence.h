#pragma once

// Engine-private: only renderer sources and render benchmarks include this (it pulls in GL).
#include "engine/render/GlApi.h"

namespace engine {

// Holds the GPU's queue to one presented frame. Some drivers return from a swap at once (a software
// rasteriser behind SDL's offscreen driver): the frames would pile up, taking memory and reaching
// the screen late, and the time between swaps would say nothing. A fence after each swap, waited
// for one swap later, lets the CPU build a frame while the last one is drawn, and no further.
class GlFrameFence {
public:
    GlFrameFence() = default;
    ~GlFrameFence();
    GlFrameFence(const GlFrameFence&) = delete;
    GlFrameFence& operator=(const GlFrameFence&) = delete;

    // Call right after the swap: fences this frame, then waits until the one before it is drawn.
    void AfterPresent();

private:
    GLsync pending = nullptr;
};

}  // namespace engine
