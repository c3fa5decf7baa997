#include "ui/boxes/pre_ui_mgr.h"

#include "engine/base/task.h"
#include "ui/boxes/confirm_box_ui.h"
#include "ui/boxes/hot_update_ui.h"
#include "ui/boxes/privacy_ui.h"
#include "ui/boxes/version_box_ui.h"
#include "ui/framework/ui_mgr.h"

namespace wm {
namespace {

// The window manager runs no window before the preloads are done. Without this, a box that is asked to show
// while it is closing, as after a retry that fails at once, would never open.
Task RunUntilManaged() {
    while (!UIMgr::Instance().Inited()) {
        VersionBoxUI::Instance().Run();
        ConfirmBoxUI::Instance().Run();
        HotUpdateUI::Instance().Run();
        PrivacyUI::Instance().Run();
        co_await NextFrame();
    }
}

}  // namespace

void PreUIMgr::Init() {
    if (isInit) {
        return;
    }
    isInit = true;
    VersionBoxUI::Instance().LoadResource();
    ConfirmBoxUI::Instance().LoadResource();
    HotUpdateUI::Instance().LoadResource();
    VersionBoxUI::Instance().Init();
    ConfirmBoxUI::Instance().Init();
    StartTask(RunUntilManaged(), this);
}

}  // namespace wm
