#pragma once

#include <memory>

#include "engine/core/MathTypes.h"
#include "engine/render/Bitmap.h"

namespace engine {

class Mesh;
class Texture;

// The night over a floodlit ground: a dome whose picture runs from the deep sky overhead through
// faint stars to the haze the floodlights raise over the stands at the horizon. It is drawn after
// everything else, so it only costs the pixels nothing covers.
class NightSky {
public:
    struct Look {
        Vector4 zenith{0.006f, 0.01f, 0.03f, 1.0f};
        Vector4 haze{0.2f, 0.19f, 0.2f, 1.0f};  // the lit air just above the stands
        float hazeHeight = 0.16f;                // radians over the horizon at which the haze has faded by e
        float stars = 0.0035f;                   // share of the texels above the haze holding a star
    };

    // A dome of `radius` on the ground's centre, its inside textured to `Paint`'s layout: u round
    // the horizon `tiles` times, v from its rim a little over the horizon (0) to the top (1).
    static std::shared_ptr<Mesh> Dome(float radius, int tiles);
    // The picture, painted once and kept in the disk cache; one texel of haze when nothing draws.
    static std::shared_ptr<Texture> Picture(const Look& look);
    // Starts making the picture on a worker, so the scene that shows it finds it ready.
    static void Prepare(const Look& look);
    static Bitmap Paint(const Look& look, int width, int height);
    // The elevation, in radians, of the dome's v.
    static float Elevation(float v);
    // The sky's colour at an elevation (radians), stars aside. At Elevation(0), under the dome's
    // rim, it is the colour to clear the screen with so that no seam shows.
    static Vector4 SkyAt(const Look& look, float elevation);
};

}  // namespace engine
