/*
 * Builds shared materials for three common looks. The factories differ only in the lit flag and
 * blend mode they pass to one helper, and whatever that helper leaves unset, such as alphaCutoff
 * or fog, keeps the default from the class.
 */
#include "engine/render/Material.h"

#include <utility>

namespace engine {

namespace {
std::shared_ptr<Material> Make(const Vector4& color, std::shared_ptr<Texture> texture, bool lit,
                               BlendMode blend) {
    auto m = std::make_shared<Material>();
    m->color = color;
    m->texture = std::move(texture);
    m->lit = lit;
    m->blend = blend;
    return m;
}
}  // namespace

std::shared_ptr<Material> Material::Lit(const Vector4& color, std::shared_ptr<Texture> texture) {
    return Make(color, std::move(texture), true, BlendMode::Opaque);
}

std::shared_ptr<Material> Material::Unlit(const Vector4& color, std::shared_ptr<Texture> texture) {
    return Make(color, std::move(texture), false, BlendMode::Opaque);
}

std::shared_ptr<Material> Material::Transparent(const Vector4& color, std::shared_ptr<Texture> texture) {
    return Make(color, std::move(texture), true, BlendMode::Transparent);
}

}  // namespace engine
