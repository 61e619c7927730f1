#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// A small stereo room (parallel damped combs into allpasses), enough to put a dry sound in a
// stadium or a hall instead of in a box.
class SynthReverb {
public:
    struct Settings {
        float size = 0.8f;     // 0 small room .. 1 huge, long tail
        float damping = 0.4f;  // how fast the highs die in the tail
        float width = 1.0f;    // 0 mono tail .. 1 wide
    };

    SynthReverb(int rate, const Settings& settings);
    // One input sample (mono sum of the dry signal) in, a stereo pair of wet signal out.
    void Process(float in, float& outLeft, float& outRight);

private:
    struct Comb {
        std::vector<float> buffer;
        std::size_t index = 0;
        float store = 0.0f;
        float Process(float x, float feedback, float damp);
    };
    struct Allpass {
        std::vector<float> buffer;
        std::size_t index = 0;
        float Process(float x);
    };

    std::vector<Comb> combs[2];
    std::vector<Allpass> allpasses[2];
    float feedback;
    float damp;
    float width;
};

}  // namespace engine
