#include "support/game/preloads.h"

#include "config/config_init_mgr.h"
#include "ui/ui_init_mgr.h"

namespace wm::test {

void FinishPreloads() {
    UIInitMgr& windows = UIInitMgr::Instance();
    // The switch waits for a number of windows as well as for the whole list.
    while (windows.GetLoadedBackThreadCfgNumber() < 13) {
        windows.AddBackThreadLoadNumber();
    }
    windows.SetInitUIAllLoaded();
    ConfigInitMgr::Instance().SetBackThreadLoadedFinished();
}

}  // namespace wm::test
