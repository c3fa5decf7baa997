/*
 * Runs the panel shown inside the hunting zone: the hunts left, the legendary pet with its
 * countdown, and an exit that asks for a yes first. Each sync from HuntingZoneMgr is kept together
 * with its arrival time, and both a new sync and the opening of the window draw the pet from that
 * stored pair. The subscription lasts from Init to Release, so syncs are taken in while the window
 * is closed too.
 */
#include "activities/hunting/hunting_zone_scene_ui.h"

#include "activities/hunting/hunting_config.h"
#include "activities/hunting/hunting_zone_mgr.h"
#include "activities/vip/vip_config.h"
#include "activities/vip/vip_mgr.h"
#include "config/msg_cfg_tool.h"
#include "core/time_tool.h"
#include "engine/gui/label.h"
#include "engine/gui/texture_widget.h"
#include "net/server_time_mgr.h"
#include "pets/tables/pet_config.h"
#include "protocol/world/hunting_field.pb.h"
#include "ui/boxes/message_box_ui.h"
#include "world/movement/auto_walk_mgr.h"

namespace wm {

WM_WINDOW(HuntingZoneSceneUI);

namespace {

constexpr float kPreviewScale = 1.2F;

std::uint32_t Now() {
    return ServerTimeMgr::Instance().GetServerTimestamp();
}

}  // namespace

HuntingZoneSceneLendaryPetContainer::HuntingZoneSceneLendaryPetContainer(Handle<Node> node)
    : HuntingLendaryView(std::move(node), kPreviewScale),
      leftTimeLabel(Bind<Label>("LeftTimeContainer/TimeLabel")),
      areaLabel(Bind<Label>("AreaContainer/AreaLabel")) {
    OnClick("LendaryButton", [this] { WalkToThePet(); });
}

// The panel keeps what it showed when the species or the area is unknown.
void HuntingZoneSceneLendaryPetContainer::Show(const Ref<MSG::MsgHuntingFiledLendaryPetInfo>& info,
                                               std::uint32_t arrivedAt) {
    if (!info) {
        return;
    }
    const Ref<PetConfig> species = PetConfigMgr::Instance().GetConfig(static_cast<int>(info->petCfgId));
    const Ref<HuntingAreaConfig> area = HuntingAreaConfigMgr::Instance().GetConfig(info->huntingArea);
    if (!species || !area) {
        return;
    }
    // Reached only after both look-ups succeed, so the held pet, the area text and the countdown
    // change together or not at all.
    Hold(info, arrivedAt);
    areaLabel->SetText(area->Name);
    DrawTime();
    SetVisible(true);
    ShowModel();
}

void HuntingZoneSceneLendaryPetContainer::DrawTime() {
    leftTimeLabel->SetText(TimeTool::SecondsToTime_HourMinSec(GetLeftTime()));
}

// Looks the area up afresh at each tap. With no pet held, or no config for its area, the tap does
// nothing.
void HuntingZoneSceneLendaryPetContainer::WalkToThePet() const {
    if (!lendaryPetInfo) {
        return;
    }
    if (const auto area = HuntingAreaConfigMgr::Instance().GetConfig(lendaryPetInfo->huntingArea)) {
        AutoWalkMgr::Instance().WalkToCurScenePosition(area->Position);
    }
}

void HuntingZoneSceneUI::Init() {
    BaseUI::Init();
    HuntingZoneMgr::Instance().OnInfoUpdateAction.Add(this, &HuntingZoneSceneUI::OnInfoUpdate);
}

void HuntingZoneSceneUI::Release() {
    // Pairs with the Add in Init; without it the manager would go on calling a window that has
    // been released.
    HuntingZoneMgr::Instance().OnInfoUpdateAction.RemoveAll(this);
    BaseUI::Release();
}

void HuntingZoneSceneUI::OnInitUICtrl() {
    leftTimeLabel = Bind<Label>("LeftTimeContainer/NumberLabel");
    lendaryPetContainer = MakeRef<HuntingZoneSceneLendaryPetContainer>(BindNode("LendaryPetContainer"));
    // Starts hidden, since no pet is known yet; ShowLegend reveals it through Show.
    lendaryPetContainer->SetVisible(false);
    OnClick("ExitButton", [] {
        MessageBoxUI::Instance().ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo,
                                              MsgCfgTool::GetMsgByMsgId("HuntingZoneSceneUI_Exit"),
                                              [] { HuntingZoneMgr::Instance().Exit(); });
    });
}

void HuntingZoneSceneUI::OnPreOpen() {
    BaseUI::OnPreOpen();
    ShowLegend();
}

void HuntingZoneSceneUI::OnPreClose() {
    lendaryPetContainer->SetVisible(false);
    BaseUI::OnPreClose();
}

// The countdown runs from the sync's arrival, so reopening after a battle does not restart it.
void HuntingZoneSceneUI::OnInfoUpdate(Ref<MSG::MsgHuntingFieldInfoSync> sync) {
    // A sync can come before the window was first opened, and the label and container used below
    // are bound only in OnInitUICtrl.
    CheckLoadResource();
    msgInfoSync = sync;
    syncTime = Now();
    const Ref<VipConfig> vip = VipMgr::Instance().GetCurVipCfg();
    const std::uint32_t allowed = vip ? vip->HuntingCnt : 0;
    const std::uint32_t met = HuntingZoneMgr::Instance().GetMeetPetCnt();
    // The counts are unsigned, so a plain subtraction would wrap once met passes allowed. With 10
    // allowed, 3 met shows 7/10 and 12 met shows 0/10; without a VIP config it shows 0/0.
    leftTimeLabel->SetText(Format("{0}/{1}", met < allowed ? allowed - met : 0, allowed));
    ShowLegend();
}

void HuntingZoneSceneUI::ShowLegend() {
    if (msgInfoSync && msgInfoSync->lendaryPetInfo) {
        lendaryPetContainer->Show(msgInfoSync->lendaryPetInfo, syncTime);
    } else {
        lendaryPetContainer->SetVisible(false);
    }
}

}  // namespace wm
