/*
 * Holds the player's bag as the server syncs it, and turns the player's actions into requests.
 * Counts and type lookups read the bag together with the ItemConfig rows; the synthesis checks add
 * the gold balance from CurrencyMgr and drive two red dots. Sending a request leaves the bag as it
 * is: its contents change through OnItemSync, while the reply handlers just raise events for
 * listeners.
 */
#include "items/item_mgr.h"

#include "config/item_config.h"
#include "core/edition.h"
#include "items/currency/currency_mgr.h"
#include "items/item_tool.h"
#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "protocol/pets/carry_item.pb.h"
#include "protocol/pets/item.pb.h"
#include "ui/redpoint_mgr.h"

namespace wm {
namespace {

// CarryItem sends these as wearItemType, so they are part of the protocol and cannot be renumbered
// on this side alone.
constexpr std::uint32_t kWornAsItem = 1;
constexpr std::uint32_t kWornAsBerry = 2;

// An id without a config row belongs to no type.
bool IsOfType(std::uint32_t itemId, eItemType type) {
    const Ref<ItemConfig> item = ItemConfigMgr::Instance().GetConfig(itemId);
    return item && item->ItemType == type;
}

bool CanPayGold(std::int64_t price) {
    // The balance is unsigned and the price signed. A plain >= would turn a price of -1 into the
    // largest 64-bit number, whereas this compares the true values.
    return std::cmp_greater_equal(CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Gold), price);
}

// Serves the three merge requests, which share the fields itemId and isAllMerge. The caller has to
// pair `type` with the matching `Request`, as the compiler does not check that they belong
// together.
template <class Request>
void SendMerge(MsgTypes type, std::uint32_t itemId, bool isAllMerge) {
    Request request;
    request.itemId = itemId;
    request.isAllMerge = isAllMerge;
    NetMgr::Instance().SendMsg(type, request);
}

}  // namespace

WM_GAME_MODULE(ItemMgr);

void ItemMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_ITEM_SYNC, this, &ItemMgr::OnItemSync);
    net.RegMsgAction(MSG_USE_ITEM_RES, this, &ItemMgr::OnUseItemRes);
    net.RegMsgAction(MSG_CARRY_ITEM_RES, this, &ItemMgr::OnCarryItemRes);
    net.RegMsgAction(MSG_MERGE_ITEM_RES, this, &ItemMgr::OnMergeItemRes);
    net.RegMsgAction(MSG_ITEM_COMPOSE_RES, this, &ItemMgr::OnComposeItemRes);
    net.RegMsgAction(MSG_MERGE_PETPIECES_ITEM_RES, this, &ItemMgr::OnMergePetItemRes);
    net.RegMsgAction(MSG_ITEM_SYNTHESIS_ITEM_RES, this, &ItemMgr::OnSynthesisItemRes);
    net.RegMsgAction(MSG_ITEM_CONVERSION_ITEM_RES, this, &ItemMgr::OnConvertItemRes);
    LoginMgr::Instance().OnDisConnecAction.Add(this, &ItemMgr::OnDisConnecAction);
}

void ItemMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
}

void ItemMgr::OnDisConnecAction() {
    itemInfoDict.clear();
    // Goes up here and in OnItemSync, the two places that alter the bag's contents.
    ++bagChanges;
}

std::uint32_t ItemMgr::GetItemNumber(std::uint32_t itemId) const {
    const Ref<MSG::MsgItemInfo> info = GetItemInfo(itemId);
    return info ? info->overlap : 0;
}

List<Ref<MSG::MsgItemInfo>> ItemMgr::GetItemInfoListByType(eItemType type) const {
    return itemInfoDict.Values().FindAll(
        [type](const Ref<MSG::MsgItemInfo>& info) { return IsOfType(info->itemId, type); });
}

// Adds up the pieces, not the entries: two items of the type with 3 and 5 pieces give 8.
std::uint32_t ItemMgr::GetItemNumberByItemType(eItemType type) const {
    std::uint32_t sum = 0;
    for (const Ref<MSG::MsgItemInfo>& info : GetItemInfoListByType(type)) {
        sum += info->overlap;
    }
    return sum;
}

// First in the order in which the dictionary is walked. 0 means that no item of the type is held.
std::uint32_t ItemMgr::GetFirstItemIdByItemType(eItemType type) const {
    for (const auto& [itemId, info] : itemInfoDict) {
        if (IsOfType(itemId, type)) {
            return itemId;
        }
    }
    return 0;
}

bool ItemMgr::IsItemSynthesizable(std::uint32_t itemId) const {
    // The vest edition composes nothing, so a row missing there is no error.
    if (Edition::IsVest()) {
        return false;
    }
    const Ref<ItemConfig> item = ItemConfigMgr::Instance().GetConfig(itemId);
    return item && IsItemSynthesizable(*item);
}

bool ItemMgr::IsFragmentSynthesizable(std::uint32_t itemId) const {
    const Ref<ItemConfig> item = ItemConfigMgr::Instance().GetConfig(itemId);
    return item && IsFragmentSynthesizable(*item);
}

bool ItemMgr::IsItemSynthesizable(const ItemConfig& item) const {
    if (Edition::IsVest()) {
        return false;
    }
    // The item must compose into something, enough of it must be held and the gold must suffice.
    // With a ComposeNumber of 3, holding 3 passes this part, while holding 2 fails before the gold
    // is looked at.
    return item.CompoundItemID > 0 && std::cmp_greater_equal(GetItemNumber(item.ID), item.ComposeNumber) &&
           CanPayGold(item.ComposeCostGold);
}

bool ItemMgr::IsFragmentSynthesizable(const ItemConfig& item) const {
    // For pieces, Param1 is the number needed, stored as a float, hence the cast. At 30, holding
    // 30 is enough and 29 is not.
    return ItemTool::IsPiecesItem(item.ItemType) &&
           item.Param1 <= static_cast<float>(GetItemNumber(item.ID)) && CanPayGold(item.MergeCostGold);
}

bool ItemMgr::IsHasItemSynthesizable() const {
    // The name is overloaded; the parameter type of AnyHeldPasses selects the version that takes
    // an id.
    return AnyHeldPasses(&ItemMgr::IsItemSynthesizable);
}

bool ItemMgr::IsHasFragmentSynthesizable() const {
    return AnyHeldPasses(&ItemMgr::IsFragmentSynthesizable);
}

// Calls `test` on the held ids and stops at the first that passes. The vest edition gets false for
// either test, so neither red dot lights up there.
bool ItemMgr::AnyHeldPasses(bool (ItemMgr::*test)(std::uint32_t) const) const {
    if (Edition::IsVest()) {
        return false;
    }
    for (const auto& [itemId, info] : itemInfoDict) {
        if ((this->*test)(itemId)) {
            return true;
        }
    }
    return false;
}

// The result depends on the bag and on gold, so both OnItemSync and CurrencyMgr's balance sync
// call this after storing their data.
void ItemMgr::UpdateRedpoints() const {
    RedpointMgr::Instance().SetValue(eRedpointType::ItemSynthesizable, IsHasItemSynthesizable());
    RedpointMgr::Instance().SetValue(eRedpointType::FragmentSynthesizable, IsHasFragmentSynthesizable());
}

bool ItemMgr::Holds(std::uint32_t itemId, std::uint32_t number) const {
    // The number alone is not enough: an item that is not held counts 0, which would pass a
    // request for 0 pieces.
    return IsContain(itemId) && GetItemNumber(itemId) >= number;
}

void ItemMgr::UseItem(std::uint32_t itemId, std::uint32_t useNumber, std::uint32_t param1,
                      std::uint32_t param2, std::uint32_t param3) const {
    // Without the pieces the call ends silently, and no request goes out.
    if (!Holds(itemId, useNumber)) {
        return;
    }
    MSG::MsgUseItemReq request;
    request.itemId = itemId;
    request.itemNumber = useNumber;
    request.param1 = param1;
    request.param2 = param2;
    request.param3 = param3;
    NetMgr::Instance().SendMsg(MSG_USE_ITEM_REQ, request);
}

void ItemMgr::SaleItem(std::uint32_t itemId, std::uint32_t number) const {
    if (!Holds(itemId, number)) {
        return;
    }
    MSG::MsgSaleItemReq request;
    request.itemId = itemId;
    request.number = number;
    NetMgr::Instance().SendMsg(MSG_SALE_ITEM_REQ, request);
}

void ItemMgr::CarryItem(std::uint32_t itemId, std::uint32_t param1, std::uint32_t param2) const {
    // The row is fetched just for a held item, so the one test below covers both an item that is
    // not held and an item without a row.
    const Ref<ItemConfig> item = IsContain(itemId) ? ItemConfigMgr::Instance().GetConfig(itemId) : nullptr;
    if (!item) {
        return;
    }
    MSG::MsgCarryItemReq request;
    request.itemId = itemId;
    request.param1 = param1;
    request.param2 = param2;
    request.wearItemType = item->IsBerry() ? kWornAsBerry : kWornAsItem;
    NetMgr::Instance().SendMsg(MSG_CARRY_ITEM_REQ, request);
}

void ItemMgr::ItemPieceMergeReq(std::uint32_t itemId, bool isAllMerge) const {
    SendMerge<MSG::MsgMergeItemReq>(MSG_MERGE_ITEM_REQ, itemId, isAllMerge);
}

void ItemMgr::ItemComposeReq(std::uint32_t itemId, bool isAllMerge) const {
    SendMerge<MSG::MsgItemComposeReq>(MSG_ITEM_COMPOSE_REQ, itemId, isAllMerge);
}

void ItemMgr::PetPieceMergeReq(std::uint32_t itemId, bool isAllMerge) const {
    SendMerge<MSG::MsgMergePetPiecesItemReq>(MSG_MERGE_PETPIECES_ITEM_REQ, itemId, isAllMerge);
}

// Takes the id of a config row, not of an item, and checks nothing against the bag.
void ItemMgr::ConvertItemReq(std::uint32_t cfgId, std::uint32_t number, bool isGetDiamond) const {
    MSG::MsgItemConversionItemReq request;
    request.cfgId = cfgId;
    request.number = number;
    request.isGetDiamond = isGetDiamond;
    NetMgr::Instance().SendMsg(MSG_ITEM_CONVERSION_ITEM_REQ, request);
}

void ItemMgr::SynthesisItemReq(std::uint32_t cfgId, std::uint32_t number) const {
    MSG::MsgItemSynthesisItemReq request;
    request.cfgId = cfgId;
    request.number = number;
    NetMgr::Instance().SendMsg(MSG_ITEM_SYNTHESIS_ITEM_REQ, request);
}

void ItemMgr::OnItemSync(Ref<MSG::MsgItemSync> sync) {
    for (const Ref<MSG::MsgItemInfo>& info : sync->itemInfo) {
        // A count of 0 means that the item is gone. Its entry is removed rather than kept at 0, so
        // walks over the bag meet held items only.
        if (info->overlap == 0) {
            itemInfoDict.Remove(info->itemId);
        } else {
            // The entry replaces the old one and is not added to it: 5 held and a sync of 3 leave
            // 3. Items that the sync does not mention stay as they were.
            itemInfoDict.Set(info->itemId, info);
        }
    }
    ++bagChanges;
    // Runs once the whole sync is stored and before the event, so listeners find both the bag and
    // the red dots up to date.
    UpdateRedpoints();
    OnItemSyncAction();
}

void ItemMgr::OnUseItemRes(Ref<MSG::MsgUseItemRes> reply) {
    OnUseItemResAction(reply);
}

void ItemMgr::OnCarryItemRes(Ref<MSG::MsgCarryItemRes> reply) {
    OnCarryItemResAction(reply);
}

void ItemMgr::OnMergeItemRes(Ref<MSG::MsgMergeItemRes> reply) {
    OnMergeItemResAction(reply);
}

void ItemMgr::OnComposeItemRes(Ref<MSG::MsgItemComposeRes> reply) {
    OnComposeItemResAction(reply);
}

void ItemMgr::OnMergePetItemRes(Ref<MSG::MsgMergePetPiecesItemRes> reply) {
    OnPetPiecesItemAction(reply);
}

void ItemMgr::OnSynthesisItemRes(Ref<MSG::MsgItemSynthesisItemRes> reply) {
    // Passes on two fields instead of the whole message, as OnConvertItemRes does, so listeners
    // need not know the protocol type.
    OnSynthesisItemAction(reply->cfgId, reply->number);
}

void ItemMgr::OnConvertItemRes(Ref<MSG::MsgItemConversionItemRes> reply) {
    OnConvertItemAction(reply->cfgId, reply->number);
}

}  // namespace wm
