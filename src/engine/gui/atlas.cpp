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

AtlasSprite ReadSprite(const std::string& name, const nlohmann::json& entry, const Texture& texture) {
    const auto [x, y, width, height] = entry.at("rect").get<std::array<int, 4>>();
    const auto [left, top, right, bottom] = entry.value("border", std::array<float, 4>{});
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || width > texture.Width() - x ||
        height > texture.Height() - y) {
        throw Error(Format("The sprite \"{0}\" lies outside the texture", name));
    }
    return {x, y, width, height, {left, top, right, bottom}};
}

// A large page comes in bands, the top one first, that are unpacked side by side.
Ref<Texture> LoadTexture(const nlohmann::json& json, const AssetFile& file) {
    if (!json.contains("bands")) {
        return Assets::Load<Texture>(json.at("texture").get<std::string>(), file.bundle);
    }
    std::vector<Ref<Texture>> bands;
    for (const auto& band : json.at("bands")) {
        bands.push_back(Assets::Load<Texture>(band.get<std::string>(), file.bundle));
    }
    return Texture::Stack(std::move(bands));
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
    const auto atlas = MakeRef<Atlas>(LoadTexture(json, file), scale, mipLevels);
    for (const auto& [spriteName, entry] : json.at("sprites").items()) {
        atlas->Add(spriteName, ReadSprite(spriteName, entry, *atlas->texture));
    }
    return atlas;
}

const Ref<Atlas>& Atlas::Default() {
    return defaultAtlas.Get();
}

void Atlas::SetDefault(Ref<Atlas> atlas) {
    defaultAtlas.Set(std::move(atlas));
    ++defaultVersion;
}

std::uint32_t Atlas::DefaultVersion() {
    return defaultVersion;
}

Atlas::Atlas(Ref<Texture> texture, float scale, int mipLevels) : texture(std::move(texture)), scale(scale) {
    this->texture->SetMipLevels(mipLevels);
}

const Ref<Material>& Atlas::GetMaterial() {
    if (!material) {
        material = MakeRef<Material>();
        material->mainTexture = texture;
    }
    return material;
}

void Atlas::Add(std::string spriteName, const AtlasSprite& sprite) {
    sprites.insert_or_assign(std::move(spriteName), sprite);
}

const AtlasSprite* Atlas::Find(std::string_view spriteName) const {
    const auto found = sprites.find(spriteName);
    return found == sprites.end() ? nullptr : &found->second;
}

List<std::string> Atlas::SpriteNames() const {
    List<std::string> names;
    for (const auto& entry : sprites) {
        names.push_back(entry.first);
    }
    return names;
}

}  // namespace wm
