#pragma once

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/list.h"
#include "world/preview/model_base_preview.h"

namespace wm {

/// Builds and frees previews. Each stands at a height of its own below the world.
class ModelPreviewMgr : public Singleton<ModelPreviewMgr>, public IGameModule {
public:
    void Init() override;

    /// Empty for a request that is not valid, or whose kind has no class.
    Ref<ModelBasePreview> CreateModelPreview(const Ref<CreateModelPreviewInfo>& info, float scale);

    /// Frees the preview, if any, and empties the reference.
    void Close(Ref<ModelBasePreview>& preview);

private:
    int TakeHeight();

    Handle<Node> modelParentGO;
    Ref<Prefab> modelViewPrefab;
    int nValue = 0;
    List<int> usedYCoordinates;
    std::unordered_map<const ModelBasePreview*, int> previewToYCoordinates;
};

}  // namespace wm
