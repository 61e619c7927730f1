#pragma once

#include <limits>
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

// A line painted on a lawn, in metres from the lawn's centre: x across, y along (+y is the
// texture's top row). Lines have the layout's line width; a spot is filled.
struct LawnMarking {
    enum class Shape { Line, Circle, Spot };
    Shape shape = Shape::Line;
    Vector2 a{0.0f};  // Line: one end; Circle and Spot: the centre
    Vector2 b{0.0f};  // Line: the other end
    float radius = 0.0f;
    // Circle: only the part inside this box is painted (arcs).
    Vector2 clipMin{-std::numeric_limits<float>::infinity()};
    Vector2 clipMax{std::numeric_limits<float>::infinity()};

    static LawnMarking Line(Vector2 from, Vector2 to) { return {Shape::Line, from, to}; }
    static LawnMarking Circle(Vector2 centre, float radius) { return {Shape::Circle, centre, {}, radius}; }
    static LawnMarking Arc(Vector2 centre, float radius, Vector2 clipMin, Vector2 clipMax) {
        return {Shape::Circle, centre, {}, radius, clipMin, clipMax};
    }
    static LawnMarking Spot(Vector2 centre, float radius) { return {Shape::Spot, centre, {}, radius}; }
};

// A mown lawn: width across and length along, in bands of two greens along the length, with a
// margin of grass round it and lines painted on it.
struct LawnLayout {
    float width = 40.0f;
    float length = 60.0f;
    float margin = 2.0f;
    float pixelsPerMeter = 10.0f;
    int stripes = 10;  // mown bands along the length
    Vector4 lightGrass{0.23f, 0.52f, 0.19f, 1.0f};
    Vector4 darkGrass{0.18f, 0.44f, 0.15f, 1.0f};
    Vector4 lineColor{0.95f, 0.95f, 0.92f, 1.0f};
    float lineWidth = 0.12f;
    std::vector<LawnMarking> markings;
};

// Pictures painted on the CPU; each comes ready to upload.
class ProceduralTextures {
public:
    // Mown stripes and the layout's markings. The texture spans width + 2 margin across (u) and
    // length + 2 margin along (v), so a plane of that size lines the markings up in metres.
    // Painted once per process (kept in the disk cache between runs); the same layout gives the
    // same texture, so treat it as read-only.
    static std::shared_ptr<Texture> Lawn(const LawnLayout& layout = {});
    // Starts painting the lawn on a worker, so the scene that shows it finds it ready.
    static void PrepareLawn(const LawnLayout& layout);
    // Columns of spectators, seated over arms up (CrowdAtlas); grey shirts take each member's colour.
    static std::shared_ptr<Texture> CrowdAtlas(int columns = 4, int cellWidth = 32, int cellHeight = 64);
    static std::shared_ptr<Texture> AdBoard(std::string_view text, const Vector4& background,
                                            const Vector4& textColor, int width = 512, int height = 64);
    static std::shared_ptr<Texture> Flag(FlagPattern pattern, const std::vector<Vector4>& colors,
                                         int width = 192, int height = 128);
    // A number from 0 to 99 printed in the middle of a square of cloth (alpha 0 in cloth makes a decal).
    static std::shared_ptr<Texture> PrintedNumber(int number, const Vector4& cloth, const Vector4& ink,
                                                  int size = 128);
    // A round blob fading to its rim: the default particle.
    static std::shared_ptr<Texture> SoftDot(int size = 32);
};

}  // namespace engine
