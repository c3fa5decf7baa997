#include "social/head/player_head_ui.h"

#include "activities/vip/vip_mgr.h"
#include "engine/base/pending.h"
#include "engine/gui/controls/progress_bar.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/gui/text/markup.h"
#include "pets/pet_mgr.h"
#include "pets/tables/character_config.h"
#include "social/settings/setting_ui.h"
#include "ui/common_ui_tool.h"
#include "ui/hud/hud_actions.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

constexpr std::uint32_t kTen = 10;

void ShowDigit(Sprite& sprite, std::uint32_t digit) {
    sprite.SetSpriteName(Format("HDT_{0}", digit));
    sprite.SetNaturalSize();
}

// The player card, which leads to the settings, is not built yet, so the head opens the settings itself.
void OpenPlayerInfo() {
    if (HudActions::CheckHasTeamPet()) {
        Pending("PlayerInfoUI.ShowUI");
        SettingUI::Instance().SetVisible(true);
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
    roleFightPowerLabel->SetText("0");
    OnClick("Container/HeadButton", [] { OpenPlayerInfo(); });
}

void PlayerHeadUI::onPlayerInfoChangeAction() {
    const PlayerMgr& player = PlayerMgr::Instance();
    CommonUITool::SetPlayerHeadSprite(playerHeadSprite, player.GetHeadImage());
    lvLabel->SetText(std::to_string(player.GetLevel()));
    roleNameLabel->SetText(Markup::Escape(player.GetRoleName()));
    ShowExperience();
}

void PlayerHeadUI::ShowExperience() {
    const auto level = static_cast<std::uint32_t>(PlayerMgr::Instance().GetLevel());
    const std::int64_t exp = PlayerMgr::Instance().GetExp();
    if (level >= CharacterConfig::MAX_LV()) {
        expProgress->SetValue(1);
        expNumLabel->SetText("MAX");
    } else if (const Ref<CharacterConfig> next = CharacterConfigMgr::Instance().GetConfig(level + 1)) {
        expProgress->SetValue(next->Exp == 0 ? 1 : static_cast<float>(exp) / static_cast<float>(next->Exp));
        expNumLabel->SetText(Format("{0}/{1}", exp, next->Exp));
    }
}

void PlayerHeadUI::OnTeamPetInfoSyncAction() {
    roleFightPowerLabel->SetText(std::to_string(PetMgr::Instance().GetFightPower()));
}

void PlayerHeadUI::OnVipChangeAction() {
    const std::uint32_t vip = VipMgr::Instance().GetCurVipType();
    if (vip < kTen) {
        ShowDigit(*vipNumSprite1, vip);
        vipNumSprite2->SetSpriteName("");
    } else {
        ShowDigit(*vipNumSprite1, vip / kTen);
        ShowDigit(*vipNumSprite2, vip % kTen);
    }
}

}  // namespace wm
