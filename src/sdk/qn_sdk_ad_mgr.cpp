/*
 * Turns purchases, stage switches and level changes into an `SDKGameEvent` and hands it to
 * `SDKMgr::SubmitRoleData`, which decides whether the channel gets it. `Init` subscribes the
 * handlers and `Release` removes them by `this`, so the two must be called in pairs.
 */
#include "sdk/qn_sdk_ad_mgr.h"

#include "app/game_data_center.h"
#include "protocol/system/player.pb.h"
#include "sdk/bridge/qn_sdk_to_oriel_protocol_mgr.h"
#include "sdk/sdk_mgr.h"
#include "world/players/player_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {

using enum QNSDKEnumADGameEventType;

void QNSDKADMgr::Init() {
    QNSDKToOrielProtocolMgr::Instance().sdk2GCSID006CompletedPurchasedDelegate.Add(
        this, &QNSDKADMgr::sdkToOrielCompletedPurchase);
    StageMgr::Instance().OnSwitchGameStageSuccessAction.Add(this,
                                                            &QNSDKADMgr::onSwitchGameStageSuccessAction);
    PlayerMgr::Instance().OnPlayerChangeLvAction.Add(this, &QNSDKADMgr::onPlayerLevChange);
}

void QNSDKADMgr::Release() {
    QNSDKToOrielProtocolMgr::Instance().sdk2GCSID006CompletedPurchasedDelegate.RemoveAll(this);
    StageMgr::Instance().OnSwitchGameStageSuccessAction.RemoveAll(this);
    PlayerMgr::Instance().OnPlayerChangeLvAction.RemoveAll(this);
}

void QNSDKADMgr::GameEvent(SDKGameEvent event) {
    // The stage switch that raises this event knows no name, so the role's name is filled in here.
    if (event.eventType == GE_CREATEROLE) {
        event.extInfo = PlayerMgr::Instance().GetRoleName();
    }
    SDKMgr::Instance().SubmitRoleData(event);
}

void QNSDKADMgr::sdkToOrielCompletedPurchase(Ref<QNSDKReturn_CompletedPurchased> purchase) {
    GameEvent(
        {GE_PURCHASED, purchase->sdkProductId, purchase->rmbMoney, purchase->usMoney, purchase->sdkExtInfo});
}

void QNSDKADMgr::onSwitchGameStageSuccessAction(eGameStage current, eGameStage previous) {
    using enum eGameStage;
    // Reaching the login stage from launch is the first arrival, not a log-out.
    if (current == eGS_Login && previous != eGS_Launch) {
        GameEvent({GE_LOGOUT});
    }
    if (current == eGS_Main && (previous == eGS_Login || previous == eGS_SelectRole)) {
        GameEvent({GE_LOGINGAMESERVERSUC});
    }
    // Going from role selection to the main stage sends two events, the server login above and
    // then this one. Coming from login sends only the first.
    if (current == eGS_Main && previous == eGS_SelectRole) {
        GameEvent({GE_CREATEROLE});
    }
}

void QNSDKADMgr::onPlayerLevChange(Ref<MSG::MsgPlayerChangeLvSync> sync) {
    if (sync) {
        // Stored before the event goes out, so that code reading `GameInfo` while submitting sees
        // the new level.
        GameDataCenter::Instance().GameInfo().roleLevel = sync->toLv;
        GameEvent({GE_UPLEVEL});
    }
}

}  // namespace wm
