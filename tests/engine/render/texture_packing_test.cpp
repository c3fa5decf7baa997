/*
 * Packs plain coloured pictures into one square atlas and checks, through the returned rectangles,
 * that each has the expected size, and where nothing was shrunk, its own colour.
 */
#include "engine/render/texture_packing.h"

#include <gtest/gtest.h>

#include "engine/render/texture.h"

namespace wm {
namespace {

// The size in pixels of a rectangle given from the middle of its outer pixels.
glm::ivec2 PixelSize(const Rect& rect, int side) {
    // Between the middles of its outer pixels a picture 16 wide spans 15, so one is added back;
    // rounding first removes the float error.
    return glm::ivec2(glm::round(rect.Size() * static_cast<float>(side))) + 1;
}

Color ColourAt(const Image& atlas, Vec2 uv) {
    // Rows count from the top but v from the bottom, hence the flip.
    return atlas.At(static_cast<int>(uv.x * atlas.width), static_cast<int>((1 - uv.y) * atlas.height));
}

TEST(TexturePacking, PicturesOfUnequalSizesKeepTheirOwnSizesAndColoursWhenTheyFit) {
    const struct {
        glm::ivec2 size;
        Color colour;
    } pictures[] = {{{16, 16}, {1, 0, 0, 1}}, {{32, 8}, {0, 0, 1, 1}}, {{8, 32}, {0, 1, 0, 1}}};
    List<Ref<Texture>> textures;
    for (const auto& picture : pictures) {
        textures.push_back(Texture::FromImage(Image::Filled(picture.size.x, picture.size.y, picture.colour)));
    }
    // The three cover 768 of the 4096 pixels allowed, so nothing needs shrinking, and the atlas
    // may come out smaller than 64.
    const PackedTextures packed = PackTextures(textures, 64);
    const Image atlas = packed.atlas->Pixels();
    ASSERT_EQ(atlas.width, atlas.height);
    ASSERT_LE(atlas.width, 64);
    for (int index = 0; index < textures.Count(); ++index) {
        EXPECT_EQ(PixelSize(packed.rects[index], atlas.width), pictures[index].size) << index;
        EXPECT_EQ(ColourAt(atlas, packed.rects[index].Center()), pictures[index].colour) << index;
    }
}

// Past the largest square every picture is halved, as often as it takes.
TEST(TexturePacking, PicturesThatDoNotFitAreShrunkTogether) {
    // Halved once, the first picture would fill the 32 by 32 square alone and leave no place for
    // the second, 32 by 16; halved twice, both fit.
    const PackedTextures packed = PackTextures({Texture::FromImage(Image::Filled(64, 64, {1, 0, 0, 1})),
                                                Texture::FromImage(Image::Filled(64, 32, {0, 0, 1, 1}))},
                                               32);
    ASSERT_EQ(packed.atlas->Width(), 32);
    EXPECT_EQ(PixelSize(packed.rects[0], 32), glm::ivec2(16, 16));
    EXPECT_EQ(PixelSize(packed.rects[1], 32), glm::ivec2(16, 8));
}

}  // namespace
}  // namespace wm
