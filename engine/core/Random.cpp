/*
 * Produces repeatable random numbers and shapes them into ranges, circles and spheres. Each draw
 * steps a 64-bit state and scrambles the old value into 32 bits, which the range methods then
 * scale. The static functions all draw from the current engine's generator, so an added or removed
 * call shifts every later result.
 */
#include "engine/core/Random.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace engine {

void RandomGenerator::Seed(std::uint64_t seed) {
    state = 0;
    // The low bit is forced on because the generator reaches its full period only with an odd
    // increment.
    increment = (seed << 1u) | 1u;
    NextU32();
    state += seed ^ 0x9e3779b97f4a7c15ULL;
    NextU32();
}

std::uint32_t RandomGenerator::NextU32() {
    const std::uint64_t old = state;
    state = old * 6364136223846793005ULL + increment;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int RandomGenerator::RangeInt(int lo, int hi) {
    if (hi <= lo) return lo;
    // Widened first, since hi - lo can overflow an int; the span itself always fits in 32 bits.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
    // Lemire's multiply-and-reject keeps every value equally likely.
    std::uint64_t m = static_cast<std::uint64_t>(NextU32()) * span;
    auto low = static_cast<std::uint32_t>(m);
    if (low < span) {
        // This is 2^32 mod span, 4 for a span of 6. Draws whose low word falls below it are the
        // surplus that would favour some values.
        const auto threshold = static_cast<std::uint32_t>((0x100000000ULL - span) % span);
        while (low < threshold) {
            m = static_cast<std::uint64_t>(NextU32()) * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(lo + static_cast<std::int64_t>(m >> 32u));
}

float RandomGenerator::RangeFloat(float lo, float hi) {
    return lo + (hi - lo) * UnitFromBits(NextU32());
}

namespace {
RandomGenerator& Current() {
    return Engine::Current().GetRandom();
}
}  // namespace

void Random::InitState(std::uint64_t seed) {
    Current().Seed(seed);
}
int Random::Range(int a, int b) {
    return Current().RangeInt(a, b);
}
float Random::Range(float a, float b) {
    return Current().RangeFloat(a, b);
}
float Random::value() {
    return Current().RangeFloat(0.0f, 1.0f);
}

Vector2 Random::insideUnitCircle() {
    const float angle = Range(0.0f, glm::two_pi<float>());
    // Area grows with the square of the radius, so the square root keeps points from crowding the
    // centre: a draw of 0.25 gives radius 0.5.
    const float r = std::sqrt(value());
    return {r * std::cos(angle), r * std::sin(angle)};
}

Vector3 Random::onUnitSphere() {
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, glm::two_pi<float>());
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

Vector3 Random::insideUnitSphere() {
    // Volume grows with the cube of the radius, hence the cube root.
    return onUnitSphere() * std::cbrt(value());
}

}  // namespace engine
