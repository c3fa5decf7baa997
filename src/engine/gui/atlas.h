#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/list.h"
#include "engine/base/math.h"
#include "engine/gui/atlas_bands.h"
#include "engine/io/asset.h"

namespace wm {

class Material;
class Texture;

/// One picture of an atlas, in the texture's pixels from its top left corner.
struct AtlasSprite {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    /// The edges that do not stretch: left, top, right, bottom.
    Vec4 border;

    /// Which of the atlas's pages it lies on.
    int page = 0;
};

/// Named pictures on one texture. Its file is JSON:
///
///     {"texture": "skin", "scale": 1,
///      "sprites": {"panel": {"rect": [4, 4, 96, 96], "border": [32, 32, 32, 32]}}}
///
/// `texture` is an asset's address, `scale` (optional) the pixels to a design unit, and `border` optional.
/// A large page may come as `"bands": ["page_0", "page_1"]` in place of `texture`: pictures of its width, the
/// top one first, put together on upload, so that they unpack side by side. `mipLevels` (optional, at most
/// `kAtlasMipLevels`, which is the default) is how many halved copies smooth it when drawn small: a picture
/// that fills the screen at about its own size needs none, and then unpacks and uploads a quarter less.
/// Keep `kPadding` transparent pixels between pictures, or repeat their edges into that gap.
///
/// Sprites shown apart from the rest may lie on pages of their own, listed after the first as
/// `"pages": [{"texture": "prices"}]` (or with `bands`), each sprite saying `"page": 1` for the first of
/// them: a page is unpacked only once a sprite on it shows, so a window that draws a few sprites of a large
/// atlas waits for those alone, while every caller still finds them by the atlas's name.
class Atlas : public Asset {
public:
    static constexpr std::string_view kExtensions = "atlas";
    static constexpr std::string_view kDefaultAddress = "dependent/ui/atlas/ui2atlas";
    static constexpr int kPadding = 4;

    static Ref<Atlas> Decode(const AssetFile& file);

    /// For sprites that name no atlas: the one at `kDefaultAddress` unless another was set. May be empty.
    static const Ref<Atlas>& Default();
    static void SetDefault(Ref<Atlas> atlas);

    /// Changes with each `SetDefault`: what sprites without an atlas show may have changed.
    static std::uint32_t DefaultVersion();

    explicit Atlas(Ref<Texture> texture, float scale = 1, int mipLevels = kAtlasMipLevels);
    /// The first page first.
    Atlas(std::vector<Ref<Texture>> pages, float scale, int mipLevels);

    void Add(std::string spriteName, const AtlasSprite& sprite);

    /// The sprite, or null.
    const AtlasSprite* Find(std::string_view spriteName) const;
    List<std::string> SpriteNames() const;

    /// The first page's.
    const Ref<Texture>& GetTexture() const { return pages.front(); }
    const Ref<Texture>& TextureOf(const AtlasSprite& sprite) const { return pages[sprite.page]; }
    bool HasOnePage() const { return pages.Count() == 1; }
    float Scale() const { return scale; }

    /// Shared by all its sprites, with the first page as its main texture. Made on first use.
    const Ref<Material>& GetMaterial();

private:
    List<Ref<Texture>> pages;
    Ref<Material> material;
    float scale;
    std::map<std::string, AtlasSprite, std::less<>> sprites;
};

}  // namespace wm
