#include "social/fashion/stylish_store_ui.h"

#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "engine/gui/sprite.h"
#include "items/trade/store_tool.h"
#include "net/net_mgr.h"
#include "protocol/world/avatar.pb.h"
#include "protocol/world/stylish.pb.h"
#include "social/fashion/stylish_bag_mgr.h"
#include "social/fashion/stylish_config.h"
#include "social/fashion/stylish_store_config.h"
#include "social/fashion/stylish_tab_bar.h"
#include "social/fashion/stylish_ui_tool.h"
#include "social/fashion/stylish_wear_mgr.h"
#include "ui/boxes/hints_ui.h"
#include "ui/common_ui_tool.h"
#include "ui/hud/main_ui_back_widget.h"
#include "world/model/avatar_tool.h"
#include "world/npc/store/npc_store_preview.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

constexpr std::uint32_t kSortBase = 9'000'000;
constexpr Vec3 kListStart{-264, -161, 0};
constexpr Vec2 kListClip{0, 158};

ePlayerRoleType Role() {
    return PlayerMgr::Instance().GetRoleType();
}

/// Both the offer and its piece; none when either is missing.
Ref<StylishConfig> FindPiece(std::uint32_t storeId, Ref<StylishStoreConfig>& offer) {
    offer = StylishStoreConfigMgr::Instance().GetConfig(storeId, false);
    return offer ? StylishConfigMgr::Instance().GetConfig(offer->StylishId, false) : nullptr;
}

}  // namespace

void StylishStoreItemWidget::Init(Handle<Node> node) {
    IGridItemValue::Init(std::move(node));
    selectedSprite = BindNode("SelectedSprite");
    iconSprite = Bind<Sprite>("IconSprite");
    nameLabel = Bind<Label>("ItemNameLabel");
    descLabel = Bind<Label>("ItemDescLabel");
    costLabel = Bind<Label>("CostContainer/CostLabel");
    currencySprite = Bind<Sprite>("CostContainer/DiamondSprite");
    hadBuyContainer = BindNode("HadBuyContainer");
    costContainer = BindNode("CostContainer");
    OnClick({}, [this] { StylishStoreUI::Instance().SelectStylishItem(stylishStoreId); });
}

void StylishStoreItemWidget::Clear() {
    IGridItemValue::Clear();
    stylishStoreId = 0;
    SetSelected(false);
}

void StylishStoreItemWidget::Refresh(std::uint32_t storeId) {
    Ref<StylishStoreConfig> offer;
    const Ref<StylishConfig> piece = FindPiece(storeId, offer);
    if (!piece) {
        return;
    }
    stylishStoreId = storeId;
    CommonUITool::SetStylishSprite(iconSprite, Role(), piece->StylishType, piece->Param);
    nameLabel->SetText(piece->Name);
    descLabel->SetText(piece->Desc);
    const bool owned = StylishBagMgr::Instance().IsHave(piece->ID);
    hadBuyContainer->SetActive(owned);
    costContainer->SetActive(!owned);
    costLabel->SetText(std::to_string(offer->CostNumber));
    CommonUITool::SetCurrencyType(currencySprite, offer->CostCurrencyType);
    SetName(std::to_string(offer->ID + kSortBase));
}

void StylishStoreItemWidget::SetSelected(bool selected) {
    selectedSprite->SetActive(selected);
}

WM_WINDOW(StylishStoreUI);

void StylishStoreUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    backWidget = MakeRef<MainUIBackWidget>(BindNode("BackContainer"), this);
    tabBar = MakeRef<StylishTabBar>(
        parentGO, StylishTypeWidget::ClickAction(
                      this, [this](eStylishTypeWidgetType type) { SelectStylishWidgetType(type, true); }));
    storeItemGridDict =
        MakeRef<StoreGrid>(Bind<Grid>("StylishContainer/StylishItemScrollView/Grid"),
                           BindNode("StylishContainer/StylishItemScrollView/StylishItemWidget"));
    modelPreviewWidget = MakeRef<NpcStorePreview>(BindNode("ShowAvatarContainer"));
    OnClick("BuyButton", [this] { OnBuy(); });
}

void StylishStoreUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    backWidget->PreOpen();
    modelPreviewWidget->OnPreOpen();
    StylishWearMgr::Instance().OnWearChangeAction.Add(this, [this] { SelectStylishItem(stylishStoreCfgId); });
    StylishBagMgr& bag = StylishBagMgr::Instance();
    bag.OnStylishItemUpdate.Add(this, [this] { SelectStylishWidgetType(GetCurStylishWidgetType(), false); });
    bag.OnBuyStylishAction.Add(this, [](std::uint32_t errorCode, std::uint32_t /*id*/) {
        if (errorCode != 0) {
            HintsUI::Instance().ShowByMsgId("StylishStoreUI_BuyRefused");
        }
    });
    stylishStoreCfgId = 0;
    tabBar->Arrange([](eStylishTypeWidgetType type) {
        return !StylishUITool::GetStylishStoreCfgList(Role(), type).empty();
    });
    SelectStylishWidgetType(eStylishTypeWidgetType::eSTWT_Hat, true);
}

void StylishStoreUI::OnAfterOpen() {
    TBaseUI::OnAfterOpen();
    backWidget->RightOpen(true);
}

void StylishStoreUI::OnPreClose() {
    TBaseUI::OnPreClose();
    backWidget->PreClose();
    modelPreviewWidget->OnPreClose();
    StylishWearMgr::Instance().OnWearChangeAction.RemoveAll(this);
    StylishBagMgr::Instance().OnStylishItemUpdate.RemoveAll(this);
    StylishBagMgr::Instance().OnBuyStylishAction.RemoveAll(this);
}

eStylishTypeWidgetType StylishStoreUI::GetCurStylishWidgetType() const {
    return tabBar->GetCurrent();
}

void StylishStoreUI::SelectStylishWidgetType(eStylishTypeWidgetType type, bool isReposition) {
    tabBar->Select(type);
    List<std::uint32_t> ids;
    for (const Ref<StylishStoreConfig>& offer :
         StylishUITool::GetStylishStoreCfgList(Role(), GetCurStylishWidgetType())) {
        ids.push_back(offer->ID);
    }
    storeItemGridDict->DeleteNoInList(ids);
    for (const std::uint32_t id : ids) {
        const Ref<StylishStoreItemWidget> cell = storeItemGridDict->GetOrAdd(id);
        cell->Refresh(id);
        cell->SetSelected(id == stylishStoreCfgId);
    }
    if (isReposition) {
        storeItemGridDict->RePositionNow();
        storeItemGridDict->ScrollToPos(kListStart, kListClip);
        SelectStylishItem(0);
    }
}

void StylishStoreUI::SelectStylishItem(std::uint32_t storeId) {
    stylishStoreCfgId = storeId;
    for (const Ref<StylishStoreItemWidget>& cell : storeItemGridDict->GetValues()) {
        cell->SetSelected(storeId != 0 && cell->GetStylishStoreId() == storeId);
    }
    const Ref<MSG::MsgPlayerAvatarInfo> outfit = NpcStorePreview::GetWornOutfit();
    if (storeId != 0) {
        Ref<StylishStoreConfig> offer;
        const Ref<StylishConfig> piece = FindPiece(storeId, offer);
        if (!piece) {
            return;
        }
        AvatarTool::SetAvatarInfo(*outfit, Role(), piece->StylishType, piece->Param);
    }
    modelPreviewWidget->Show(outfit);
}

void StylishStoreUI::OnBuy() {
    if (stylishStoreCfgId == 0) {
        HintsUI::Instance().ShowByMsgId("StylishStoreUI_SelectBuyItem");
        return;
    }
    Ref<StylishStoreConfig> offer;
    const Ref<StylishConfig> piece = FindPiece(stylishStoreCfgId, offer);
    if (!piece) {
        return;
    }
    if (StylishBagMgr::Instance().IsHave(piece->ID)) {
        HintsUI::Instance().ShowByFormatMsgId("StylishStoreUI_HaveStylish", piece->Name);
        return;
    }
    if (!StoreTool::IsStoreUnlock(offer->UnlockType, offer->Param1)) {
        HintsUI::Instance().ShowByFormatMsgId("StylishStoreUI_Unlock", piece->Name);
        return;
    }
    if (!StylishUITool::IsStoreOfferOpen(*offer) ||
        !StoreTool::CheckCurrencyEnough(offer->CostCurrencyType, offer->CostNumber)) {
        return;
    }
    MSG::MsgBagStylishBuyReq request;
    request.stylishStoreId = stylishStoreCfgId;
    NetMgr::Instance().SendMsg(MSG_BAGSTYLISH_BUY_REQ, request);
}

}  // namespace wm
