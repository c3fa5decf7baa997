#pragma once

#include "engine/gui/picture_widget.h"
#include "engine/render/texture.h"

namespace wm {

/// A whole texture or a render target; nothing while it has none. Fields: texture, uvRect, border.
class TextureWidget : public PictureWidget {
public:
    const Ref<Texture>& GetTexture() const { return texture; }
    void SetTexture(Ref<Texture> value) { Change(texture, std::move(value)); }

    /// The part shown: x, y, width and height, from the bottom left. Beyond 0 to 1 the texture repeats.
    void SetUvRect(Vec4 value) { Change(uvRect, value); }

    void Describe(Fields& fields) override;

protected:
    std::optional<Picture> GetPicture() const override;
    void Fill(Geometry& quads) const override;

private:
    Ref<Texture> texture;
    Vec4 uvRect{0, 0, 1, 1};
    Vec4 border;
};

}  // namespace wm
