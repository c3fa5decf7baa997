#include "world/preview/model_preview_widget.h"

#include "engine/base/clock.h"
#include "engine/gui/texture_widget.h"
#include "world/preview/model_preview_mgr.h"

namespace wm {
namespace {

// A preview takes a millisecond or more to build, so a window of several models builds one a frame.
std::int64_t& LastBuildFrame() {
    static std::int64_t frame = -1;
    return frame;
}

bool IsBuildersTurn() {
    return LastBuildFrame() != Time::FrameCount();
}

}  // namespace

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
    // Held while the new build goes on: its files are often the same, and are not decoded twice.
    AssetAhead::Waiting asked = std::exchange(waiting, {});
    Clear();
    if (info->IsValid()) {
        // The texture keeps the place and size that the preview will give it.
        uiTexture->SetSize(Vec2(static_cast<float>(info->maxSize)));
    }
    // A list's cell may lose its texture before the widget goes.
    building = StartTask(BuildInTurn(info, scale, std::move(arrange), std::move(asked)), uiTexture.Get());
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
Task ModelPreviewWidget::BuildInTurn(Ref<CreateModelPreviewInfo> info, float scale, Arrange arrange,
                                     [[maybe_unused]] AssetAhead::Waiting asked) {
    // A widget's first preview comes with its window's opening, whose frame has enough to do: it waits for
    // the frame after, whether the window opened in a frame or between two.
    if (!std::exchange(hasBuilt, true)) {
        co_await EndOfFrame();
        co_await NextFrame();
    }
    do {
        co_await Until([this] { return IsBuildersTurn() && waiting.IsReady(); });
        if (!uiTexture) {
            co_return;
        }
        LastBuildFrame() = Time::FrameCount();
    } while (!Build(info, scale, arrange));
}

void ModelPreviewWidget::Clear() {
    building.Stop();
    // What is still being decoded for it is dropped, unless another preview waits for it too.
    waiting = {};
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
