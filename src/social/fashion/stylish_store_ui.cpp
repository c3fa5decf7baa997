/*
 * Lists the store offers open to the player, previews the selected one and sends the purchase
 * request. Rows are offer ids, and each is resolved through its offer to a clothing row, whose id
 * decides ownership. Opening subscribes to the wear and bag managers, and closing removes those
 * subscriptions. A purchase isn't booked here: the owned mark changes when a bag sync makes the
 * current tab refresh.
 */
#include "social/fashion/stylish_store_ui.h"

#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "items/trade/store_tool.h"
#include "net/net_mgr.h"
#include "protocol/world/stylish.pb.h"
#include "social/fashion/stylish_bag_mgr.h"
#include "social/fashion/stylish_store_config.h"
#include "social/fashion/stylish_ui_tool.h"
#include "social/fashion/stylish_wear_mgr.h"
#include "ui/boxes/hints_ui.h"

namespace wm {
namespace {

ePlayerRoleType Role() {
    return PlayerMgr::Instance().GetRoleType();
}

/// Both the offer and its piece; none when either is missing.
Ref<StylishConfig> FindPiece(std::uint32_t storeId, Ref<StylishStoreConfig>& offer) {
    // The result is non-null only when both rows exist, so callers test it alone before they use
    // the offer.
    offer = StylishStoreConfigMgr::Instance().GetConfig(storeId, false);
    return offer ? StylishConfigMgr::Instance().GetConfig(offer->StylishId, false) : nullptr;
}

}  // namespace

void StylishStoreItemWidget::Init(Handle<Node> node) {
    StylishPriceCell::Init(std::move(node));
    // The row id is read at the click, so the handler follows whatever row the cell shows by then.
    OnClick({}, [this] { StylishStoreUI::Instance().SelectStylishItem(GetRowId()); });
}

void StylishStoreItemWidget::Refresh(std::uint32_t storeId) {
    Ref<StylishStoreConfig> offer;
    const Ref<StylishConfig> piece = FindPiece(storeId, offer);
    if (!piece) {
        return;
    }
    ShowPiece(storeId, *piece);
    // Ownership goes by the clothing id, not the offer id, so two offers of one piece are both
    // marked as owned.
    ShowPrice(StylishBagMgr::Instance().IsHave(piece->ID), offer->CostNumber, offer->CostCurrencyType);
}

WM_WINDOW(StylishStoreUI);

void StylishStoreUI::OnInitUICtrl() {
    StylishClosetUI::OnInitUICtrl();
    OnClick("BuyButton", [this] { OnBuy(); });
}

void StylishStoreUI::OnPreOpen() {
    StylishClosetUI::OnPreOpen();
    // Selecting the current row again changes no selection but redraws the preview from the worn
    // outfit.
    StylishWearMgr::Instance().OnWearChangeAction.Add(this,
                                                      [this] { SelectStylishItem(GetSelectedCfgId()); });
    StylishBagMgr& bag = StylishBagMgr::Instance();
    // Passing false keeps the scroll position and the selected row, which a click on a tab resets.
    bag.OnStylishItemUpdate.Add(this, [this] { SelectStylishWidgetType(GetCurStylishWidgetType(), false); });
    bag.OnBuyStylishAction.Add(this, [](std::uint32_t errorCode, std::uint32_t /*id*/) {
        if (errorCode != 0) {
            HintsUI::Instance().ShowByMsgId("StylishStoreUI_BuyError");
        }
    });
    ArrangeTabs(eStylishTypeWidgetType::eSTWT_Hat);
}

void StylishStoreUI::OnPreClose() {
    StylishClosetUI::OnPreClose();
    // The handlers are added on every opening, so they have to go on every close or they would
    // pile up.
    StylishWearMgr::Instance().OnWearChangeAction.RemoveAll(this);
    StylishBagMgr::Instance().OnStylishItemUpdate.RemoveAll(this);
    StylishBagMgr::Instance().OnBuyStylishAction.RemoveAll(this);
}

List<std::uint32_t> StylishStoreUI::ListRows(eStylishTypeWidgetType type) const {
    List<std::uint32_t> ids;
    for (const Ref<StylishStoreConfig>& offer : StylishUITool::GetStylishStoreCfgList(Role(), type)) {
        ids.push_back(offer->ID);
    }
    return ids;
}

Ref<StylishConfig> StylishStoreUI::PieceOf(std::uint32_t storeId) const {
    Ref<StylishStoreConfig> offer;
    return FindPiece(storeId, offer);
}

void StylishStoreUI::OnBuy() {
    const std::uint32_t storeId = GetSelectedCfgId();
    if (storeId == 0) {
        HintsUI::Instance().ShowByMsgId("StylishStoreUI_SelectBuyItem");
        return;
    }
    Ref<StylishStoreConfig> offer;
    const Ref<StylishConfig> piece = FindPiece(storeId, offer);
    if (!piece) {
        return;
    }
    if (StylishBagMgr::Instance().IsHave(piece->ID)) {
        HintsUI::Instance().ShowByFormatMsgId("StylishStoreUI_HaveStylish", piece->Name);
        return;
    }
    // IsStoreOfferOpen below covers this lock as well; testing it here first gives a locked offer
    // its own hint.
    if (!StoreTool::IsStoreUnlock(offer->UnlockType, offer->Param1)) {
        HintsUI::Instance().ShowByFormatMsgId("StylishStoreUI_Unlock", piece->Name);
        return;
    }
    if (!StylishUITool::IsStoreOfferOpen(*offer) ||
        !StoreTool::CheckCurrencyEnough(offer->CostCurrencyType, offer->CostNumber)) {
        return;
    }
    // Only the offer id is sent, and no currency or ownership changes on this side.
    MSG::MsgBagStylishBuyReq request;
    request.stylishStoreId = storeId;
    NetMgr::Instance().SendMsg(MSG_BAGSTYLISH_BUY_REQ, request);
}

}  // namespace wm
