#pragma once

#include <cstdint>

#include "engine/core/MathTypes.h"

namespace engine {

// A small, fast generator (PCG32) whose sequence is the same on every platform and compiler,
// so a seed replays a run exactly.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0x853c49e6748fea9bULL) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint32_t NextU32();
    // Uniform in [lo, hi) without modulo bias; lo when hi <= lo.
    int RangeInt(int lo, int hi);
    // Uniform in [lo, hi], both ends reachable.
    float RangeFloat(float lo, float hi);
    // Maps 32 random bits onto [0, 1] with both ends reachable.
    static float UnitFromBits(std::uint32_t bits) { return static_cast<float>(bits >> 8u) / 16777215.0f; }

private:
    std::uint64_t state = 0;
    std::uint64_t increment = 0;
};

// The game's one random source (the current engine's generator).
class Random {
public:
    static void InitState(std::uint64_t seed);
    // a to b - 1; a when b <= a.
    static int Range(int a, int b);
    // a to b, both ends included.
    static float Range(float a, float b);
    // 0 to 1, both ends included.
    static float value();
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
};

}  // namespace engine
