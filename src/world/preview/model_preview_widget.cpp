/*
 * Ties one preview to one texture widget: Refresh replaces the preview, Clear drops it, and
 * turning is passed on to whichever preview is current.
 */
#include "world/preview/model_preview_widget.h"

#include "engine/gui/texture_widget.h"
#include "world/preview/model_preview_mgr.h"

namespace wm {

ModelPreviewWidget::ModelPreviewWidget(Handle<TextureWidget> texture)
    : ModelTurner(texture->GetNode()), uiTexture(texture) {}

void ModelPreviewWidget::OnPreClose() {
    StopListening();
    Clear();
}

// Writes the widget's own texture into the caller's request, so `info` must not be null. If
// building throws, modelPreview is already empty from Clear.
void ModelPreviewWidget::Refresh(const Ref<CreateModelPreviewInfo>& info, float scale, Arrange arrange) {
    Clear();
    info->uiTexture = uiTexture;
    modelPreview = ModelPreviewMgr::Instance().CreateModelPreview(info, scale);
    if (modelPreview && arrange) {
        arrange(*modelPreview);
    }
}

void ModelPreviewWidget::Clear() {
    StopTurning();
    // The widget lets go of the texture before Close releases it.
    uiTexture->SetTexture(nullptr);
    ModelPreviewMgr::Instance().Close(modelPreview);
}

Vec2 ModelPreviewWidget::GetTextureSize() const {
    return uiTexture->Size();
}

void ModelPreviewWidget::Turn(float degrees) {
    if (modelPreview) {
        modelPreview->Rotate(degrees);
    }
}

}  // namespace wm
