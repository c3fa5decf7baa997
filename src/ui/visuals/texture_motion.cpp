/*
 * Shifts or scales texture coordinates each frame, straight from the clock. No position is
 * accumulated, so components with equal settings stay in step, whenever they were created.
 */
#include "ui/visuals/texture_motion.h"

#include "engine/base/checked.h"
#include "engine/base/clock.h"
#include "engine/gui/texture_widget.h"
#include "engine/render/material.h"
#include "engine/render/renderable.h"
#include "engine/scene/fields.h"

namespace wm {

WM_COMPONENT(ScrollUV);
WM_COMPONENT(UITextureUVScroll);
WM_COMPONENT(UVAnimationSequence);

namespace {

Ref<Material> MaterialOf(const Node& node) {
    const Handle<Renderable> renderer = node.Get<Renderable>();
    return renderer ? renderer->GetMaterial() : nullptr;
}

}  // namespace

void TextureScroller::Describe(Fields& fields) {
    fields.Add("xSpeed", xSpeed);
    fields.Add("ySpeed", ySpeed);
}

Vec2 TextureScroller::Offset() const {
    // A speed of 0.5 gives an offset of 1.5 at time 3. The value isn't wrapped here, so it grows
    // with the clock.
    return Vec2(xSpeed, ySpeed) * static_cast<float>(Time::Now());
}

void ScrollUV::Update() {
    if (const Ref<Material> material = MaterialOf(*node)) {
        material->mainTextureOffset = Offset();
    }
}

void UITextureUVScroll::Update() {
    if (const Handle<TextureWidget> texture = node->Get<TextureWidget>()) {
        // The size of 1 by 1 keeps one whole texture in view while its corner moves.
        texture->SetUvRect(Vec4(Offset(), 1, 1));
    }
}

void UVAnimationSequence::Describe(Fields& fields) {
    fields.Add("uvTileX", uvTileX);
    fields.Add("uvTileY", uvTileY);
    fields.Add("framesPerSecond", framesPerSecond);
}

void UVAnimationSequence::Update() {
    const Ref<Material> material = MaterialOf(*node);
    if (!material) {
        return;
    }
    // Both tile counts must be nonzero. With 8 by 8 tiles at 30 frames a second, time 2.5 gives
    // frame 75, which wraps to 11: column 3, row 6 from the bottom, offset (0.375, 0.75).
    const int frame = Remainder(Truncate(Time::Now() * framesPerSecond), uvTileX * uvTileY);
    const int column = frame % uvTileX;
    const int rowFromBottom = uvTileY - 1 - frame / uvTileX;
    material->mainTextureScale = 1.0F / Vec2(uvTileX, uvTileY);
    material->mainTextureOffset = Vec2(column, rowFromBottom) * material->mainTextureScale;
}

}  // namespace wm
