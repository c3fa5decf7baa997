/*
 * Passes a press of PassButton to LotterySceneMgr, which finishes the running egg show.
 */
#include "activities/lottery/lottery_pass_ui.h"

#include "activities/lottery/lottery_scene_mgr.h"

namespace wm {

WM_WINDOW(LotteryPassUI);

void LotteryPassUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    OnClick("PassButton", [] { LotterySceneMgr::Instance().FinishEffectShow(); });
}

}  // namespace wm
