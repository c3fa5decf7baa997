#include "activities/store/common_store_mgr.h"

#include "core/debug_log.h"
#include "net/net_mgr.h"
#include "protocol/activity/point_store.pb.h"

namespace wm {

WM_GAME_MODULE(CommonStoreMgr);

void CommonStoreMgr::Init() {
    using enum eCommonStoreDef;
    using enum eCurrencyType;
    storeHandlerDict.clear();
    storeHandlerDict.Set(eCSD_Arena, MakeRef<CommonStoreHandler>(eCT_ArenaPoint));
    storeHandlerDict.Set(eCSD_PvpLeague, MakeRef<CommonStoreHandler>(eCT_PvpLeaguePoint));
    storeHandlerDict.Set(eCSD_CrossLeague, MakeRef<CommonStoreHandler>(eCT_CrossPvpPoint));
    storeHandlerDict.Set(eCSD_Consortia, MakeRef<CommonStoreHandler>(eCT_ConsortiaPoint));
    storeHandlerDict.Set(eCSD_LotteryStore, MakeRef<CommonStoreHandler>(eCT_LotteryStorePoint));
    storeHandlerDict.Set(eCSD_WarToken, MakeRef<CommonStoreHandler>(eCT_WarToken));
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_COMMONSTORE_STOREITEM_RES, this, &CommonStoreMgr::OnStoreItemRes);
    net.RegMsgAction(MSG_COMMONSTORE_BUYSTOREITEM_RES, this, &CommonStoreMgr::OnBuyItemRes);
    // The refresh brings the new goods in a goods reply, if the server sends one.
    net.RegMsgAction(MSG_COMMONSTORE_REFRESH_RES, this, [](Ref<MSG::MsgCommonStoreRefreshRes>) {});
}

void CommonStoreMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
}

Ref<ICommonStoreHandler> CommonStoreMgr::GetStoreHandler(std::uint32_t kind) const {
    return storeHandlerDict.Get(static_cast<eCommonStoreDef>(kind));
}

void CommonStoreMgr::OnStoreItemRes(Ref<MSG::MsgCommonStoreStoreItemRes> reply) {
    DebugLog::Log("onStoreItemRes");
    if (reply) {
        OnStoreItemResAction(reply);
    }
}

void CommonStoreMgr::OnBuyItemRes(Ref<MSG::MsgCommonStoreBuyStoreItemRes> reply) {
    OnBuyItemResAction(reply);
}

}  // namespace wm
