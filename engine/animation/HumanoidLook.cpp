/*
 * Holds the rig's colour tables for skin, hair and shoes and looks them up by index. The lookups
 * share one clamping helper, so a bad index still gives a usable entry.
 */
#include "engine/animation/HumanoidLook.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {
template <class T, size_t N>
const T& Pick(const std::array<T, N>& table, int index) {
    // With 13 shoes, index -1 gives entry 0 and index 20 gives entry 12.
    return table[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(N) - 1))];
}
}  // namespace

Vector4 HumanoidLook::SkinTone(int index) {
    // A local static is built on first use, so the table is ready even when a HumanoidLook, whose
    // default members call this, is created during static initialisation.
    static const std::array<Vector4, kSkinToneCount> tones = {{
        {0.96f, 0.80f, 0.69f, 1.0f},
        {0.91f, 0.72f, 0.58f, 1.0f},
        {0.82f, 0.62f, 0.47f, 1.0f},
        {0.67f, 0.47f, 0.33f, 1.0f},
        {0.49f, 0.33f, 0.22f, 1.0f},
        {0.34f, 0.22f, 0.15f, 1.0f},
    }};
    return Pick(tones, index);
}

Vector4 HumanoidLook::HairColour(int index) {
    // Entry 0 is the default for both hair and beard. The array length comes from the header
    // constant, and a table with too few rows would compile with the rest zeroed, so change both
    // together.
    static const std::array<Vector4, kHairColourCount> colours = {{
        {0.08f, 0.06f, 0.05f, 1.0f},  // black
        {0.30f, 0.19f, 0.10f, 1.0f},  // brown
        {0.55f, 0.38f, 0.20f, 1.0f},  // light brown
        {0.85f, 0.70f, 0.42f, 1.0f},  // blond
        {0.62f, 0.25f, 0.10f, 1.0f},  // red
        {0.70f, 0.70f, 0.68f, 1.0f},  // grey
    }};
    return Pick(colours, index);
}

// The reference points into a static table and stays valid after the call.
const HumanoidLook::ShoeMaterial& HumanoidLook::Shoe(int index) {
    // The showiest first.
    static const std::array<ShoeMaterial, kShoeMaterialCount> shoes = {{
        {"gold", {0.95f, 0.76f, 0.2f, 1.0f}, {0.1f, 0.1f, 0.1f, 1.0f}},
        {"silver", {0.8f, 0.82f, 0.85f, 1.0f}, {0.1f, 0.1f, 0.1f, 1.0f}},
        {"neon pink", {1.0f, 0.2f, 0.6f, 1.0f}, {0.1f, 0.1f, 0.1f, 1.0f}},
        {"volt", {0.8f, 1.0f, 0.1f, 1.0f}, {0.1f, 0.1f, 0.1f, 1.0f}},
        {"orange", {1.0f, 0.45f, 0.05f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}},
        {"cyan", {0.1f, 0.8f, 0.95f, 1.0f}, {0.1f, 0.1f, 0.3f, 1.0f}},
        {"red", {0.85f, 0.1f, 0.1f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}},
        {"royal blue", {0.12f, 0.25f, 0.8f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}},
        {"purple", {0.45f, 0.2f, 0.7f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}},
        {"green", {0.1f, 0.6f, 0.25f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}},
        {"white", {0.95f, 0.95f, 0.95f, 1.0f}, {0.1f, 0.1f, 0.1f, 1.0f}},
        {"brown", {0.4f, 0.26f, 0.15f, 1.0f}, {0.9f, 0.9f, 0.9f, 1.0f}},
        {"black", {0.08f, 0.08f, 0.08f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}},
    }};
    return Pick(shoes, index);
}

}  // namespace engine
