#include "world/npc/store/npc_store_preview.h"

#include "engine/gui/controls/button.h"
#include "engine/gui/texture_widget.h"
#include "engine/render/camera.h"
#include "protocol/world/avatar.pb.h"
#include "world/model/actor_avatar.h"
#include "world/players/player_mgr.h"
#include "world/players/player_object.h"

namespace wm {
namespace {

constexpr float kPreviewScale = 1.33F;

// At that scale a whole figure in a hat is taller than a preview's usual view, which would cut the hat.
constexpr float kViewSize = 1.5F;
constexpr float kModelHeight = -0.2F;

}  // namespace

NpcStorePreview::NpcStorePreview(Handle<Node> container)
    : UIView(std::move(container)), preview(Bind<TextureWidget>("AvatarTexture")) {
    preview.SetLeftRotateButton(Bind<Button>("LeftRotateButton"));
    preview.SetRightRotateButton(Bind<Button>("RightRotateButton"));
}

void NpcStorePreview::Show(Ref<MSG::MsgPlayerAvatarInfo> outfit) {
    const auto info = MakeRef<CreateModelPreviewInfo>(
        eModelPreviewType::ePMT_Player, static_cast<std::uint32_t>(PlayerMgr::Instance().GetRoleType()));
    info->avatarInfo = std::move(outfit);
    preview.Refresh(info, kPreviewScale, [](ModelBasePreview& shown) {
        shown.GetCamera()->orthographicSize = kViewSize;
        shown.SetPosY(kModelHeight);
    });
}

}  // namespace wm
