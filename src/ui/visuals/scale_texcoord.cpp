/*
 * Measures the sprite's rectangle once in Awake, then writes the four fractions to the atlas's
 * material in each Update. The atlas is looked up anew each frame, but the fractions stay those of
 * Awake.
 */
#include "ui/visuals/scale_texcoord.h"

#include "engine/gui/sprite.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace wm {

WM_COMPONENT(ScaleTexcoord);

void ScaleTexcoord::Awake() {
    s = node->Get<Sprite>();
    const AtlasSprite* rect = s ? s->GetAtlasSprite() : nullptr;
    const Ref<Texture>& texture = rect ? s->GetAtlas()->TextureOf(*rect) : nullptr;
    // Avoids a division by zero; the fractions then stay 0.
    if (!texture || texture->Width() == 0 || texture->Height() == 0) {
        return;
    }
    const auto width = static_cast<float>(texture->Width());
    const auto height = static_cast<float>(texture->Height());
    wr = static_cast<float>(rect->width) / width;
    offX = static_cast<float>(rect->x) / width;
    hr = static_cast<float>(rect->height) / height;
    // This is the rectangle's far edge, not its near one: y 64 and height 32 on a texture 256 high
    // give 0.375.
    offY = static_cast<float>(rect->y + rect->height) / height;
}

void ScaleTexcoord::Update() {
    const Ref<Atlas>& atlas = s ? s->GetAtlas() : nullptr;
    if (!atlas) {
        return;
    }
    const Ref<Material>& material = atlas->GetMaterial();
    material->SetFloat("_WidthRate", wr);
    material->SetFloat("_HeightRate", hr);
    material->SetFloat("_XOffset", offX);
    material->SetFloat("_YOffset", offY);
}

}  // namespace wm
