#pragma once

#include <cstdint>

namespace engine {

// The sound generators' own random numbers: seeded per sound, so rendering a clip never moves
// the game's generator and the same seed always gives the same samples.
class SynthNoise {
public:
    explicit SynthNoise(std::uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ULL + 0x632BE59BD9B4E019ULL) {
        Next();
    }

    std::uint32_t Next() {
        // splitmix64: fast, and good enough that white noise has no audible pattern.
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
    }
    // Uniform in [0, 1).
    float Unit() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }
    // Uniform in [-1, 1).
    float Bipolar() { return Unit() * 2.0f - 1.0f; }
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
    int RangeInt(int lo, int hi) {
        return hi <= lo ? lo : lo + static_cast<int>(Next() % static_cast<std::uint32_t>(hi - lo));
    }

private:
    std::uint64_t state;
};

}  // namespace engine
