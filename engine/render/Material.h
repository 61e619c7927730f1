#pragma once

#include <memory>
#include <string>

#include "engine/core/MathTypes.h"
#include "engine/render/Texture.h"

namespace engine {

enum class BlendMode {
    Opaque,
    Cutout,       // opaque where the texture's alpha passes alphaCutoff (nets, crowd, foliage)
    Transparent,  // blended by alpha, drawn back to front after opaque geometry
    Additive,     // glows: floodlight flares, sparks
};

// How a surface looks: a colour, an optional texture, lit or unlit, and how it blends.
// Shared between renderers; changing one changes every object that uses it.
class Material {
public:
    std::string name;
    Vector4 color{1.0f};
    std::shared_ptr<Texture> texture;
    Vector2 textureScale{1.0f};
    Vector2 textureOffset{0.0f};
    bool lit = true;
    BlendMode blend = BlendMode::Opaque;
    float alphaCutoff = 0.5f;
    Vector3 emission{0.0f};  // added after lighting, so it also shows in the dark
    float specular = 0.0f;   // 0 matte .. 1 glossy
    bool doubleSided = false;
    bool fog = true;

    bool transparent() const { return blend == BlendMode::Transparent || blend == BlendMode::Additive; }

    static std::shared_ptr<Material> Lit(const Vector4& color, std::shared_ptr<Texture> texture = nullptr);
    static std::shared_ptr<Material> Unlit(const Vector4& color, std::shared_ptr<Texture> texture = nullptr);
    static std::shared_ptr<Material> Transparent(const Vector4& color,
                                                 std::shared_ptr<Texture> texture = nullptr);
};

}  // namespace engine
