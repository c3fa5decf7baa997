/*
 * Keeps the store's daily goods and buy counts by store id, and passes purchases to the server.
 * Syncs from the server fill the two maps and then raise an event, on which the open pages
 * rebuild. Sending a request changes no count here: the buys left move when the server's next buy
 * sync arrives.
 */
#include "activities/store/store_mgr.h"

#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "protocol/activity/store.pb.h"

namespace wm {

WM_GAME_MODULE(StoreMgr);

void StoreMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_STORE_DAILY_ITEM_INFO_SYNC, this, &StoreMgr::OnDailyItemInfoSync);
    net.RegMsgAction(MSG_STORE_BUY_ITEM_INFO_SYNC, this, &StoreMgr::OnBuyItemInfoSync);
    net.RegMsgAction(MSG_STORE_DAILY_INFO_CLEAR_SYNC, this, &StoreMgr::OnDailyInfoClearSync);
    net.RegMsgAction(MSG_STORE_BUY_ITEM_RES, this, &StoreMgr::OnBuyItemRes);
    LoginMgr::Instance().OnDisConnecAction.Add(this, &StoreMgr::OnDisConnecAction);
}

// Undoes Init by owner, so an action newly registered there with this object needs no line of its
// own here.
void StoreMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
}

Ref<MSG::MsgStoreDailyItemInfo> StoreMgr::GetDailyItemInfo(std::uint32_t storeId) const {
    return dailyItemDict.Get(storeId);
}

std::uint32_t StoreMgr::GetDailyItemBuyCnt(std::uint32_t storeId) const {
    const Ref<MSG::MsgStoreBuyItemInfo> bought = buyItemDict.Get(storeId);
    return bought ? bought->buyCnt : 0;
}

void StoreMgr::BuyItemReq(std::uint32_t id, std::uint32_t buyCnt) {
    MSG::MsgStoreBuyItemReq request;
    request.id = id;
    request.buyCnt = buyCnt;
    NetMgr::Instance().SendMsg(MSG_STORE_BUY_ITEM_REQ, request);
}

void StoreMgr::OnDailyItemInfoSync(Ref<MSG::MsgStoreDailyItemInfoSync> sync) {
    for (const Ref<MSG::MsgStoreDailyItemInfo>& good : sync->storeItemInfo) {
        // Merges by id: a good sent again replaces its record, and goods the sync does not name
        // stay.
        dailyItemDict.Set(good->id, good);
    }
    // Raised once after the loop, so listeners see the whole sync rather than a part of it.
    OnStoreItemUpdateAction();
}

void StoreMgr::OnBuyItemInfoSync(Ref<MSG::MsgStoreBuyItemInfoSync> sync) {
    for (const Ref<MSG::MsgStoreBuyItemInfo>& bought : sync->buyItems) {
        buyItemDict.Set(bought->storeId, bought);
    }
    OnStoreBuyItemUpdateAction();
}

void StoreMgr::OnDailyInfoClearSync(Ref<MSG::MsgStoreDailyInfoClearSync>) {
    // Without records each count reads 0, so a good with a limit of 5 has 5 left again. The daily
    // goods stay.
    buyItemDict.clear();
}

void StoreMgr::OnBuyItemRes(Ref<MSG::MsgStoreBuyItemRes> reply) {
    OnStoreBuyItemResAction(reply);
}

void StoreMgr::OnDisConnecAction() {
    dailyItemDict.clear();
    buyItemDict.clear();
}

}  // namespace wm
