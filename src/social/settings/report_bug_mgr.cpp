/*
 * Carries a problem report to the server as one message and passes the server's answer on to the
 * subscribers of an event; Init hooks up the answer and Release drops the hook.
 */
#include "social/settings/report_bug_mgr.h"

#include "net/net_mgr.h"
#include "protocol/system/report_bug.pb.h"

namespace wm {

WM_GAME_MODULE(ReportBugMgr);

void ReportBugMgr::Init() {
    NetMgr::Instance().RegMsgAction(MSG_REPORT_BUG_RES, this, &ReportBugMgr::onReportBugRes);
}

void ReportBugMgr::Release() {
    NetMgr::Instance().UnRegMsgActions(this);
}

void ReportBugMgr::ReportBufReq(const std::string& text) {
    MSG::MsgReportBugReq request;
    request.reportBug = text;
    NetMgr::Instance().SendMsg(MSG_REPORT_BUG_REQ, request);
}

void ReportBugMgr::onReportBugRes(Ref<MSG::MsgReportBugRes> reply) {
    OnReportBugResAction(reply);
}

}  // namespace wm
