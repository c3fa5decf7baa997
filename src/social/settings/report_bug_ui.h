#pragma once

#include "ui/framework/base_ui.h"

namespace MSG {
struct MsgReportBugRes;
}

namespace wm {

class InputField;

/// Sends the player's report of a problem.
class ReportBugUI : public TBaseUI<ReportBugUI> {
public:
    /// The bytes that a report may take.
    static constexpr std::size_t kFewestBytes = 8;
    static constexpr std::size_t kMostBytes = 200;

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void Send();
    void onReportBugResAction(Ref<MSG::MsgReportBugRes> reply);

    Handle<InputField> reportBugInput;
};

}  // namespace wm
