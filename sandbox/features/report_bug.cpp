// Problem reports are kept with the server, for tests to read.
#include "sandbox/features/report_bug.h"
#include "protocol/system/report_bug.pb.h"
#include "sandbox/server/game_server.h"

namespace wm::sandbox {
namespace {

void OnReportBug(Session& session, const MSG::MsgReportBugReq& request) {
    session.Server().State<BugReports>().texts.push_back(request.reportBug);
    session.Send(MSG_REPORT_BUG_RES, MSG::MsgReportBugRes());
}

WM_SANDBOX_HANDLER(MSG_REPORT_BUG_REQ, OnReportBug);

}  // namespace
}  // namespace wm::sandbox
