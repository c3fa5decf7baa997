/*
 * Backs the buy dialog for one point-store good: it supplies the name, price, owned count and
 * description, and sends the purchase. The row is looked up once, when the module is built, and
 * the getters fall back to zero, null or empty text without it. A purchase passes the guild lock,
 * the currency and the day limit in turn before a request goes out. The server's answer arrives
 * through CommonStoreMgr, not here.
 */
#include "activities/store/common_store_item_module.h"

#include "activities/store/common_store_config.h"
#include "activities/store/common_store_mgr.h"
#include "config/item_config.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "hotupdate/il_object_model.h"
#include "items/currency/currency_mgr.h"
#include "items/item_mgr.h"
#include "items/reward_item.h"
#include "items/trade/buy_item_ui.h"
#include "net/net_mgr.h"
#include "pets/pet_mgr.h"
#include "pets/tables/pet_config.h"
#include "protocol/activity/point_store.pb.h"
#include "ui/boxes/hints_ui.h"
#include "ui/common_ui_tool.h"

namespace wm {

std::uint32_t GetConsortiaLevel() {
    const int level = ILObjectModel::GetSingleInstance("ConsortiaMgr").GetMethodReturn<int>("GetConsortiaLv");
    // A negative level must not reach the cast: -1 would become 4,294,967,295 and open every guild
    // lock.
    return level > 0 ? static_cast<std::uint32_t>(level) : 0;
}

// The row is looked up through the member because the parameter has already been moved from. This
// relies on msgStoreItem being declared before commonStoreItemCfg in the class.
CommonStoreItemModule::CommonStoreItemModule(Ref<MSG::MsgCommonStoreItem> good)
    : msgStoreItem(std::move(good)),
      commonStoreItemCfg(msgStoreItem ? CommonStoreItemConfigMgr::Instance().GetConfig(msgStoreItem->id)
                                      : nullptr) {}

// Uses the row without testing it, so callers must do that first. Only rows of the guild store are
// held to a level; other kinds pass.
bool CommonStoreItemModule::IsGuildLockOpen() const {
    const std::uint32_t needed = commonStoreItemCfg->UnlockConsortiaLevel;
    if (commonStoreItemCfg->StoreType != static_cast<std::uint32_t>(eCommonStoreDef::eCSD_Consortia) ||
        needed == 0) {
        return true;
    }
    const ILObjectModel guilds = ILObjectModel::GetSingleInstance("ConsortiaMgr");
    return guilds.GetMethodReturn<bool>("IsJoinedConsortia") && GetConsortiaLevel() >= needed;
}

void CommonStoreItemModule::OnBuyButtonClicked(std::uint32_t buyCnt) {
    // The order matters: the row is tested before IsGuildLockOpen dereferences it.
    if (!msgStoreItem || buyCnt == 0 || !commonStoreItemCfg || !IsGuildLockOpen()) {
        return;
    }
    const Ref<ICommonStoreHandler> handler =
        CommonStoreMgr::Instance().GetStoreHandler(commonStoreItemCfg->StoreType);
    if (!handler) {
        return;
    }
    const eCurrencyType currency = handler->GetCurrencyType();
    // Widened before multiplying: 100,000 pieces at 50,000 points cost 5,000,000,000, which in 32
    // bits would wrap to 705,032,704 and look affordable.
    const std::uint64_t cost = std::uint64_t{buyCnt} * commonStoreItemCfg->CostStorePoint;
    if (CurrencyMgr::Instance().GetCurrencyNumber(currency) < cost) {
        // The currency's number forms the text's id, so a currency numbered 7 is named by
        // "CurrencyName_7".
        const std::string name =
            MsgCfgTool::GetMsgByMsgId(Format("CurrencyName_{0}", static_cast<int>(currency)));
        HintsUI::Instance().ShowByFormatMsgId("LackCurrency", name);
        return;
    }
    const std::uint32_t limit = commonStoreItemCfg->DayBuyCnt;
    // With a limit of 5 and 3 bought today, 2 more pass and 3 are refused. The 64-bit sum keeps a
    // huge count from wrapping below the limit.
    if (limit != 0 && std::uint64_t{msgStoreItem->todayBuyCnt} + buyCnt > limit) {
        HintsUI::Instance().ShowByMsgId("CommonStoreOverDayBuyMaxCnt");
        return;
    }
    MSG::MsgCommonStoreBuyStoreItemReq request;
    request.id = commonStoreItemCfg->ID;
    request.buyNumber = buyCnt;
    NetMgr::Instance().SendMsg(MSG_COMMONSTORE_BUYSTOREITEM_REQ, request);
    // The dialog closes as soon as the request is sent, without waiting for the reply. The day's
    // count in the message is not raised here.
    BuyItemUI::Instance().SetVisible(false);
}

// The price of a single piece; the count is multiplied in only when buying.
std::uint32_t CommonStoreItemModule::GetPrice() {
    return commonStoreItemCfg ? commonStoreItemCfg->CostStorePoint : 0;
}

Ref<RewardItem> CommonStoreItemModule::GetRewardItem() {
    return commonStoreItemCfg ? commonStoreItemCfg->GetRewardItem() : nullptr;
}

std::string CommonStoreItemModule::GetItemName() {
    if (!commonStoreItemCfg) {
        return {};
    }
    // The item table is tried first and the pet table only when it has no such row. GetItemDesc
    // follows the same order, while GetItemOwnNumber goes by which id is nonzero.
    if (const Ref<ItemConfig> item = ItemConfigMgr::Instance().GetConfig(commonStoreItemCfg->ItemId, false)) {
        return item->Name;
    }
    const Ref<PetConfig> pet =
        PetConfigMgr::Instance().GetConfig(static_cast<int>(commonStoreItemCfg->PetId), false);
    return pet ? pet->Name : std::string();
}

std::string CommonStoreItemModule::GetItemOwnNumber() {
    if (!commonStoreItemCfg) {
        return {};
    }
    if (commonStoreItemCfg->ItemId != 0) {
        return std::to_string(ItemMgr::Instance().GetItemNumber(commonStoreItemCfg->ItemId));
    }
    if (commonStoreItemCfg->PetId != 0) {
        return std::to_string(PetMgr::Instance().GetPetNumber(commonStoreItemCfg->PetId));
    }
    return {};
}

std::string CommonStoreItemModule::GetItemDesc() {
    if (!commonStoreItemCfg) {
        return {};
    }
    if (const Ref<ItemConfig> item = ItemConfigMgr::Instance().GetConfig(commonStoreItemCfg->ItemId, false)) {
        return item->Description;
    }
    const Ref<PetConfig> pet =
        PetConfigMgr::Instance().GetConfig(static_cast<int>(commonStoreItemCfg->PetId), false);
    return pet ? pet->PetDexIntro : std::string();
}

void CommonStoreItemModule::SetCurrencySprite(Handle<Sprite> sprite) {
    if (!commonStoreItemCfg) {
        return;
    }
    // Without a handler for the store's kind, the sprite keeps what it showed before.
    if (const auto handler = CommonStoreMgr::Instance().GetStoreHandler(commonStoreItemCfg->StoreType)) {
        CommonUITool::SetCurrencyType(sprite, handler->GetCurrencyType());
    }
}

}  // namespace wm
