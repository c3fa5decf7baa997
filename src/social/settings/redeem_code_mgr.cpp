/*
 * Sends a code with the channel id to the game server and hands the reply to the listeners of
 * `OnRedeemCodeResAction`; replies are taken from `Init` until `Release`.
 */
#include "social/settings/redeem_code_mgr.h"

#include "app/game_data_center.h"
#include "net/net_mgr.h"
#include "protocol/activity/redeem.pb.h"

namespace wm {

WM_GAME_MODULE(RedeemCodeMgr);

void RedeemCodeMgr::Init() {
    NetMgr::Instance().RegMsgAction(MSG_REDEEMCODE_RES, this, &RedeemCodeMgr::onReportBugRes);
}

void RedeemCodeMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
}

void RedeemCodeMgr::SendRedeemCodeReq(const std::string& code) {
    MSG::MsgRedeemCodeReq request;
    request.redeemCode = code;
    request.channelCode = GameDataCenter::Instance().GetChannelId();
    NetMgr::Instance().SendMsg(MSG_REDEEMCODE_REQ, request);
}

void RedeemCodeMgr::onReportBugRes(Ref<MSG::MsgRedeemCodeRes> reply) {
    // A refusal is passed on as well; telling it apart is left to the listener.
    OnRedeemCodeResAction(reply);
}

}  // namespace wm
