/*
 * Keeps the ids of the player's clothes as the server sends them and passes purchase replies on to
 * listeners. Syncs add to the list, a disconnect empties it, and slot lookups resolve the ids
 * against the clothing table on each call.
 */
#include "social/fashion/stylish_bag_mgr.h"

#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "protocol/world/stylish.pb.h"
#include "social/fashion/stylish_config.h"

namespace wm {

WM_GAME_MODULE(StylishBagMgr);

void StylishBagMgr::Init() {
    LoginMgr::Instance().OnDisConnecAction.Add(this, &StylishBagMgr::OnDisConnecAction);
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_BAGSTYLISH_ITEM_SYNC, this, &StylishBagMgr::OnItemSync);
    net.RegMsgAction(MSG_BAGSTYLISH_BUY_RES, this, &StylishBagMgr::OnBuyRes);
}

void StylishBagMgr::Release() {
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
    NetMgr::Instance().UnRegMsgActions(this);
}

List<Ref<StylishConfig>> StylishBagMgr::GetStylishConfigList(eStylishType slot) const {
    List<Ref<StylishConfig>> rows;
    for (const std::uint32_t id : stylishCfgIdList) {
        const Ref<StylishConfig> row = StylishConfigMgr::Instance().GetConfig(id);
        // An id without a table row is skipped, so it can count as owned and still not be listed.
        if (row && row->StylishType == slot) {
            rows.push_back(row);
        }
    }
    return rows;
}

// Merges rather than replaces: with 3 and 7 held, a sync of 7 and 9 leaves 3, 7, 9. Listeners are
// told even when nothing was new.
void StylishBagMgr::OnItemSync(Ref<MSG::MsgBagStylishItemSync> sync) {
    for (const std::uint32_t id : sync->stylishStoreId) {
        if (!stylishCfgIdList.Contains(id)) {
            stylishCfgIdList.push_back(id);
        }
    }
    OnStylishItemUpdate();
}

void StylishBagMgr::OnBuyRes(Ref<MSG::MsgBagStylishBuyRes> reply) {
    OnBuyStylishAction(reply->errorCode, reply->stylishStoreId);
}

void StylishBagMgr::OnDisConnecAction() {
    stylishCfgIdList.clear();
}

}  // namespace wm
