#include "social/fashion/stylish_wear_ui.h"

#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "engine/gui/sprite.h"
#include "net/net_mgr.h"
#include "protocol/world/avatar.pb.h"
#include "protocol/world/stylish.pb.h"
#include "social/fashion/stylish_config.h"
#include "social/fashion/stylish_tab_bar.h"
#include "social/fashion/stylish_ui_tool.h"
#include "social/fashion/stylish_wear_mgr.h"
#include "ui/boxes/hints_ui.h"
#include "ui/common_ui_tool.h"
#include "ui/hud/main_ui_back_widget.h"
#include "ui/ui_logic_tool_mgr.h"
#include "world/model/avatar_tool.h"
#include "world/npc/store/npc_store_preview.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

constexpr std::uint32_t kSortBase = 9'000'000;
constexpr Vec3 kListStart{-264, -161, 0};
constexpr Vec2 kListClip{0, 158};

bool IsWorn(const StylishConfig& piece) {
    return StylishWearMgr::Instance().GetWearStylish(piece.StylishType) == piece.Param;
}

}  // namespace

void StylishWearItemWidget::Init(Handle<Node> node) {
    IGridItemValue::Init(std::move(node));
    selectedSprite = BindNode("SelectedSprite");
    iconSprite = Bind<Sprite>("IconSprite");
    nameLabel = Bind<Label>("ItemNameLabel");
    descLabel = Bind<Label>("ItemDescLabel");
    wearSprite = BindNode("WearSprite");
    OnClick({}, [this] { StylishWearUI::Instance().SelectStylishItem(stylishCfgId); });
}

void StylishWearItemWidget::Clear() {
    IGridItemValue::Clear();
    stylishCfgId = 0;
    SetSelected(false);
}

void StylishWearItemWidget::Refresh(std::uint32_t stylishId) {
    const Ref<StylishConfig> piece = StylishConfigMgr::Instance().GetConfig(stylishId, false);
    if (!piece) {
        return;
    }
    stylishCfgId = stylishId;
    CommonUITool::SetStylishSprite(iconSprite, PlayerMgr::Instance().GetRoleType(), piece->StylishType,
                                   piece->Param);
    nameLabel->SetText(piece->Name);
    descLabel->SetText(piece->Desc);
    wearSprite->SetActive(IsWorn(*piece));
    SetName(std::to_string(piece->ID + kSortBase));
}

void StylishWearItemWidget::SetSelected(bool selected) {
    selectedSprite->SetActive(selected);
}

WM_WINDOW(StylishWearUI);

void StylishWearUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    backWidget = MakeRef<MainUIBackWidget>(BindNode("BackContainer"), this);
    tabBar = MakeRef<StylishTabBar>(
        parentGO, StylishTypeWidget::ClickAction(
                      this, [this](eStylishTypeWidgetType type) { SelectStylishWidgetType(type, true); }));
    wearItemGridDict =
        MakeRef<WearGrid>(Bind<Grid>("StylishContainer/StylishItemScrollView/Grid"),
                          BindNode("StylishContainer/StylishItemScrollView/StylishItemWidget"));
    modelPreviewWidget = MakeRef<NpcStorePreview>(BindNode("ShowAvatarContainer"));
    OnClick("WearButton", [this] { OnWear(); });
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        parentGO, "TakeoffHatButton", {this, &StylishWearUI::OnTakeoffHat}, MSG_WEARSTYLISH_TAKEOFF_HAT_RES);
}

// The worn marks follow every sync of what is worn, whatever its cause: a take-off answers with no change
// reply, and a change reply may come before its sync.
void StylishWearUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    backWidget->PreOpen();
    modelPreviewWidget->OnPreOpen();
    StylishWearMgr& wear = StylishWearMgr::Instance();
    wear.OnWearChangeAction.Add(this, [this] { SelectStylishWidgetType(GetCurStylishWidgetType(), false); });
    wear.OnInfoUpdateAction.Add(this, [this] {
        SelectStylishWidgetType(GetCurStylishWidgetType(), false);
        RedrawPreview();
    });
    stylishCfgId = 0;
    tabBar->Arrange(
        [](eStylishTypeWidgetType type) { return !StylishUITool::GetStylishBagCfgList(type).empty(); });
    SelectStylishWidgetType(eStylishTypeWidgetType::eSTWT_Body, true);
}

void StylishWearUI::OnAfterOpen() {
    TBaseUI::OnAfterOpen();
    backWidget->RightOpen(true);
}

void StylishWearUI::OnPreClose() {
    TBaseUI::OnPreClose();
    backWidget->PreClose();
    modelPreviewWidget->OnPreClose();
    StylishWearMgr::Instance().OnWearChangeAction.RemoveAll(this);
    StylishWearMgr::Instance().OnInfoUpdateAction.RemoveAll(this);
}

eStylishTypeWidgetType StylishWearUI::GetCurStylishWidgetType() const {
    return tabBar->GetCurrent();
}

void StylishWearUI::SelectStylishWidgetType(eStylishTypeWidgetType type, bool isReposition) {
    tabBar->Select(type);
    List<std::uint32_t> ids;
    for (const Ref<StylishConfig>& piece : StylishUITool::GetStylishBagCfgList(GetCurStylishWidgetType())) {
        ids.push_back(piece->ID);
    }
    wearItemGridDict->DeleteNoInList(ids);
    for (const std::uint32_t id : ids) {
        const Ref<StylishWearItemWidget> cell = wearItemGridDict->GetOrAdd(id);
        cell->Refresh(id);
        cell->SetSelected(id == stylishCfgId);
    }
    if (isReposition) {
        wearItemGridDict->RePositionNow();
        wearItemGridDict->ScrollToPos(kListStart, kListClip);
        SelectStylishItem(0);
    }
}

void StylishWearUI::SelectStylishItem(std::uint32_t stylishId) {
    stylishCfgId = stylishId;
    for (const Ref<StylishWearItemWidget>& cell : wearItemGridDict->GetValues()) {
        cell->SetSelected(stylishId != 0 && cell->GetStylishCfgId() == stylishId);
    }
    RedrawPreview();
}

void StylishWearUI::RedrawPreview() {
    const Ref<MSG::MsgPlayerAvatarInfo> outfit = NpcStorePreview::GetWornOutfit();
    if (stylishCfgId != 0) {
        const Ref<StylishConfig> piece = StylishConfigMgr::Instance().GetConfig(stylishCfgId, false);
        if (!piece) {
            return;
        }
        AvatarTool::SetAvatarInfo(*outfit, PlayerMgr::Instance().GetRoleType(), piece->StylishType,
                                  piece->Param);
    }
    modelPreviewWidget->Show(outfit);
}

void StylishWearUI::OnWear() {
    if (stylishCfgId == 0) {
        HintsUI::Instance().ShowByMsgId("StylishWearUI_SelectWearItem");
        return;
    }
    const Ref<StylishConfig> piece = StylishConfigMgr::Instance().GetConfig(stylishCfgId, false);
    if (!piece || IsWorn(*piece)) {
        return;
    }
    MSG::MsgWearStylishChangeReq request;
    request.stylishCfgId = stylishCfgId;
    NetMgr::Instance().SendMsg(MSG_WEARSTYLISH_CHANGE_REQ, request);
}

void StylishWearUI::OnTakeoffHat() {
    if (StylishWearMgr::Instance().GetWearStylish(eStylishType::eST_Hat) != 0) {
        NetMgr::Instance().SendMsg(MSG_WEARSTYLISH_TAKEOFF_HAT_REQ, MSG::MsgWearStylishTakeoffHatReq());
    }
}

}  // namespace wm
