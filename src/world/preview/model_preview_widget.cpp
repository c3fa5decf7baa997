#include "world/preview/model_preview_widget.h"

#include "engine/gui/texture_widget.h"
#include "world/preview/model_preview_mgr.h"

namespace wm {

ModelPreviewWidget::ModelPreviewWidget(Handle<TextureWidget> texture)
    : ModelTurner(texture->GetNode()), uiTexture(texture) {}

ModelPreviewWidget::~ModelPreviewWidget() {
    building.Stop();
}

void ModelPreviewWidget::OnPreClose() {
    StopListening();
    Clear();
}

void ModelPreviewWidget::Refresh(const Ref<CreateModelPreviewInfo>& info, float scale, Arrange arrange) {
    Clear();
    if (!Build(info, scale, arrange)) {
        // The texture keeps the place and size that the preview will give it.
        uiTexture->SetSize(Vec2(static_cast<float>(info->maxSize)));
        // A list's cell may lose its texture before the widget goes.
        building = StartTask(BuildWhenDecoded(info, scale, std::move(arrange)), uiTexture.Get());
    }
}

bool ModelPreviewWidget::Build(const Ref<CreateModelPreviewInfo>& info, float scale, const Arrange& arrange) {
    // A preview given up for a file still being decoded lets go of the texture.
    info->uiTexture = uiTexture;
    waiting = AssetAhead::Gather(
        [&] { modelPreview = ModelPreviewMgr::Instance().CreateModelPreview(info, scale); });
    if (!waiting.IsEmpty()) {
        return false;
    }
    if (modelPreview && arrange) {
        arrange(*modelPreview);
    }
    return true;
}

// A file that fails to decode is logged by the load that takes it, and the texture stays empty.
Task ModelPreviewWidget::BuildWhenDecoded(Ref<CreateModelPreviewInfo> info, float scale, Arrange arrange) {
    do {
        co_await Until([this] { return waiting.IsReady(); });
        if (!uiTexture) {
            co_return;
        }
    } while (!Build(info, scale, arrange));
}

void ModelPreviewWidget::Clear() {
    building.Stop();
    StopTurning();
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
