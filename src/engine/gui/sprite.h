#pragma once

#include <string>

#include "engine/gui/atlas.h"
#include "engine/gui/picture_widget.h"

namespace wm {

/// A picture from an atlas; nothing while its name is empty or unknown. Fields: atlas, sprite.
class Sprite : public PictureWidget {
public:
    /// The default atlas when none was set.
    const Ref<Atlas>& GetAtlas() const { return atlas ? atlas : Atlas::Default(); }
    void SetAtlas(Ref<Atlas> value) { Change(atlas, std::move(value)); }

    const std::string& SpriteName() const { return spriteName; }
    void SetSpriteName(std::string value) { Change(spriteName, std::move(value)); }

    /// Where the picture lies in the atlas, or null.
    const AtlasSprite* GetAtlasSprite() const;

    void Describe(Fields& fields) override;

protected:
    std::optional<Picture> GetPicture() const override;
    const Texture* TextureOfPicture() const override;

    /// Its picture's size, which it follows where no size was set, changes only with its atlas or name.
    bool KeepsItsRect() const override { return true; }

private:
    Ref<Atlas> atlas;
    std::string spriteName;
};

/// A rectangle of plain colour. Fields: topColor and bottomColor, a gradient that the colour tints.
class ColorRect : public Widget {
public:
    void Describe(Fields& fields) override;

protected:
    void Fill(Geometry& quads) const override;
    std::optional<Vec2> FillReach() const override { return Vec2(0); }

private:
    Color topColor;
    Color bottomColor;
};

}  // namespace wm
