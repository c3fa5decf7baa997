/*
 * Updates the loading screen at once, offering the key itself as fallback text, and returns a
 * one-frame wait.
 */
#include "assets/update/update_progress.h"

#include "ui/boxes/pre_start_text.h"
#include "ui/hud/loading_ui.h"

namespace wm {

Wait ShowUpdateProgress(float ratio, std::string_view messageKey) {
    LoadingUI::Instance().UpdateUI(ratio, PreStartTextOr(std::string(messageKey), messageKey));
    return NextFrame();
}

}  // namespace wm
