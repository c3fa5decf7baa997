/*
 * Carries an egg draw from the server's reply to the reward window. OnDrawRes plays the egg show,
 * and its completion callback opens LotteryRewardUI and hides the skip button's window. OnCloseUI
 * listens to every closing window and leaves the lottery stage for the walking scene.
 */
#include "activities/lottery/lottery_scene_mgr.h"

#include "activities/lottery/lottery_pass_ui.h"
#include "activities/lottery/lottery_reward_ui.h"
#include "items/rewards/windows/reward_ui.h"
#include "pets/acquisition/lottery/lottery_egg_mgr.h"
#include "protocol/activity/lottery_egg.pb.h"
#include "ui/framework/ui_mgr.h"
#include "world/game_stage.h"
#include "world/movement/walk_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {

WM_GAME_MODULE(LotterySceneMgr);

void LotterySceneMgr::Init() {
    LotteryEggMgr::Instance().OnDrawResAction.Add(this, &LotterySceneMgr::OnDrawRes);
    UIMgr::Instance().OnCloseUIAction.Add(this, &LotterySceneMgr::OnCloseUI);
}

void LotterySceneMgr::Release() {
    LotteryEggMgr::Instance().OnDrawResAction.RemoveAll(this);
    UIMgr::Instance().OnCloseUIAction.RemoveAll(this);
}

void LotterySceneMgr::FinishEffectShow() const {
    eggEfxShowAction.Finish();
}

void LotterySceneMgr::OnDrawRes(Ref<MSG::MsgLotteryEggDrawRes> reply) {
    // Kept in a member because the callback captures only this and reads the reply when the show
    // ends.
    msgRes = reply;
    eggEfxShowAction.Show(reply->atyThingRwdItem, [this] {
        LotteryRewardUI::Instance().ShowUI(msgRes);
        LotteryPassUI::Instance().SetVisible(false);
    });
}

void LotterySceneMgr::OnCloseUI(Handle<BaseUI> closed) {
    const bool isLotteryStage = StageMgr::Instance().IsInGameStage(eGameStage::eGS_Lottery);
    // Closing the reward window while an egg show still runs must not switch the scene under it.
    if (isLotteryStage && eggEfxShowAction.IsFinished() && closed.Get() == &RewardUI::Instance()) {
        StageMgr::Instance().SwitchScene(WalkMgr::Instance().GetSceneConfig());
    }
}

}  // namespace wm
