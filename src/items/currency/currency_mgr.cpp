/*
 * Keeps the player's balances and today's count of gold purchases as the server sends them, and
 * passes the news on through events. Init has to run first, since it fills the dictionary and
 * registers the handlers. Values are stored before their event is raised, so a listener can read
 * the new ones from here.
 */
#include "items/currency/currency_mgr.h"

#include "engine/base/log.h"
#include "items/item_mgr.h"
#include "net/net_mgr.h"
#include "protocol/system/currency.pb.h"

namespace wm {

WM_GAME_MODULE(CurrencyMgr);

void CurrencyMgr::Init() {
    // eCT_Cnt equals the last currency, so the loop includes it and runs from 1 to 14. The zeros
    // let a balance be read before the first sync without an error.
    for (int type = 1; type <= static_cast<int>(eCurrencyType::eCT_Cnt); ++type) {
        currencyDict.Set(static_cast<eCurrencyType>(type), 0);
    }
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_CURRENCY_NUMBER_SYNC, this, &CurrencyMgr::onCurrencyNumberSync);
    net.RegMsgAction(MSG_CURRENCY_BUY_GOLD_RES, this, &CurrencyMgr::onBuyGoldRes);
    net.RegMsgAction(MSG_CURRENCYINFO_BASEINFO_SYNC, this, &CurrencyMgr::onBaseInfoSync);
}

void CurrencyMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
}

std::uint64_t CurrencyMgr::GetCurrencyNumber(eCurrencyType type) const {
    if (!currencyDict.Contains(type)) {
        Log::Error("There is no currency {0}", static_cast<int>(type));
    }
    return currencyDict.Get(type);
}

void CurrencyMgr::onCurrencyNumberSync(Ref<MSG::MsgCurrencyNumberSync> sync) {
    for (const Ref<MSG::MsgCurrencyNumber>& balance : sync->currencyNumber) {
        currencyDict.Set(static_cast<eCurrencyType>(balance->type), balance->number);
    }
    // A second pass, so that a listener told of gold already finds the diamonds of the same sync.
    for (const Ref<MSG::MsgCurrencyNumber>& balance : sync->currencyNumber) {
        OnCurrencyChangeAction(static_cast<eCurrencyType>(balance->type));
    }
    // Whether an item can be composed depends on gold too.
    ItemMgr::Instance().UpdateRedpoints();
}

void CurrencyMgr::onBuyGoldRes(Ref<MSG::MsgCurrencyBuyGoldRes> reply) {
    OnCurrencyBuyGoldResAction(reply);
}

void CurrencyMgr::onBaseInfoSync(Ref<MSG::MsgCurrencyInfoBaseInfoSync> sync) {
    buyGoldCnt = sync->buyGoldCnt;
    OnCurrencyInfoUpdateAction();
}

}  // namespace wm
