/*
 * Builds atlases from JSON and looks up their sprites by name. Decoding loads the pages first,
 * because each sprite's rectangle is checked against the size of the page it names before it is
 * added. The default atlas is shared state of the whole program, paired with a counter that lets
 * users notice a replacement.
 */
#include "engine/gui/atlas.h"

#include <nlohmann/json.hpp>

#include "engine/base/format.h"
#include "engine/gui/atlas_bands.h"
#include "engine/gui/default_asset.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace wm {
namespace {

DefaultAsset<Atlas> defaultAtlas;
std::uint32_t defaultVersion = 0;

AtlasSprite ReadSprite(const std::string& name, const nlohmann::json& entry,
                       const List<Ref<Texture>>& pages) {
    const auto [x, y, width, height] = entry.at("rect").get<std::array<int, 4>>();
    const auto [left, top, right, bottom] = entry.value("border", std::array<float, 4>{});
    const int page = entry.value("page", 0);
    // The page later serves as an index in TextureOf, so a bad one is refused here.
    if (page < 0 || page >= pages.Count()) {
        throw Error(Format("The sprite \"{0}\" names a page the atlas lacks", name));
    }
    const Texture& texture = *pages[page];
    // Subtracting x from the width, once x is known not to be negative, avoids the overflow that x
    // + width could have. On a page 100 wide, x 4 with width 96 fits and 97 throws.
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || width > texture.Width() - x ||
        height > texture.Height() - y) {
        throw Error(Format("The sprite \"{0}\" lies outside the texture", name));
    }
    return {x, y, width, height, {left, top, right, bottom}, page};
}

// A large page comes in bands, the top one first, that are unpacked side by side.
Ref<Texture> LoadPage(const nlohmann::json& json, const AssetFile& file) {
    // With both keys present, `bands` wins and `texture` is not read.
    if (!json.contains("bands")) {
        return Assets::Load<Texture>(json.at("texture").get<std::string>(), file.bundle);
    }
    std::vector<Ref<Texture>> bands;
    for (const auto& band : json.at("bands")) {
        bands.push_back(Assets::Load<Texture>(band.get<std::string>(), file.bundle));
    }
    return Texture::Stack(std::move(bands));
}

// The first page is given at the top level, as for an atlas of one page.
std::vector<Ref<Texture>> LoadPages(const nlohmann::json& json, const AssetFile& file) {
    // Order makes the page numbers: the top-level page is 0, and the first entry of `pages` is 1.
    std::vector<Ref<Texture>> pages{LoadPage(json, file)};
    for (const auto& page : json.value("pages", nlohmann::json::array())) {
        pages.push_back(LoadPage(page, file));
    }
    return pages;
}

}  // namespace

Ref<Atlas> Atlas::Decode(const AssetFile& file) {
    const auto json = nlohmann::json::parse(file.bytes);
    const float scale = json.value("scale", 1.0F);
    if (scale <= 0) {
        throw Error("The scale must be positive");
    }
    const int mipLevels = json.value("mipLevels", kAtlasMipLevels);
    if (mipLevels < 0 || mipLevels > kAtlasMipLevels) {
        throw Error(Format("An atlas keeps from 0 to {0} halved copies", kAtlasMipLevels));
    }
    const auto atlas = MakeRef<Atlas>(LoadPages(json, file), scale, mipLevels);
    for (const auto& [spriteName, entry] : json.at("sprites").items()) {
        // Uses the atlas's own pages, as the loaded list was moved into it.
        atlas->Add(spriteName, ReadSprite(spriteName, entry, atlas->pages));
    }
    return atlas;
}

const Ref<Atlas>& Atlas::Default() {
    return defaultAtlas.Get();
}

void Atlas::SetDefault(Ref<Atlas> atlas) {
    defaultAtlas.Set(std::move(atlas));
    // Counts up even if the same atlas is set again. Compare versions for equality, not order,
    // since the counter can wrap.
    ++defaultVersion;
}

std::uint32_t Atlas::DefaultVersion() {
    return defaultVersion;
}

Atlas::Atlas(Ref<Texture> texture, float scale, int mipLevels)
    : Atlas(std::vector<Ref<Texture>>{std::move(texture)}, scale, mipLevels) {}

Atlas::Atlas(std::vector<Ref<Texture>> pages, float scale, int mipLevels)
    : pages(std::move(pages)), scale(scale) {
    // The parameter of the same name has been moved from, so `this->` is needed to reach the
    // loaded pages.
    for (const Ref<Texture>& page : this->pages) {
        page->SetMipLevels(mipLevels);
    }
}

const Ref<Material>& Atlas::GetMaterial() {
    if (!material) {
        material = MakeRef<Material>();
        // Takes the first page, so an atlas must have at least one.
        material->mainTexture = GetTexture();
    }
    return material;
}

void Atlas::Add(std::string spriteName, const AtlasSprite& sprite) {
    // A name already present is overwritten in place, so pointers that Find gave out stay valid
    // and see the new values.
    sprites.insert_or_assign(std::move(spriteName), sprite);
}

const AtlasSprite* Atlas::Find(std::string_view spriteName) const {
    // The map's transparent comparison finds a string_view without building a string.
    const auto found = sprites.find(spriteName);
    return found == sprites.end() ? nullptr : &found->second;
}

List<std::string> Atlas::SpriteNames() const {
    List<std::string> names;
    // The map yields the names sorted by their bytes, not in file order.
    for (const auto& entry : sprites) {
        names.push_back(entry.first);
    }
    return names;
}

}  // namespace wm
