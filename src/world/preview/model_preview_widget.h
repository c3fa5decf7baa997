#pragma once

#include "ui/models/model_turner.h"
#include "world/preview/model_base_preview.h"

namespace wm {

/// Shows a preview in a texture of a window, which calls `OnPreOpen` and `OnPreClose` from its own hooks.
/// Dragging turns the model when the texture is `touchable`.
class ModelPreviewWidget : public ModelTurner {
public:
    explicit ModelPreviewWidget(Handle<TextureWidget> texture);

    void OnPreOpen() { StartListening(); }
    void OnPreClose();
    void Refresh(const Ref<CreateModelPreviewInfo>& info, float scale = 1);
    void Clear();

    Vec2 GetTextureSize() const;
    const Ref<ModelBasePreview>& GetModleBasePreview() const { return modelPreview; }

private:
    void Turn(float degrees) override;

    Handle<TextureWidget> uiTexture;
    Ref<ModelBasePreview> modelPreview;
};

}  // namespace wm
