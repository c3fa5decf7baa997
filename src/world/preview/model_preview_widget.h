#pragma once

#include <functional>

#include "engine/base/task.h"
#include "engine/io/asset_ahead.h"

#include "ui/models/model_turner.h"
#include "world/preview/model_base_preview.h"

namespace wm {

/// Shows a preview in a texture of a window, which calls `OnPreOpen` and `OnPreClose` from its own hooks.
/// Dragging turns the model when the texture is `touchable`.
class ModelPreviewWidget : public ModelTurner {
public:
    /// What a window sets on the preview once it is built.
    using Arrange = std::function<void(ModelBasePreview& preview)>;

    explicit ModelPreviewWidget(Handle<TextureWidget> texture);
    ~ModelPreviewWidget() override;

    void OnPreOpen() { StartListening(); }
    void OnPreClose();

    /// Built, and arranged, in a frame of its own, and once the model's files have been decoded on the
    /// workers; the texture stays empty at its size until then.
    void Refresh(const Ref<CreateModelPreviewInfo>& info, float scale = 1, Arrange arrange = nullptr);
    void Clear();

    Vec2 GetTextureSize() const;
    const Ref<ModelBasePreview>& GetModleBasePreview() const { return modelPreview; }

private:
    void Turn(float degrees) override;
    bool Build(const Ref<CreateModelPreviewInfo>& info, float scale, const Arrange& arrange);
    /// Lets go of `asked`, what an earlier build waited for, when it ends.
    Task BuildInTurn(Ref<CreateModelPreviewInfo> info, float scale, Arrange arrange,
                     AssetAhead::Waiting asked);

    Handle<TextureWidget> uiTexture;
    Ref<ModelBasePreview> modelPreview;
    AssetAhead::Waiting waiting;
    TaskHandle building;
    bool hasBuilt = false;
};

}  // namespace wm
