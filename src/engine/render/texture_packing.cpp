#include "engine/render/texture_packing.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/render/texture.h"

namespace wm {
namespace {

glm::ivec2 SizeOf(const Ref<Texture>& texture) {
    return texture ? glm::ivec2(texture->Width(), texture->Height()) : glm::ivec2(1);
}

// The places of the sizes shrunk by `shrink`, within a square of `maxSize`; nothing when they do not fit.
std::optional<std::vector<stbrp_rect>> Place(const List<Ref<Texture>>& textures, int shrink, int maxSize) {
    std::vector<stbrp_rect> rects(textures.size());
    for (int index = 0; index < textures.Count(); ++index) {
        const glm::ivec2 size = glm::max(SizeOf(textures[index]) / shrink, 1);
        rects[index].w = size.x;
        rects[index].h = size.y;
    }
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(maxSize));
    stbrp_context context;
    stbrp_init_target(&context, maxSize, maxSize, nodes.data(), maxSize);
    if (!stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()))) {
        return std::nullopt;
    }
    return rects;
}

// Halves every size until all of them fit; a size never goes below one pixel, so they fit in the end unless
// there are more of them than pixels.
std::vector<stbrp_rect> PlaceShrinking(const List<Ref<Texture>>& textures, int maxSize) {
    for (int shrink = 1;; shrink *= 2) {
        if (auto rects = Place(textures, shrink, maxSize)) {
            return *std::move(rects);
        }
        if (shrink > maxSize) {
            throw Error(Format("{0} textures do not fit into {1} x {1} pixels", textures.Count(), maxSize));
        }
    }
}

// Scales `source` into the place, given from the atlas's top left corner.
void CopyInto(Image& atlas, const stbrp_rect& place, const Image& source) {
    for (int y = 0; y < place.h; ++y) {
        for (int x = 0; x < place.w; ++x) {
            const int from = y * source.height / place.h * source.width + x * source.width / place.w;
            const int to = (place.y + y) * atlas.width + place.x + x;
            std::copy_n(&source.pixels[from * Image::kChannels], Image::kChannels,
                        &atlas.pixels[to * Image::kChannels]);
        }
    }
}

int SideOf(const std::vector<stbrp_rect>& places) {
    int side = 1;
    for (const stbrp_rect& place : places) {
        side = std::max({side, place.x + place.w, place.y + place.h});
    }
    return side;
}

}  // namespace

PackedTextures PackTextures(const List<Ref<Texture>>& textures, int maxSize) {
    const std::vector<stbrp_rect> places = PlaceShrinking(textures, maxSize);
    const int side = SideOf(places);
    // What no input covers, and an empty input, stay white.
    Image atlas = Image::Filled(side, side, {});
    PackedTextures packed;
    for (int index = 0; index < textures.Count(); ++index) {
        const stbrp_rect& place = places[index];
        if (textures[index]) {
            CopyInto(atlas, place, textures[index]->Pixels());
        }
        // From the middle of the outer pixels, so that filtering never reaches a neighbour.
        const Vec2 low = Vec2(place.x, side - place.y - place.h) + 0.5F;
        packed.rects.push_back({low / Vec2(side), (low + Vec2(place.w - 1, place.h - 1)) / Vec2(side)});
    }
    packed.atlas = Texture::FromImage(std::move(atlas));
    packed.atlas->SetMipLevels(0);
    return packed;
}

}  // namespace wm
