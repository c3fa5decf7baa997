/*
 * Maps each kind of point store to the currency it is paid in and relays the server's goods and
 * purchase replies as events. Init fills the map and registers for the replies; Release takes the
 * registrations back. Cells and the buy module ask GetStoreHandler for the currency, and windows
 * subscribe to the two events.
 */
#include "activities/store/common_store_mgr.h"

#include "config/msg_cfg_tool.h"
#include "core/debug_log.h"
#include "net/net_mgr.h"
#include "protocol/activity/point_store.pb.h"

namespace wm {

WM_GAME_MODULE(CommonStoreMgr);

const OrderedMap<eCommonStoreDef, std::string>& CommonStoreDef::Name() {
    // Built on the first call and kept from then on, so the texts must be loaded before anyone
    // asks, and later text changes do not show.
    static const OrderedMap<eCommonStoreDef, std::string> names = [] {
        using enum eCommonStoreDef;
        OrderedMap<eCommonStoreDef, std::string> built;
        built.Set(eCSD_Arena, MsgCfgTool::GetMessage("CommonStoreDef_0"));
        built.Set(eCSD_PvpLeague, MsgCfgTool::GetMessage("CommonStoreDef_1"));
        built.Set(eCSD_CrossLeague, MsgCfgTool::GetMessage("CommonStoreDef_2"));
        built.Set(eCSD_Consortia, MsgCfgTool::GetMessage("ItemAccessTitle12"));
        built.Set(eCSD_LendaryPet, MsgCfgTool::GetMessage("CommonStoreDef_4"));
        return built;
    }();
    return names;
}

void CommonStoreMgr::Init() {
    using enum eCommonStoreDef;
    using enum eCurrencyType;
    // Starting from an empty map lets Init run again without keeping old handlers. The
    // eCSD_LendaryPet kind gets none, although it has a display name.
    storeHandlerDict.clear();
    storeHandlerDict.Set(eCSD_Arena, MakeRef<ArenaCommonStoreHandler>());
    storeHandlerDict.Set(eCSD_PvpLeague, MakeRef<PvpLeagueCommonStoreHandler>());
    storeHandlerDict.Set(eCSD_CrossLeague, MakeRef<CrossLeagueCommonStoreHandler>());
    storeHandlerDict.Set(eCSD_Consortia, MakeRef<ConsortiaCommonStoreHandler>());
    storeHandlerDict.Set(eCSD_LotteryStore, MakeRef<LotteryStorePointCommonStoreHandler>());
    // This kind uses the general handler, which takes its currency as an argument instead of
    // having a class of its own.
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
    // The number comes straight from a table row and is not checked against the enum, so callers
    // must test the result.
    return storeHandlerDict.Get(static_cast<eCommonStoreDef>(kind));
}

void CommonStoreMgr::OnStoreItemRes(Ref<MSG::MsgCommonStoreStoreItemRes> reply) {
    DebugLog::Log("onStoreItemRes");
    if (reply) {
        OnStoreItemResAction(reply);
    }
}

void CommonStoreMgr::OnBuyItemRes(Ref<MSG::MsgCommonStoreBuyStoreItemRes> reply) {
    // Passed on without a null test, unlike the goods reply, so subscribers have to test it
    // themselves.
    OnBuyItemResAction(reply);
}

}  // namespace wm
