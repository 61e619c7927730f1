#include "engine/render/Texture.h"

#include <utility>

namespace engine {

Texture::Texture(Bitmap image, std::string textureName)
    : name(std::move(textureName)), picture(std::move(image)) {}

std::shared_ptr<Texture> Texture::Create(Bitmap image, std::string textureName) {
    return std::make_shared<Texture>(std::move(image), std::move(textureName));
}

}  // namespace engine
