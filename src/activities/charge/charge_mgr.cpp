/*
 * Keeps the player's real-money purchase state in step with the server and tells listeners when it
 * moves. Init ties four server messages and the login module's disconnect event to handlers. Of
 * the message handlers, onChargeInfoSync alone writes state; the other three pass their news on
 * through events. A disconnect empties the state, and the next info sync fills it again.
 */
#include "activities/charge/charge_mgr.h"

#include "activities/charge/first_charge_reward_config.h"
#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "protocol/activity/charge.pb.h"

namespace wm {

WM_GAME_MODULE(ChargeMgr);

void ChargeMgr::Init() {
    LoginMgr::Instance().OnDisConnecAction.Add(this, &ChargeMgr::OnDisConnecAction);
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_CHARGE_USER_CHARGE_INFO_SYNC, this, &ChargeMgr::onChargeInfoSync);
    net.RegMsgAction(MSG_CHARGE_FIRSTCHARGEREWARD_SYNC, this, &ChargeMgr::OnFirstChargeRewardSync);
    net.RegMsgAction(MSG_CHARGE_GIFTBAG_INFO_SYNC, this, &ChargeMgr::OnGiftBagInfoSync);
    net.RegMsgAction(MSG_CHARGE_SUCCESS_SYNC, this, &ChargeMgr::OnChargeSuccessSync);
}

void ChargeMgr::Release() {
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
    NetMgr::Instance().UnRegMsgActions(this);
}

bool ChargeMgr::IsGetAllFirstChargeRwd() const {
    // Walks the table, not the synced list, so a single row whose ID is missing from the list is
    // enough for false.
    for (const auto& [id, row] : FirstChargeRewardConfigMgr::Instance().config) {
        if (!IsGetFirstChargeRwd(id)) {
            return false;
        }
    }
    return true;
}

// Without this clear, counts of the last session would stay, because onChargeInfoSync overwrites
// but never removes: with product 1 at 2 and product 5 at 1, a sync of product 5 at 2 leaves
// product 1 at 2.
void ChargeMgr::OnDisConnecAction() {
    chargeCountDict.clear();
    payRealCurrencyNumber = 0;
    todayTotalCostCurrencyNumber = 0;
    todayBuyDiamondCostCurrencyNumber = 0;
    firstChargeRwdCfgList.clear();
}

void ChargeMgr::onChargeInfoSync(Ref<MSG::MsgChargeUserInfoSync> sync) {
    for (const Ref<MSG::MsgChargeUserInfo>& charge : sync->chargeInfo) {
        chargeCountDict.Set(charge->chargeId, charge->chargeNumber);
    }
    payRealCurrencyNumber = sync->chargeCurrencyNumber;
    todayTotalCostCurrencyNumber = sync->todayTotalCostCurrencyNumber;
    todayBuyDiamondCostCurrencyNumber = sync->todayBuyDiamondCostCurrencyNumber;
    firstChargeRwdCfgList = sync->hadGetFirstChargeRwdCfgId;
    // Raised last, so listeners that call the getters read the new values.
    OnChargeInfoAction();
}

void ChargeMgr::OnFirstChargeRewardSync(Ref<MSG::MsgChargeFirstChargeRewardSync> sync) {
    OnFirstChargeRewardAction(sync->firstChargeRwdCfgId);
}

void ChargeMgr::OnGiftBagInfoSync(Ref<MSG::MsgChargeGiftBagInfoSync> sync) {
    OnChargeGiftBagAction(sync);
}

void ChargeMgr::OnChargeSuccessSync(Ref<MSG::MsgChargeSuccessSync> sync) {
    OnPaySuccessAction(sync->chargeId);
}

}  // namespace wm
