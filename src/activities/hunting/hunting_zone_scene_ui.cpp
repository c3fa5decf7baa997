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
    : UIView(std::move(node)),
      leftTimeLabel(Bind<Label>("LeftTimeContainer/TimeLabel")),
      areaLabel(Bind<Label>("AreaContainer/AreaLabel")),
      previewWidget(Bind<TextureWidget>("PetTexture")) {
    OnClick("LendaryButton", [this] { WalkToThePet(); });
}

HuntingZoneSceneLendaryPetContainer::~HuntingZoneSceneLendaryPetContainer() {
    TimeMgr::Instance().UnRegisterTimeModule(this);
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
    msgLendaryPetInfo = info;
    syncTime = arrivedAt;
    areaLabel->SetText(area->Name);
    DrawTime();
    SetVisible(true);
    previewWidget.Refresh(MakeRef<CreateModelPreviewInfo>(eModelPreviewType::ePMT_Pet, info->petCfgId, 1),
                          kPreviewScale);
}

void HuntingZoneSceneLendaryPetContainer::SetVisible(bool valid) {
    if (parentGO->ActiveSelf() == valid) {
        return;
    }
    parentGO->SetActive(valid);
    if (valid) {
        TimeMgr::Instance().RegisterTimeModule(this);
        previewWidget.OnPreOpen();
    } else {
        TimeMgr::Instance().UnRegisterTimeModule(this);
        previewWidget.OnPreClose();
        msgLendaryPetInfo = nullptr;
    }
}

std::uint32_t HuntingZoneSceneLendaryPetContainer::GetLeftTime() const {
    if (!msgLendaryPetInfo) {
        return 0;
    }
    const std::int64_t left = static_cast<std::int64_t>(msgLendaryPetInfo->leftTime) -
                              (static_cast<std::int64_t>(Now()) - syncTime);
    return left > 0 ? static_cast<std::uint32_t>(left) : 0;
}

void HuntingZoneSceneLendaryPetContainer::DrawTime() const {
    leftTimeLabel->SetText(TimeTool::SecondsToTime_HourMinSec(GetLeftTime()));
}

void HuntingZoneSceneLendaryPetContainer::OnTimeEvent(eTimeEventType eTET) {
    if (eTET != eTimeEventType::eTET_Second) {
        return;
    }
    if (GetLeftTime() == 0) {
        SetVisible(false);
    } else {
        DrawTime();
    }
}

void HuntingZoneSceneLendaryPetContainer::WalkToThePet() const {
    if (!msgLendaryPetInfo) {
        return;
    }
    if (const auto area = HuntingAreaConfigMgr::Instance().GetConfig(msgLendaryPetInfo->huntingArea)) {
        AutoWalkMgr::Instance().WalkToCurScenePosition(area->Position);
    }
}

void HuntingZoneSceneUI::Init() {
    BaseUI::Init();
    HuntingZoneMgr::Instance().OnInfoUpdateAction.Add(this, &HuntingZoneSceneUI::OnInfoUpdate);
}

void HuntingZoneSceneUI::Release() {
    HuntingZoneMgr::Instance().OnInfoUpdateAction.RemoveAll(this);
    BaseUI::Release();
}

void HuntingZoneSceneUI::OnInitUICtrl() {
    leftTimeLabel = Bind<Label>("LeftTimeContainer/NumberLabel");
    lendaryPetContainer = MakeRef<HuntingZoneSceneLendaryPetContainer>(BindNode("LendaryPetContainer"));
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
    CheckLoadResource();
    msgInfoSync = sync;
    syncTime = Now();
    const Ref<VipConfig> vip = VipMgr::Instance().GetCurVipCfg();
    const std::uint32_t allowed = vip ? vip->HuntingCnt : 0;
    const std::uint32_t met = HuntingZoneMgr::Instance().GetMeetPetCnt();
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
