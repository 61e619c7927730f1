/*
 * Builds the night sky as an inward-facing dome and a picture painted to fit it. Dome and Paint
 * both turn v into an angle through Elevation, so a picture row lands at the height it was painted
 * for. Paint takes its background from SkyAt and scatters stars over it by hashing texel indices.
 * Picture and Prepare pass the same key, size and painter to GeneratedTextures, and these must
 * stay in step for the prepared picture to be the one requested.
 */
#include "engine/render/NightSky.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/render/GeneratedTextures.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// The dome starts a little over the horizon, where the stands' roofs already hide it from the
// pitch: the pixels under it would only cost a depth test. Below it the clear colour shows
// (HorizonColour).
constexpr float kLowest = 0.12f;
constexpr int kWidth = 1024, kHeight = 256;

std::uint32_t Mix(std::uint32_t h) {
    h = (h ^ (h >> 16u)) * 0x7feb352du;
    h = (h ^ (h >> 15u)) * 0x846ca68bu;
    return h ^ (h >> 16u);
}

// Maps the low 24 bits to 0..1, both ends included; a float holds 24-bit integers exactly.
float Unit(std::uint32_t h) { return static_cast<float>(h & 0xFFFFFFu) / 16777215.0f; }

}  // namespace

float NightSky::Elevation(float v) { return kLowest + v * (1.5707963f - kLowest); }

Vector4 NightSky::SkyAt(const Look& look, float elevation) {
    // Haze falls off exponentially: with the default hazeHeight of 0.16, the rim at 0.12 still has
    // exp(-0.75), about 47% haze. Negative elevations count as the horizon, which is full haze.
    const float haze = std::exp(-std::max(0.0f, elevation) / look.hazeHeight);
    Vector4 sky = glm::mix(look.zenith, look.haze, haze);
    sky.w = 1.0f;
    return sky;
}

std::shared_ptr<Mesh> NightSky::Dome(float radius, int tiles) {
    constexpr int kSegments = 32, kRings = 8;
    auto dome = std::make_shared<Mesh>();
    dome->name = "night sky";
    for (int r = 0; r <= kRings; ++r) {
        const float v = static_cast<float>(r) / kRings;
        const float elevation = Elevation(v);
        // The last column repeats the first one's positions with u at `tiles`; sharing vertices
        // would run the whole texture backwards across the final segment.
        for (int s = 0; s <= kSegments; ++s) {
            const float u = static_cast<float>(s) / kSegments;
            const float around = u * 6.2831853f;
            const float flat = std::cos(elevation) * radius;
            dome->positions.emplace_back(std::cos(around) * flat, std::sin(elevation) * radius,
                                         std::sin(around) * flat);
            dome->uvs.emplace_back(u * static_cast<float>(tiles), v);
        }
    }
    const auto w = static_cast<std::uint32_t>(kSegments + 1);
    for (std::uint32_t r = 0; r < kRings; ++r) {
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(kSegments); ++s) {
            const std::uint32_t i = r * w + s;
            // This order faces the centre: at angle 0, i + 1 lies towards +z and i + w towards +y,
            // and z cross y is -x.
            dome->indices.insert(dome->indices.end(), {i, i + 1, i + w, i + 1, i + w + 1, i + w});
        }
    }
    dome->RecalculateNormals();
    dome->RecalculateBounds();
    return dome;
}

Bitmap NightSky::Paint(const Look& look, int width, int height) {
    Bitmap image(width, height);
    for (int y = 0; y < height; ++y) {
        // Rows run from the top of the dome down to the horizon.
        const float v = 1.0f - (static_cast<float>(y) + 0.5f) / static_cast<float>(height);
        const float elevation = Elevation(v);
        const Vector4 sky = SkyAt(look, elevation);
        // Stars show only where the haze has thinned out.
        const float clear = Clamp01((elevation - 0.2f) / 0.4f);
        for (int x = 0; x < width; ++x) {
            // Hashing the texel index instead of drawing random numbers makes the same look and
            // size give the same stars on every run.
            const std::uint32_t h = Mix(static_cast<std::uint32_t>(y * width + x) * 2654435761u + 17u);
            Vector4 c = sky;
            if (clear > 0.0f && Unit(h) < look.stars) {
                // Brightness needs a second hash: h has just tested below look.stars, so reusing
                // it would leave every star close to the minimum of 0.25.
                const float bright = clear * (0.25f + 0.55f * Unit(Mix(h)));
                c = glm::mix(sky, Vector4(0.85f, 0.88f, 1.0f, 1.0f), bright);
            }
            c.w = 1.0f;
            image.SetPixel(x, y, c);
        }
    }
    return image;
}

namespace {

// Each Look value that affects the painting has to be in the key, or two different skies would
// share one picture. The colours' w is left out because Paint forces alpha to 1. Looks that differ
// only beyond the printed decimals get the same key.
std::string PictureKey(const NightSky::Look& look) {
    char key[160];
    std::snprintf(key, sizeof key, "night sky 1 %dx%d %.4f %.4f %.4f %.4f %.4f %.4f %.4f %.5f", kWidth, kHeight,
                  look.zenith.x, look.zenith.y, look.zenith.z, look.haze.x, look.haze.y, look.haze.z,
                  look.hazeHeight, look.stars);
    return key;
}

}  // namespace

std::shared_ptr<Texture> NightSky::Picture(const Look& look) {
    if (!Texture::PaintingEnabled()) return Texture::Create(Bitmap(1, 1, look.haze), "night sky");
    return GeneratedTextures::Get(PictureKey(look), [look] { return Paint(look, kWidth, kHeight); }, "night sky");
}

void NightSky::Prepare(const Look& look) {
    if (Texture::PaintingEnabled())
        GeneratedTextures::Prepare(PictureKey(look), [look] { return Paint(look, kWidth, kHeight); }, "night sky");
}

}  // namespace engine
