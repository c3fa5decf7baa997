#include "app/debug/test_net_mgr.h"

#include "core/debug_log.h"
#include "net/net_mgr.h"
#include "protocol/system/debug.pb.h"
#include "world/players/player_mgr.h"

namespace wm {

WM_GAME_MODULE(TestNetMgr);

void TestNetMgr::Init() {
    NetMgr::Instance().RegMsgAction(MSG_TEST_NET_RES, this, &TestNetMgr::onTestNetRes);
    TimeMgr::Instance().RegisterTimeModule(this);
}

void TestNetMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
    TimeMgr::Instance().UnRegisterTimeModule(this);
}

void TestNetMgr::OnTimeEvent(eTimeEventType eTET) {
    if (!isStart || eTET != eTimeEventType::eTET_Second || !PlayerMgr::Instance().GetPlayerObject()) {
        return;
    }
    for (int sent = 0; sent < ONE_SEND_MAX_CNT; ++sent) {
        sendTestNumber();
    }
}

void TestNetMgr::sendTestNumber() {
    MSG::MsgTestNetReq request;
    request.number = unNumber++;
    NetMgr::Instance().SendMsg(MSG_TEST_NET_REQ, request);
}

void TestNetMgr::onTestNetRes(Ref<MSG::MsgTestNetRes> reply) {
    if (reply->number % ONE_SEND_MAX_CNT == 0) {
        DebugLog::LogFormat("TEST NET CNT -> {0} * {1}", reply->number / ONE_SEND_MAX_CNT, ONE_SEND_MAX_CNT);
    }
}

}  // namespace wm
