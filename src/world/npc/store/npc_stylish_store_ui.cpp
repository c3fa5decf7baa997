/*
 * Sells one NPC's clothing on top of StylishClosetUI, giving it the rows of each kind and the
 * piece behind a row. What travels between cells, selection and purchase is the id of a store row,
 * not of a piece; FindPiece leads from it to both records. While open, the window listens for
 * changes of outfit and bag and for purchase replies. OnBuy goes through selection, ownership,
 * unlocking and currency, in that order, before it sends a request.
 */
#include "world/npc/store/npc_stylish_store_ui.h"

#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "items/trade/store_tool.h"
#include "net/net_mgr.h"
#include "protocol/world/npc_store.pb.h"
#include "social/fashion/stylish_bag_mgr.h"
#include "social/fashion/stylish_ui_tool.h"
#include "social/fashion/stylish_wear_mgr.h"
#include "ui/boxes/hints_ui.h"
#include "world/npc/npc_mgr.h"
#include "world/npc/store/npc_store_config.h"

namespace wm {
namespace {

using enum eStylishTypeWidgetType;

/// Both the row and its piece; none when either is missing.
Ref<StylishConfig> FindPiece(std::uint32_t rowId, Ref<NpcStylishStoreConfig>& row) {
    // The row is set even when its piece turns out to be missing, so callers test the returned
    // piece: if that is there, the row is too.
    row = NpcStylishStoreConfigMgr::Instance().GetNpcStoreCfg(rowId);
    return row ? StylishConfigMgr::Instance().GetConfig(row->StylishId) : nullptr;
}

bool IsOwned(const StylishConfig& piece) {
    // Goes by the piece, not the row, so a piece got elsewhere counts as owned here as well.
    return StylishBagMgr::Instance().IsHave(piece.ID);
}

}  // namespace

void NpcStylishStoreItemWidget::Init(Handle<Node> node) {
    StylishPriceCell::Init(std::move(node));
    unlockTipsLabel = Bind<Label>("LockContainer/NewLabel");
    lockTransform = BindNode("LockContainer");
    // The row id is read at the click, so a cell that has been filled again selects the row it
    // shows now.
    OnClick({}, [this] { NpcStylishStoreUI::Instance().SelectStylishItem(GetRowId()); });
}

void NpcStylishStoreItemWidget::Refresh(std::uint32_t rowId) {
    Ref<NpcStylishStoreConfig> row;
    const Ref<StylishConfig> piece = FindPiece(rowId, row);
    if (!piece) {
        return;
    }
    ShowPiece(rowId, *piece);
    const bool owned = IsOwned(*piece);
    ShowPrice(owned, row->Price, row->CurrencyType);
    // An owned piece shows no lock even if its condition is not met. The tip sits inside the lock
    // container and is hidden along with it.
    lockTransform->SetActive(!owned && !StoreTool::IsStoreUnlock(row->UnlockType, row->Param1));
    unlockTipsLabel->SetText(owned ? "" : row->UnlockTips);
}

WM_WINDOW(NpcStylishStoreUI);

void NpcStylishStoreUI::ShowUI(std::uint32_t npcCfgId) {
    // Set before the window shows, as OnPreOpen already lists rows by this id.
    npcId = npcCfgId;
    CheckLoadResource();
    SetVisible(true);
}

List<std::uint32_t> NpcStylishStoreUI::ListRows(eStylishTypeWidgetType type) const {
    List<std::uint32_t> ids;
    for (const Ref<NpcStylishStoreConfig>& row : StylishUITool::GetNpcStylishStoreCfgList(npcId, type)) {
        ids.push_back(row->ID);
    }
    return ids;
}

Ref<StylishConfig> NpcStylishStoreUI::PieceOf(std::uint32_t rowId) const {
    Ref<NpcStylishStoreConfig> row;
    return FindPiece(rowId, row);
}

void NpcStylishStoreUI::OnInitUICtrl() {
    StylishClosetUI::OnInitUICtrl();
    OnClick("BuyButton", [this] { OnBuy(); });
}

// The store opens on its first kind that has rows.
void NpcStylishStoreUI::OnPreOpen() {
    StylishClosetUI::OnPreOpen();
    StylishWearMgr::Instance().OnWearChangeAction.Add(this,
                                                      [this] { SelectStylishItem(GetSelectedCfgId()); });
    // Ownership decides how a cell shows its price and lock, so a change in the bag selects the
    // current kind again.
    StylishBagMgr::Instance().OnStylishItemUpdate.Add(
        this, [this] { SelectStylishWidgetType(GetCurStylishWidgetType(), false); });
    NpcMgr::Instance().OnNpcStylishBuyResAction.Add(this, &NpcStylishStoreUI::OnNpcStylishBuyResAction);
    // Stays at the first match: with rows only for trousers and shoes it ends as eSTWT_Trousers.
    // If no kind has rows, ArrangeTabs receives eSTWT_None.
    eStylishTypeWidgetType first = eSTWT_None;
    for (const eStylishTypeWidgetType type :
         {eSTWT_Hat, eSTWT_Body, eSTWT_Trousers, eSTWT_Bag, eSTWT_Shoe, eSTWT_Socks, eSTWT_Accessory}) {
        if (first == eSTWT_None && !ListRows(type).empty()) {
            first = type;
        }
    }
    ArrangeTabs(first);
}

void NpcStylishStoreUI::OnPreClose() {
    StylishClosetUI::OnPreClose();
    // Takes back the three handlers added on opening, each of which relies on the selection or NPC
    // of an open store.
    NpcMgr::Instance().OnNpcStylishBuyResAction.RemoveAll(this);
    StylishWearMgr::Instance().OnWearChangeAction.RemoveAll(this);
    StylishBagMgr::Instance().OnStylishItemUpdate.RemoveAll(this);
    npcId = 0;
}

void NpcStylishStoreUI::OnBuy() {
    const std::uint32_t rowId = GetSelectedCfgId();
    // Row id 0 stands for no selection.
    if (rowId == 0) {
        HintsUI::Instance().ShowByMsgId("StylishStoreUI_SelectBuyItem");
        return;
    }
    Ref<NpcStylishStoreConfig> row;
    const Ref<StylishConfig> piece = FindPiece(rowId, row);
    if (!piece) {
        return;
    }
    // Asked before the lock, so an owned piece whose condition is not met is reported as owned, in
    // keeping with its cell, which shows no lock.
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
    // The server is told the row, not the piece. There is no count, as a purchase is for a single
    // piece.
    request.Id = rowId;
    NetMgr::Instance().SendMsg(MSG_NPC_STYLISH_STORE_BUY_REQ, request);
}

void NpcStylishStoreUI::OnNpcStylishBuyResAction(Ref<MSG::MsgNpcStylishStoreBuyRes> /*reply*/) {
    HintsUI::Instance().ShowByMsgId("StylishStoreUI_BuyError");
}

}  // namespace wm
