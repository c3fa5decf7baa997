/*
 * Supplies the two steps that stages share: connecting a camera to a widget through a render
 * target, and putting a dressed role model under a node.
 */
#include "world/preview/preview_stage.h"

#include "assets/local_asset_mgr.h"
#include "engine/gui/texture_widget.h"
#include "engine/render/camera.h"
#include "engine/render/render_target.h"
#include "engine/scene/prefab.h"
#include "world/model/actor_avatar.h"

namespace wm::PreviewStage {

void Project(Camera& camera, TextureWidget& picture) {
    // The target takes the widget's size at this moment, so a later resize needs another call.
    camera.targetTexture =
        MakeRef<RenderTarget>(picture.Width(), picture.Height(), RenderTarget::kSmoothSamples);
    camera.shownBy = picture.GetNode();
    // Enabled only once its target is set, so the camera does not draw anywhere else first.
    camera.SetEnabled(true);
    picture.SetTexture(camera.targetTexture);
}

Ref<ActorAvatar> AddRole(Handle<Node> parent, ePlayerRoleType roleType,
                         const Ref<MSG::MsgPlayerAvatarInfo>& outfit, Vec3 localPosition, Vec3 angles) {
    const Ref<Prefab> prefab = LocalAssetMgr::Instance().LoadRole(roleType);
    if (!prefab) {
        return nullptr;
    }
    const Handle<Node> role = prefab->Instantiate(parent);
    role->SetActive(true);
    role->SetLocalPosition(localPosition);
    role->SetLocalEulerAngles(angles);
    const auto avatar = MakeRef<ActorAvatar>(role, roleType);
    // Without an outfit the role keeps the look of its prefab.
    if (outfit) {
        avatar->Refresh(outfit);
    }
    return avatar;
}

}  // namespace wm::PreviewStage
