#include <gtest/gtest.h>

#include "engine/render/ProceduralTextures.h"
#include "engine/render/Texture.h"

namespace {

using engine::ProceduralTextures;
using engine::Texture;

// A run that draws nothing asks for no painting: a lawn is one texel of its grass. Painting on
// again (the default) gives the whole picture.
TEST(RenderTexturePainting, OffGivesTheLawnAsOneTexelOfGrass) {
    Texture::SetPaintingEnabled(false);
    const auto flat = ProceduralTextures::Lawn();
    Texture::SetPaintingEnabled(true);
    const auto painted = ProceduralTextures::Lawn();
    EXPECT_EQ(flat->width(), 1);
    EXPECT_EQ(flat->height(), 1);
    EXPECT_LT(glm::distance(flat->image().GetPixel(0, 0), engine::LawnLayout{}.lightGrass), 0.01f);
    EXPECT_GE(painted->width(), 256);
    EXPECT_GE(painted->height(), 256);
}

}  // namespace
