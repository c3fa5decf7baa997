#include "world/npc/store/npc_stylish_store_ui.h"

#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "engine/gui/sprite.h"
#include "items/trade/store_tool.h"
#include "net/net_mgr.h"
#include "protocol/world/avatar.pb.h"
#include "protocol/world/npc_store.pb.h"
#include "social/fashion/stylish_bag_mgr.h"
#include "social/fashion/stylish_config.h"
#include "social/fashion/stylish_tab_bar.h"
#include "social/fashion/stylish_ui_tool.h"
#include "social/fashion/stylish_wear_mgr.h"
#include "ui/boxes/hints_ui.h"
#include "ui/common_ui_tool.h"
#include "ui/hud/main_ui_back_widget.h"
#include "world/model/avatar_tool.h"
#include "world/npc/npc_mgr.h"
#include "world/npc/store/npc_store_config.h"
#include "world/npc/store/npc_store_preview.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

using enum eStylishTypeWidgetType;

constexpr std::uint32_t kSortBase = 9'000'000;
constexpr Vec3 kListStart{-264, -161, 0};
constexpr Vec2 kListClip{0, 158};

ePlayerRoleType Role() {
    return PlayerMgr::Instance().GetRoleType();
}

/// Both the row and its piece; none when either is missing.
Ref<StylishConfig> FindPiece(std::uint32_t rowId, Ref<NpcStylishStoreConfig>& row) {
    row = NpcStylishStoreConfigMgr::Instance().GetNpcStoreCfg(rowId);
    return row ? StylishConfigMgr::Instance().GetConfig(row->StylishId) : nullptr;
}

bool IsOwned(const StylishConfig& piece) {
    return StylishBagMgr::Instance().IsHave(piece.ID);
}

}  // namespace

void NpcStylishStoreItemWidget::Init(Handle<Node> node) {
    IGridItemValue::Init(std::move(node));
    selectedSprite = BindNode("SelectedSprite");
    iconSprite = Bind<Sprite>("IconSprite");
    nameLabel = Bind<Label>("ItemNameLabel");
    descLabel = Bind<Label>("ItemDescLabel");
    costLabel = Bind<Label>("CostContainer/CostLabel");
    currencySprite = Bind<Sprite>("CostContainer/DiamondSprite");
    unlockTipsLabel = Bind<Label>("LockContainer/NewLabel");
    hadBuyTransform = BindNode("HadBuyContainer");
    costTransform = BindNode("CostContainer");
    lockTransform = BindNode("LockContainer");
    OnClick({}, [this] { NpcStylishStoreUI::Instance().SelectStylishItem(npcStylishStoreCfgId); });
}

void NpcStylishStoreItemWidget::Clear() {
    IGridItemValue::Clear();
    npcStylishStoreCfgId = 0;
    SetSelected(false);
}

void NpcStylishStoreItemWidget::Refresh(std::uint32_t rowId) {
    Ref<NpcStylishStoreConfig> row;
    const Ref<StylishConfig> piece = FindPiece(rowId, row);
    if (!piece) {
        return;
    }
    npcStylishStoreCfgId = rowId;
    CommonUITool::SetStylishSprite(iconSprite, Role(), piece->StylishType, piece->Param);
    nameLabel->SetText(piece->Name);
    descLabel->SetText(piece->Desc);
    hadBuyTransform->SetActive(false);
    costTransform->SetActive(false);
    lockTransform->SetActive(false);
    if (IsOwned(*piece)) {
        hadBuyTransform->SetActive(true);
    } else {
        costTransform->SetActive(true);
        costLabel->SetText(std::to_string(row->Price));
        CommonUITool::SetCurrencyType(currencySprite, row->CurrencyType);
        const bool isLocked = !StoreTool::IsStoreUnlock(row->UnlockType, row->Param1);
        lockTransform->SetActive(isLocked);
        unlockTipsLabel->SetText(row->UnlockTips);
    }
    SetName(std::to_string(row->ID + kSortBase));
}

void NpcStylishStoreItemWidget::SetSelected(bool selected) {
    selectedSprite->SetActive(selected);
}

WM_WINDOW(NpcStylishStoreUI);

void NpcStylishStoreUI::ShowUI(std::uint32_t npcCfgId) {
    npcId = npcCfgId;
    CheckLoadResource();
    SetVisible(true);
}

void NpcStylishStoreUI::SelectStylishWidgetType(eStylishTypeWidgetType type, bool isReposition) {
    tabBar->Select(type);
    const List<Ref<NpcStylishStoreConfig>> rows = StylishUITool::GetNpcStylishStoreCfgList(npcId, type);
    List<std::uint32_t> ids;
    for (const Ref<NpcStylishStoreConfig>& row : rows) {
        ids.push_back(row->ID);
    }
    storeItemGridDict->DeleteNoInList(ids);
    for (const std::uint32_t id : ids) {
        const Ref<NpcStylishStoreItemWidget> cell = storeItemGridDict->GetOrAdd(id);
        cell->Refresh(id);
        cell->SetSelected(id == npcStylishStoreCfgId);
    }
    if (isReposition) {
        storeItemGridDict->RePositionNow();
        storeItemGridDict->ScrollToPos(kListStart, kListClip);
        SelectStylishItem(0);
    }
}

void NpcStylishStoreUI::SelectStylishItem(std::uint32_t rowId) {
    npcStylishStoreCfgId = rowId;
    for (const Ref<NpcStylishStoreItemWidget>& cell : storeItemGridDict->GetValues()) {
        cell->SetSelected(rowId != 0 && cell->GetNpcStylishStoreCfgId() == rowId);
    }
    const Ref<MSG::MsgPlayerAvatarInfo> outfit = NpcStorePreview::GetWornOutfit();
    if (rowId != 0) {
        Ref<NpcStylishStoreConfig> row;
        const Ref<StylishConfig> piece = FindPiece(rowId, row);
        if (!piece) {
            return;
        }
        AvatarTool::SetAvatarInfo(*outfit, Role(), piece->StylishType, piece->Param);
    }
    modelPreviewWidget->Show(outfit);
}

eStylishTypeWidgetType NpcStylishStoreUI::GetCurStylishWidgetType() const {
    return tabBar->GetCurrent();
}

void NpcStylishStoreUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    backWidget = MakeRef<MainUIBackWidget>(BindNode("BackContainer"), this);
    tabBar = MakeRef<StylishTabBar>(
        parentGO, StylishTypeWidget::ClickAction(
                      this, [this](eStylishTypeWidgetType type) { SelectStylishWidgetType(type, true); }));
    storeItemGridDict =
        MakeRef<StylishGrid>(Bind<Grid>("StylishContainer/StylishItemScrollView/Grid"),
                             BindNode("StylishContainer/StylishItemScrollView/StylishItemWidget"));
    modelPreviewWidget = MakeRef<NpcStorePreview>(BindNode("ShowAvatarContainer"));
    OnClick("BuyButton", [this] { OnBuy(); });
}

void NpcStylishStoreUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    backWidget->PreOpen();
    modelPreviewWidget->OnPreOpen();
    StylishWearMgr::Instance().OnWearChangeAction.Add(this,
                                                      [this] { SelectStylishItem(npcStylishStoreCfgId); });
    StylishBagMgr::Instance().OnStylishItemUpdate.Add(
        this, [this] { SelectStylishWidgetType(GetCurStylishWidgetType(), false); });
    NpcMgr::Instance().OnNpcStylishBuyResAction.Add(this, &NpcStylishStoreUI::OnNpcStylishBuyResAction);
    npcStylishStoreCfgId = 0;
    ArrangeTabs();
}

// The store opens on its first kind that has rows.
void NpcStylishStoreUI::ArrangeTabs() {
    const auto hasRows = [this](eStylishTypeWidgetType type) {
        return !StylishUITool::GetNpcStylishStoreCfgList(npcId, type).empty();
    };
    tabBar->Arrange(hasRows);
    eStylishTypeWidgetType first = eSTWT_None;
    for (const eStylishTypeWidgetType type :
         {eSTWT_Hat, eSTWT_Body, eSTWT_Trousers, eSTWT_Bag, eSTWT_Shoe, eSTWT_Socks, eSTWT_Accessory}) {
        if (first == eSTWT_None && hasRows(type)) {
            first = type;
        }
    }
    SelectStylishWidgetType(first, true);
}

void NpcStylishStoreUI::OnAfterOpen() {
    TBaseUI::OnAfterOpen();
    backWidget->RightOpen(true);
}

void NpcStylishStoreUI::OnPreClose() {
    TBaseUI::OnPreClose();
    backWidget->PreClose();
    modelPreviewWidget->OnPreClose();
    NpcMgr::Instance().OnNpcStylishBuyResAction.RemoveAll(this);
    StylishWearMgr::Instance().OnWearChangeAction.RemoveAll(this);
    StylishBagMgr::Instance().OnStylishItemUpdate.RemoveAll(this);
    npcId = 0;
}

void NpcStylishStoreUI::OnBuy() {
    if (npcStylishStoreCfgId == 0) {
        HintsUI::Instance().ShowByMsgId("StylishStoreUI_SelectBuyItem");
        return;
    }
    Ref<NpcStylishStoreConfig> row;
    const Ref<StylishConfig> piece = FindPiece(npcStylishStoreCfgId, row);
    if (!piece) {
        return;
    }
    if (IsOwned(*piece)) {
        HintsUI::Instance().ShowByFormatMsgId("StylishStoreUI_HaveStylish", piece->Name);
        return;
    }
    if (!StoreTool::IsStoreUnlock(row->UnlockType, row->Param1)) {
        HintsUI::Instance().ShowByFormatMsgId("StylishStoreUI_Unlock", piece->Name);
        return;
    }
    if (!StoreTool::CheckCurrencyEnough(row->CurrencyType, row->Price)) {
        return;
    }
    MSG::MsgNpcStylishStoreBuyReq request;
    request.npcId = npcId;
    request.Id = npcStylishStoreCfgId;
    NetMgr::Instance().SendMsg(MSG_NPC_STYLISH_STORE_BUY_REQ, request);
}

void NpcStylishStoreUI::OnNpcStylishBuyResAction(Ref<MSG::MsgNpcStylishStoreBuyRes> /*reply*/) {
    HintsUI::Instance().ShowByMsgId("StylishStoreUI_BuyError");
}

}  // namespace wm
