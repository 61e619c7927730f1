#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/render/ContentVersion.h"

namespace engine {

enum class TextureWrap { Repeat, Clamp };
enum class TextureFilter {
    Nearest,
    Linear,     // no mipmaps
    Bilinear,   // mipmapped, nearest level: the cheap default
    Trilinear,  // blends mip levels; costly on software rasterisers
};

// A picture made on the CPU and uploaded to the GPU when first drawn (never before a context exists).
// Change the image, then call MarkChanged() so the next draw uploads it again.
class Texture {
public:
    explicit Texture(Bitmap picture, std::string textureName = {});

    std::string name;
    TextureWrap wrap = TextureWrap::Repeat;
    TextureFilter filter = TextureFilter::Bilinear;
    // Keeps grazing-angle detail (mown stripes) on GPUs; very slow on software rasterisers.
    float anisotropy = 1.0f;

    const Bitmap& image() const { return picture; }
    Bitmap& MutableBitmap() { return picture; }
    int width() const { return picture.width(); }
    int height() const { return picture.height(); }
    void MarkChanged() { changeCount = ContentVersion::Next(); }
    std::uint64_t version() const { return changeCount; }

    static std::shared_ptr<Texture> Create(Bitmap picture, std::string textureName = {});

    // A run that draws nothing (headless) has no use for big pictures: with painting off, the
    // costly procedural ones (ProceduralTextures::Lawn) come back as one texel of their colour.
    static void SetPaintingEnabled(bool enabled);
    static bool PaintingEnabled();

private:
    Bitmap picture;
    std::uint64_t changeCount = ContentVersion::Next();
};

}  // namespace engine
