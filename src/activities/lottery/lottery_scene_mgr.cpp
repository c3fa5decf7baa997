#include "activities/lottery/lottery_scene_mgr.h"

#include "activities/info/activity_tool.h"
#include "activities/lottery/lottery_effect_show_action.h"
#include "activities/lottery/lottery_pass_ui.h"
#include "activities/lottery/lottery_reward_ui.h"
#include "items/reward_item.h"
#include "pets/acquisition/lottery/lottery_egg_mgr.h"
#include "pets/acquisition/lottery/lottery_egg_ui.h"
#include "protocol/activity/lottery.pb.h"
#include "protocol/activity/lottery_egg.pb.h"
#include "ui/framework/ui_mgr.h"
#include "world/movement/walk_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

constexpr std::uint32_t kGoodAbove = 3;

// The egg machine's prizes as the balls of the stage's show; the rarer ones fall as the special ball.
LotteryEffectShowAction::Rewards ToShowRewards(const MSG::MsgLotteryEggDrawRes& reply) {
    LotteryEffectShowAction::Rewards balls;
    for (const Ref<RewardItem>& reward : ActivityTool::GetRewardItemByThingList(reply.atyThingRwdItem)) {
        const auto ball = MakeRef<MSG::MsgLotteryRewardItem>();
        ball->isGoodReward = reward->GetRank() > kGoodAbove;
        ball->rwdItemType = static_cast<std::uint32_t>(reward->rwdType);
        ball->param1 = reward->id;
        ball->param2 = reward->number;
        balls.push_back(ball);
    }
    return balls;
}

bool IsOnLotteryStage() {
    return StageMgr::Instance().IsInGameStage(eGameStage::eGS_Lottery);
}

}  // namespace

WM_GAME_MODULE(LotterySceneMgr);

LotterySceneMgr::LotterySceneMgr() : eggEfxShowAction(MakeRef<LotteryEffectShowAction>()) {}

void LotterySceneMgr::Init() {
    LotteryEggMgr::Instance().OnDrawResAction.Add(this, &LotterySceneMgr::OnDrawRes);
    UIMgr::Instance().OnCloseUIAction.Add(this, &LotterySceneMgr::OnCloseUI);
    StageMgr& stages = StageMgr::Instance();
    stages.OnSwitchGameStageSuccessAction.Add(this, &LotterySceneMgr::OnStageSwitched);
    stages.OnSwitchGameStageFailedAction.Add(this, &LotterySceneMgr::OnStageFailed);
}

void LotterySceneMgr::Release() {
    LotteryEggMgr::Instance().OnDrawResAction.RemoveAll(this);
    UIMgr::Instance().OnCloseUIAction.RemoveAll(this);
    StageMgr::Instance().OnSwitchGameStageSuccessAction.RemoveAll(this);
    StageMgr::Instance().OnSwitchGameStageFailedAction.RemoveAll(this);
}

void LotterySceneMgr::FinishEffectShow() {
    eggEfxShowAction->Finish();
}

void LotterySceneMgr::OnDrawRes(Ref<MSG::MsgLotteryEggDrawRes> reply) {
    msgRes = reply;
    StageMgr& stages = StageMgr::Instance();
    if (IsOnLotteryStage() && !stages.IsInSwitchStage()) {
        StartShow();
        return;
    }
    if (!stages.IsMainSceneAndNoInSwitching()) {
        OnShowFinished();
        return;
    }
    isReopenEggWindow = LotteryEggUI::Instance().IsVisible();
    isShowWaiting = true;
    stages.SwitchStage(eGameStage::eGS_Lottery);
}

void LotterySceneMgr::OnStageSwitched(eGameStage current, eGameStage previous) {
    if (current == eGameStage::eGS_Lottery && isShowWaiting) {
        isShowWaiting = false;
        StartShow();
        return;
    }
    if (current == eGameStage::eGS_Main && previous == eGameStage::eGS_Lottery && isReopenEggWindow) {
        isReopenEggWindow = false;
        LotteryEggUI::Instance().SetVisible(true);
    }
}

// Without the stage the prizes are still the player's: reveal them where he is.
void LotterySceneMgr::OnStageFailed(eGameStage target, const std::string& /*sceneName*/) {
    if (target == eGameStage::eGS_Lottery && isShowWaiting) {
        isShowWaiting = false;
        OnShowFinished();
    }
}

void LotterySceneMgr::StartShow() {
    eggEfxShowAction->Show(ToShowRewards(*msgRes), [this] { OnShowFinished(); });
}

void LotterySceneMgr::OnShowFinished() {
    LotteryPassUI::Instance().SetVisible(false);
    LotteryRewardUI::Instance().ShowUI(msgRes);
    if (!LotteryRewardUI::Instance().IsVisible()) {
        ReturnToWorld();
    }
}

// Only the reveal's close ends the visit: the reward windows of the show close many times before that.
void LotterySceneMgr::OnCloseUI(Handle<BaseUI> closed) {
    if (closed.Get() == &LotteryRewardUI::Instance() && eggEfxShowAction->IsFinished()) {
        ReturnToWorld();
    }
}

void LotterySceneMgr::ReturnToWorld() {
    if (IsOnLotteryStage() && !StageMgr::Instance().IsInSwitchStage()) {
        StageMgr::Instance().SwitchScene(WalkMgr::Instance().GetSceneConfig());
    }
}

}  // namespace wm
