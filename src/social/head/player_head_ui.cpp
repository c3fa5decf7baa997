/*
 * Keeps the player's head panel in step with PlayerMgr, PetMgr and VipMgr. Init subscribes one
 * handler to each manager, and each handler takes no data from the signal but reads the manager's
 * current values and redraws its own part. Release ends the subscriptions.
 */
#include "social/head/player_head_ui.h"

#include "activities/vip/vip_mgr.h"
#include "engine/gui/controls/progress_bar.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/gui/text/markup.h"
#include "pets/pet_mgr.h"
#include "social/player/player_card_tool.h"
#include "social/player/player_info_ui.h"
#include "ui/common_ui_tool.h"
#include "ui/hud/hud_actions.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

// The player window opens only when the team pet check passes; otherwise the click opens nothing
// here.
void OpenPlayerInfo() {
    if (HudActions::CheckHasTeamPet()) {
        PlayerInfoUI::Instance().SetVisible(true);
    }
}

}  // namespace

WM_WINDOW(PlayerHeadUI);

void PlayerHeadUI::Init() {
    PlayerMgr::Instance().OnPlayerInfoChangeAction.Add(this, &PlayerHeadUI::onPlayerInfoChangeAction);
    PetMgr::Instance().OnTeamPetInfoSyncAction.Add(this, &PlayerHeadUI::OnTeamPetInfoSyncAction);
    VipMgr::Instance().OnVipChangeAction.Add(this, &PlayerHeadUI::OnVipChangeAction);
    // The layout is loaded in the background, so a quick login may have brought the first syncs already.
    if (PlayerMgr::Instance().GetLevel() > 0) {
        onPlayerInfoChangeAction();
        OnTeamPetInfoSyncAction();
        OnVipChangeAction();
    }
}

void PlayerHeadUI::Release() {
    // Each Add in Init needs its match here, before the base class releases the window, or a later
    // signal would call a handler on a window already released.
    PlayerMgr::Instance().OnPlayerInfoChangeAction.RemoveAll(this);
    PetMgr::Instance().OnTeamPetInfoSyncAction.RemoveAll(this);
    VipMgr::Instance().OnVipChangeAction.RemoveAll(this);
    BaseUI::Release();
}

void PlayerHeadUI::OnInitUICtrl() {
    playerHeadSprite = Bind<Sprite>("Container/HeadSprite");
    lvLabel = Bind<Label>("Container/LvLabel");
    expProgress = Bind<ProgressBar>("Container/ExpProgressBar");
    expNumLabel = Bind<Label>("Container/ExpProgressBar/ExpNumLabel");
    roleNameLabel = Bind<Label>("Container/RoleNameLabel");
    vipNumSprite1 = Bind<Sprite>("Container/VipSprite/Sprite1");
    vipNumSprite2 = Bind<Sprite>("Container/VipSprite/Sprite2");
    roleFightPowerLabel = Bind<Label>("Container/RoleFightPowerLabel");
    // Stands until the first team sync brings the real figure.
    roleFightPowerLabel->SetText("0");
    OnClick("Container/HeadButton", [] { OpenPlayerInfo(); });
}

void PlayerHeadUI::onPlayerInfoChangeAction() {
    const PlayerMgr& player = PlayerMgr::Instance();
    CommonUITool::SetPlayerHeadSprite(playerHeadSprite, player.GetHeadImage());
    lvLabel->SetText(std::to_string(player.GetLevel()));
    // Escaped so that characters with a meaning in label markup show as written in the name.
    roleNameLabel->SetText(Markup::Escape(player.GetRoleName()));
    PlayerCardTool::ShowOwnExperience(expProgress, expNumLabel);
}

void PlayerHeadUI::OnTeamPetInfoSyncAction() {
    roleFightPowerLabel->SetText(std::to_string(PetMgr::Instance().GetFightPower()));
}

void PlayerHeadUI::OnVipChangeAction() {
    PlayerCardTool::ShowVipDigits(vipNumSprite1, vipNumSprite2, VipMgr::Instance().GetCurVipType());
}

}  // namespace wm
