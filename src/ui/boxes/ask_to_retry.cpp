#include "ui/boxes/ask_to_retry.h"

#include "config/msg_cfg_tool.h"
#include "ui/boxes/confirm_box_ui.h"

namespace wm {

Wait AskToRetry(const std::string& problem) {
    const auto isRetried = std::make_shared<bool>(false);
    ConfirmBoxUI::Instance().ShowRetryOrQuit(problem, [isRetried] { *isRetried = true; });
    return Until([isRetried] { return *isRetried; });
}

Wait AskToRetryDownload() {
    return AskToRetry(PreMsgCfgTool::GetMessage("ConfirmBoxUI_2"));
}

}  // namespace wm
