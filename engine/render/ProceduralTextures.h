#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/render/Texture.h"

namespace engine {

enum class FlagPattern {
    HorizontalStripes,  // colours top to bottom
    VerticalStripes,    // colours from the hoist outwards
    Cross,              // colours[0] field, colours[1] a centred cross
    NordicCross,        // colours[0] field, colours[1] a cross shifted to the hoist, colours[2] its border
    Disc,               // colours[0] field, colours[1] a centred disc
};

// The pitch texture's layout: the pitch plus a grass margin, across (width) and along (length).
struct PitchLayout {
    float width = 68.0f;
    float length = 105.0f;
    float margin = 4.0f;
    float pixelsPerMeter = 10.0f;
    int stripes = 14;  // mown bands along the length
    Vector4 lightGrass{0.23f, 0.52f, 0.19f, 1.0f};
    Vector4 darkGrass{0.18f, 0.44f, 0.15f, 1.0f};
    Vector4 lineColor{0.95f, 0.95f, 0.92f, 1.0f};
    float lineWidth = 0.12f;
};

// Pictures painted on the CPU for the stadium and the teams; each comes ready to upload.
class ProceduralTextures {
public:
    // Mown stripes and the standard markings. The texture spans width + 2 margin across (u) and
    // length + 2 margin along (v), so a plane of that size lines the markings up in metres.
    static std::shared_ptr<Texture> Pitch(const PitchLayout& layout = {});
    // Columns of seated spectators; grey shirts take each member's colour in a CrowdRenderer.
    static std::shared_ptr<Texture> CrowdAtlas(int columns = 4, int cellWidth = 32, int cellHeight = 64);
    static std::shared_ptr<Texture> AdBoard(std::string_view text, const Vector4& background,
                                            const Vector4& textColor, int width = 512, int height = 64);
    static std::shared_ptr<Texture> Flag(FlagPattern pattern, const std::vector<Vector4>& colors,
                                         int width = 192, int height = 128);
    // A shirt back: the number centred on the shirt colour (alpha 0 in shirt makes a decal).
    static std::shared_ptr<Texture> ShirtNumber(int number, const Vector4& shirt, const Vector4& numberColor,
                                                int size = 128);
    // A round blob fading to its rim: the default particle.
    static std::shared_ptr<Texture> SoftDot(int size = 32);
};

}  // namespace engine
