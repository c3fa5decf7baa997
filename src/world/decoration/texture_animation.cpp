/*
 * Animates surfaces through their material's texture settings. One component cuts a sheet into
 * separate textures at the start, then swaps and scrolls them each frame; the other only scrolls
 * the texture it finds.
 */
#include "world/decoration/texture_animation.h"

#include "engine/base/checked.h"
#include "engine/base/clock.h"
#include "engine/render/renderable.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace wm {
namespace {

Ref<Texture> CutTile(const Image& sheet, int left, int top, int width, int height) {
    Image tile = Image::Filled(width, height, {});
    for (int row = 0; row < height; ++row) {
        // A tile's rows lie a whole sheet width apart, so each is copied by itself. In a sheet 512
        // wide, a tile at left 64, top 64 starts at pixel 64 * 512 + 64 = 32832.
        std::copy_n(sheet.pixels.begin() + ((top + row) * sheet.width + left) * Image::kChannels,
                    width * Image::kChannels, tile.pixels.begin() + row * width * Image::kChannels);
    }
    const Ref<Texture> texture = Texture::FromImage(std::move(tile));
    // Scrolling wraps within the tile; inside the sheet it would run into the neighbouring tiles.
    texture->SetWrap(TextureWrap::Repeat);
    return texture;
}

}  // namespace

WM_COMPONENT(LavaCtrl);
WM_COMPONENT(WaterfallUV);

void LavaCtrl::Describe(Fields& fields) {
    fields.Add("uvAnimationTileX", uvAnimationTileX);
    fields.Add("uvAnimationTileY", uvAnimationTileY);
    fields.Add("spriteCount", spriteCount);
    fields.Add("framesPerSecond", framesPerSecond);
    fields.Add("textureSize", textureSize);
    fields.Add("scrollSpeed", scrollSpeed);
}

void LavaCtrl::Start() {
    material = node->Get<Renderable>()->GetMaterial();
    const Image sheet = material->mainTexture->Pixels();
    const int width = Divide(sheet.width, uvAnimationTileX);
    const int height = Divide(sheet.height, uvAnimationTileY);
    if (width <= 0 || height <= 0) {
        throw Error("The texture cannot be cut into that many tiles");
    }
    // Never more than the grid holds, so no copy reads past the sheet. With 8 columns, index 10 is
    // column 2 of row 1. A count of 0 leaves no frames, and Update then does nothing.
    for (int index = 0; index < std::min(spriteCount, uvAnimationTileX * uvAnimationTileY); ++index) {
        frames.push_back(CutTile(sheet, index % uvAnimationTileX * width, index / uvAnimationTileX * height,
                                 width, height));
    }
    startTime = Time::Now();
}

void LavaCtrl::Update() {
    if (frames.empty()) {
        return;
    }
    // Summed up frame by frame, so a change of speed does not make the texture jump.
    currentOffset += scrollSpeed * Time::DeltaTime();
    material->mainTextureScale = textureSize;
    material->mainTextureOffset = currentOffset;
    // After 3 seconds at 26 frames a second this is 78 % 64, frame 14.
    material->mainTexture = frames[Truncate((Time::Now() - startTime) * framesPerSecond) % frames.Count()];
}

void WaterfallUV::Describe(Fields& fields) {
    fields.Add("xSpeed", xSpeed);
    fields.Add("ySpeed", ySpeed);
}

void WaterfallUV::Update() {
    const auto time = static_cast<float>(Time::Now());
    // Computed from the clock alone, so changing a speed shifts the texture at once.
    node->Get<Renderable>()->GetMaterial()->mainTextureOffset = Vec2(xSpeed, ySpeed) * time;
}

}  // namespace wm
