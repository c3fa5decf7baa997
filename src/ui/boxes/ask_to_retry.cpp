/*
 * Turns the box's retry callback into a wait that a task can await.
 */
#include "ui/boxes/ask_to_retry.h"

#include "ui/boxes/confirm_box_ui.h"

namespace wm {

Wait AskToRetry(const std::string& problem) {
    // Shared by both lambdas, since they outlive this function.
    const auto isRetried = std::make_shared<bool>(false);
    ConfirmBoxUI::Instance().ShowRetryOrQuit(problem, [isRetried] { *isRetried = true; });
    return Until([isRetried] { return *isRetried; });
}

}  // namespace wm
