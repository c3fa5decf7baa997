#include "engine/render/texture_packing.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/render/texture.h"

namespace wm {
namespace {

using Size = glm::ivec2;

// Scales `source` into the rectangle of `size` whose top left corner is `corner`.
void CopyInto(Image& atlas, glm::ivec2 corner, Size size, const Image& source) {
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const int from = y * source.height / size.y * source.width + x * source.width / size.x;
            const int to = (corner.y + y) * atlas.width + corner.x + x;
            std::copy_n(&source.pixels[from * Image::kChannels], Image::kChannels,
                        &atlas.pixels[to * Image::kChannels]);
        }
    }
}

// A missing picture keeps a place the size of the largest, so that the others lie where they would with it.
List<Size> SizesOf(const List<Ref<Texture>>& textures) {
    Size largest(1);
    for (const Ref<Texture>& texture : textures) {
        if (texture) {
            largest = glm::max(largest, Size(texture->Width(), texture->Height()));
        }
    }
    List<Size> sizes;
    for (const Ref<Texture>& texture : textures) {
        sizes.push_back(texture ? Size(texture->Width(), texture->Height()) : largest);
    }
    return sizes;
}

// The top left corners of the rectangles in a square of `side`, or nothing when they do not all fit.
std::optional<List<glm::ivec2>> Place(const List<Size>& sizes, int side) {
    std::vector<stbrp_rect> rects(static_cast<std::size_t>(sizes.Count()));
    for (int index = 0; index < sizes.Count(); ++index) {
        rects[static_cast<std::size_t>(index)].w = sizes[index].x;
        rects[static_cast<std::size_t>(index)].h = sizes[index].y;
    }
    stbrp_context context;
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(side));
    stbrp_init_target(&context, side, side, nodes.data(), side);
    if (!stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()))) {
        return std::nullopt;
    }
    List<glm::ivec2> corners;
    for (const stbrp_rect& rect : rects) {
        corners.push_back({rect.x, rect.y});
    }
    return corners;
}

// The smallest square of a power of two that could hold the rectangles, within `maxSize`.
int FirstSide(const List<Size>& sizes, int maxSize) {
    int area = 0;
    int longest = 1;
    for (const Size size : sizes) {
        area += size.x * size.y;
        longest = std::max({longest, size.x, size.y});
    }
    const int side = std::max(longest, static_cast<int>(std::ceil(std::sqrt(area))));
    return std::min(static_cast<int>(std::bit_ceil(static_cast<unsigned>(side))), maxSize);
}

struct Layout {
    int side = 1;
    List<Size> sizes;
    List<glm::ivec2> corners;
};

// Grows the square up to `maxSize`; past it, halves every picture until they fit.
Layout LayOut(List<Size> sizes, int maxSize) {
    while (true) {
        for (int side = FirstSide(sizes, maxSize); side <= maxSize; side *= 2) {
            if (std::optional<List<glm::ivec2>> corners = Place(sizes, side)) {
                return {side, std::move(sizes), std::move(*corners)};
            }
        }
        const List<Size> before = sizes;
        for (Size& size : sizes) {
            size = glm::max(size / 2, Size(1));
        }
        if (sizes == before) {
            throw Error(Format("{0} pictures cannot share a square of {1}", sizes.Count(), maxSize));
        }
    }
}

}  // namespace

PackedTextures PackTextures(const List<Ref<Texture>>& textures, int maxSize) {
    const Layout layout = LayOut(SizesOf(textures), maxSize);
    Image atlas = Image::Filled(layout.side, layout.side, {});
    PackedTextures packed;
    for (int index = 0; index < textures.Count(); ++index) {
        const glm::ivec2 corner = layout.corners[index];
        const Size size = layout.sizes[index];
        if (textures[index]) {
            CopyInto(atlas, corner, size, textures[index]->Pixels());
        }
        // From the middle of the outer pixels, so that filtering never reaches a neighbour.
        const Vec2 low = Vec2(corner.x, layout.side - corner.y - size.y) + 0.5F;
        packed.rects.push_back({low / Vec2(layout.side), (low + Vec2(size - 1)) / Vec2(layout.side)});
    }
    packed.atlas = Texture::FromImage(std::move(atlas));
    packed.atlas->SetMipLevels(0);
    return packed;
}

}  // namespace wm
