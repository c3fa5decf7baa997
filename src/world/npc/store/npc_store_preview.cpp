#include "world/npc/store/npc_store_preview.h"

#include "engine/base/pending.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/texture_widget.h"
#include "protocol/world/avatar.pb.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

constexpr float kPreviewScale = 1.33F;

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
    preview.Refresh(info, kPreviewScale);
}

Ref<MSG::MsgPlayerAvatarInfo> NpcStorePreview::GetWornOutfit() {
    Pending("StylishWearMgr.GetAvatarInfoCopy");
    return MakeRef<MSG::MsgPlayerAvatarInfo>();
}

std::uint32_t NpcStorePreview::GetWornPart(eStylishType /*type*/) {
    Pending("StylishWearMgr.GetWearStylish");
    return 0;
}

}  // namespace wm
