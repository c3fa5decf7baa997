#include "engine/render/texture_packing.h"

#include <gtest/gtest.h>

#include "engine/render/texture.h"

namespace wm {
namespace {

// The side in pixels of a packed place, which starts and ends in the middle of its outer pixels.
Vec2 PixelsOf(const Rect& rect, int side) {
    return glm::round((rect.max - rect.min) * Vec2(side)) + 1.0F;
}

// A grid of equal cells would halve the large picture to give the small one a cell as large.
TEST(TexturePacking, PicturesOfUnequalSizesKeepTheirOwnSizesAndColoursWhenTheyFit) {
    const Color colors[] = {{1, 0, 0, 1}, {0, 0, 1, 1}, {0, 1, 0, 1}};
    const List<Ref<Texture>> textures = {Texture::FromImage(Image::Filled(96, 64, colors[0])),
                                         Texture::FromImage(Image::Filled(16, 16, colors[1])),
                                         Texture::FromImage(Image::Filled(24, 8, colors[2]))};
    const PackedTextures packed = PackTextures(textures, 128);
    const Image atlas = packed.atlas->Pixels();
    ASSERT_EQ(packed.rects.Count(), textures.Count());
    for (int index = 0; index < textures.Count(); ++index) {
        const Rect& rect = packed.rects[index];
        EXPECT_EQ(PixelsOf(rect, atlas.width), Vec2(textures[index]->Width(), textures[index]->Height()));
        for (const Vec2 corner : {rect.min, rect.max}) {
            EXPECT_EQ(atlas.At(static_cast<int>(corner.x * atlas.width),
                               static_cast<int>((1 - corner.y) * atlas.height)),
                      colors[index]);
        }
    }
}

}  // namespace
}  // namespace wm
