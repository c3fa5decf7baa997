/*
 * Turns a texture and its uvRect into the picture that PictureWidget draws, and makes the texture
 * repeat when the part shown reaches beyond it.
 */
#include "engine/gui/texture_widget.h"

#include "engine/scene/fields.h"

namespace wm {

WM_COMPONENT(TextureWidget);

std::optional<TextureWidget::Picture> TextureWidget::GetPicture() const {
    if (!texture) {
        return std::nullopt;
    }
    const Vec2 corner(uvRect.x, uvRect.y);
    const Vec2 extent(uvRect.z, uvRect.w);
    // The absolute extent keeps the size positive when uvRect is mirrored by a negative width or
    // height: (1, 0, -2, 1) on a 64 by 64 texture gives 128 by 64.
    return Picture{texture, {corner, corner + extent}, texture->Size() * glm::abs(extent), border};
}

void TextureWidget::Fill(Geometry& quads) const {
    const Rect whole{{0, 0}, {1, 1}};
    const std::optional<Picture> picture = GetPicture();
    // Both corners are tested, as a negative extent puts min beyond max.
    if (picture && !(whole.Contains(picture->uv.min) && whole.Contains(picture->uv.max))) {
        texture->SetWrap(TextureWrap::Repeat);
    }
    PictureWidget::Fill(quads);
}

void TextureWidget::Describe(Fields& fields) {
    PictureWidget::Describe(fields);
    fields.Add("texture", texture);
    fields.Add("uvRect", uvRect);
    fields.Add("border", border);
}

}  // namespace wm
