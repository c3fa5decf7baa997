/*
 * Turns an atlas entry into the picture that the base class draws, and draws plain gradients. A
 * sprite's entry is looked up by name at each call, so an unknown name or no atlas simply yields
 * no picture.
 */
#include "engine/gui/sprite.h"

#include "engine/render/texture.h"
#include "engine/scene/fields.h"

namespace wm {

WM_COMPONENT(Sprite);
WM_COMPONENT(ColorRect);

const AtlasSprite* Sprite::GetAtlasSprite() const {
    return !spriteName.empty() && GetAtlas() ? GetAtlas()->Find(spriteName) : nullptr;
}

const Texture* Sprite::TextureOfPicture() const {
    // As `GetAtlasSprite`: a sprite with no name never asks for the default atlas, which loads it. On an
    // atlas of several pages, only the sprite's entry tells its page.
    if (spriteName.empty()) {
        return nullptr;
    }
    const Ref<Atlas>& atlas = GetAtlas();
    return atlas && atlas->HasOnePage() ? atlas->GetTexture().Get() : nullptr;
}

std::optional<Sprite::Picture> Sprite::GetPicture() const {
    const AtlasSprite* sprite = GetAtlasSprite();
    if (!sprite) {
        return std::nullopt;
    }
    const Ref<Texture>& texture = GetAtlas()->TextureOf(*sprite);
    const Vec2 pixels(sprite->width, sprite->height);
    // Entries count rows from the top, texture coordinates from the bottom: in a texture 100 high,
    // an entry at y 10 with height 20 starts at 100 - 10 - 20 = 70.
    const Vec2 corner(sprite->x, texture->Height() - sprite->y - sprite->height);
    // Pixels become design units: at a scale of 2, 100 pixels show as 50 units.
    const float scale = GetAtlas()->Scale();
    return Picture{texture,
                   {corner / texture->Size(), (corner + pixels) / texture->Size()},
                   pixels / scale,
                   sprite->border / scale};
}

void Sprite::Describe(Fields& fields) {
    PictureWidget::Describe(fields);
    fields.Add("atlas", atlas);
    fields.Add("sprite", spriteName);
}

void ColorRect::Fill(Geometry& quads) const {
    const auto tinted = [tint = Tint()](Color one) {
        return Color{one.r * tint.r, one.g * tint.g, one.b * tint.b, one.a};
    };
    Quad& quad = quads.emplace_back(Quad::FromRect(LocalRect(), {}, {}));
    // The corners run bottom, top, top, bottom, so the two colours must alternate in that order.
    quad.colors = {tinted(bottomColor), tinted(topColor), tinted(topColor), tinted(bottomColor)};
}

void ColorRect::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields.Add("topColor", topColor);
    fields.Add("bottomColor", bottomColor);
}

}  // namespace wm
