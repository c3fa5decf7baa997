/*
 * Instantiates stage templates under one shared root, which is created at the first request and
 * kept across scene changes.
 */
#include "ui/models/ui3d_object_pos_mgr.h"

#include "assets/local_asset_mgr.h"
#include "engine/base/log.h"
#include "engine/scene/prefab.h"

namespace wm {

Handle<Node> UI3dObjectPosMgr::LoadSceneNode(std::string_view path, std::string_view name) {
    createParentGO();
    const Ref<Prefab> stage = LocalAssetMgr::Instance().LoadResource(path, name, true, {});
    if (!stage) {
        // A missing template is logged and gives an empty handle, so callers must test the result.
        Log::Error("No model stage {0}/{1}", path, name);
        return nullptr;
    }
    return stage->Instantiate(parentGO);
}

void UI3dObjectPosMgr::createParentGO() {
    if (!parentGO) {
        parentGO = Node::Create("UI3DObjectPos");
        parentGO->KeepAcrossScenes();
    }
}

}  // namespace wm
