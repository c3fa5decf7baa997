/*
 * Takes the player's text, checks its length in bytes and then either shows a hint or sends the
 * report through NetMgr and closes. The window subscribes to ReportBugMgr's reply event on opening
 * and unsubscribes on closing. A refused text stays in the field for editing.
 */
#include "social/settings/report_bug_ui.h"

#include "engine/gui/controls/input_field.h"
#include "net/net_mgr.h"
#include "protocol/system/report_bug.pb.h"
#include "social/settings/report_bug_mgr.h"
#include "ui/boxes/hints_ui.h"

namespace wm {

WM_WINDOW(ReportBugUI);

void ReportBugUI::OnInitUICtrl() {
    reportBugInput = Bind<InputField>("CodeInput");
    OnClick("YesButton", [this] { Send(); });
    CloseOnClick("NoButton");
    CloseOnClick("BlurButton");
}

// The thanks show only while the window is open; as it closes when it sends, a later reply shows nothing.
void ReportBugUI::OnPreOpen() {
    BaseUI::OnPreOpen();
    ReportBugMgr::Instance().OnReportBugResAction.Add(this, &ReportBugUI::onReportBugResAction);
}

void ReportBugUI::OnPreClose() {
    BaseUI::OnPreClose();
    ReportBugMgr::Instance().OnReportBugResAction.Remove(this, &ReportBugUI::onReportBugResAction);
    // The next opening starts with an empty field, whether the text was sent or given up.
    reportBugInput->SetValue("");
}

void ReportBugUI::Send() {
    const std::string text = reportBugInput->Value();
    // The limits count bytes, not characters: in UTF-8, three characters of three bytes each make
    // 9 and pass the lower limit of 8. A text of exactly 8 or 200 bytes is accepted.
    if (text.empty()) {
        HintsUI::Instance().ShowByMsgId("ReportBugUI_Empty");
    } else if (text.size() < kFewestBytes) {
        HintsUI::Instance().ShowByMsgId("ReportBugUI_TooShort");
    } else if (text.size() > kMostBytes) {
        HintsUI::Instance().ShowByMsgId("ReportBugUI_TooLong");
    } else {
        MSG::MsgReportBugReq request;
        request.reportBug = text;
        NetMgr::Instance().SendMsg(MSG_REPORT_BUG_REQ, request);
        SetVisible(false);
    }
}

void ReportBugUI::onReportBugResAction(Ref<MSG::MsgReportBugRes> /*reply*/) {
    HintsUI::Instance().ShowByMsgId("ReportBugUI_Success");
}

}  // namespace wm
