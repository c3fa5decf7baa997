#include "engine/render/texture_packing.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"

namespace wm {
namespace {

// Scales `source` into a square cell, given from the atlas's top left corner.
void CopyInto(Image& atlas, glm::ivec2 corner, int cell, const Image& source) {
    for (int y = 0; y < cell; ++y) {
        for (int x = 0; x < cell; ++x) {
            const int from = y * source.height / cell * source.width + x * source.width / cell;
            const int to = (corner.y + y) * atlas.width + corner.x + x;
            std::copy_n(&source.pixels[from * Image::kChannels], Image::kChannels,
                        &atlas.pixels[to * Image::kChannels]);
        }
    }
}

}  // namespace

// A grid of equal cells: the inputs are few, and alike in size.
PackedTextures PackTextures(const List<Ref<Texture>>& textures, int maxSize) {
    const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(textures.size()))));
    int cell = 1;
    for (const Ref<Texture>& texture : textures) {
        cell = texture ? std::max({cell, texture->Width(), texture->Height()}) : cell;
    }
    cell = std::max(1, std::min(cell, maxSize / columns));

    const int side = columns * cell;
    Image atlas = Image::Filled(side, side, {});
    PackedTextures packed;
    for (int index = 0; index < textures.Count(); ++index) {
        const glm::ivec2 corner = glm::ivec2(index % columns, index / columns) * cell;
        if (textures[index]) {
            CopyInto(atlas, corner, cell, textures[index]->Pixels());
        }
        // From the middle of the outer pixels, so that filtering never reaches a neighbour.
        const Vec2 low = Vec2(corner.x, side - corner.y - cell) + 0.5F;
        packed.rects.push_back({low / Vec2(side), (low + Vec2(cell - 1)) / Vec2(side)});
    }
    packed.atlas = Texture::FromImage(std::move(atlas));
    packed.atlas->SetMipLevels(0);
    return packed;
}

}  // namespace wm
