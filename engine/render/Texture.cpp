/*
 * Builds shared textures and holds one painting switch for the whole process, which is atomic so
 * that threads can read and set it without a lock.
 */
#include "engine/render/Texture.h"

#include <atomic>
#include <utility>

namespace engine {

namespace {
std::atomic<bool> paintingEnabled{true};
}  // namespace

Texture::Texture(Bitmap image, std::string textureName)
    : name(std::move(textureName)), picture(std::move(image)) {}

std::shared_ptr<Texture> Texture::Create(Bitmap image, std::string textureName) {
    return std::make_shared<Texture>(std::move(image), std::move(textureName));
}

void Texture::SetPaintingEnabled(bool enabled) {
    paintingEnabled = enabled;
}

bool Texture::PaintingEnabled() {
    return paintingEnabled;
}

}  // namespace engine
