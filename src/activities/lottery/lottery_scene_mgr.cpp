#include "activities/lottery/lottery_scene_mgr.h"

#include "activities/lottery/lottery_pass_ui.h"
#include "activities/lottery/lottery_reward_ui.h"
#include "core/co_delegator.h"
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
    StageMgr& stages = StageMgr::Instance();
    stages.OnSwitchGameStageSuccessAction.Add(this, [this](eGameStage, eGameStage) { RevealWaitingDraws(); });
    stages.OnSwitchGameStageFailedAction.Add(
        this, [this](eGameStage, const std::string&) { RevealWaitingDraws(); });
}

void LotterySceneMgr::Release() {
    LotteryEggMgr::Instance().OnDrawResAction.RemoveAll(this);
    UIMgr::Instance().OnCloseUIAction.RemoveAll(this);
    StageMgr::Instance().OnSwitchGameStageSuccessAction.RemoveAll(this);
    StageMgr::Instance().OnSwitchGameStageFailedAction.RemoveAll(this);
    waitingDraws.clear();
}

void LotterySceneMgr::FinishEffectShow() const {
    eggEfxShowAction.Finish();
}

// A draw waits behind the switch, and behind those that came before it.
void LotterySceneMgr::OnDrawRes(Ref<MSG::MsgLotteryEggDrawRes> reply) {
    if (StageMgr::Instance().IsInSwitchStage() || !waitingDraws.empty()) {
        waitingDraws.push_back(std::move(reply));
        return;
    }
    Reveal(reply);
}

void LotterySceneMgr::Reveal(const Ref<MSG::MsgLotteryEggDrawRes>& reply) {
    msgRes = reply;
    eggEfxShowAction.Show(reply->atyThingRwdItem, [this] {
        LotteryRewardUI::Instance().ShowUI(msgRes);
        LotteryPassUI::Instance().SetVisible(false);
    });
}

// One reveal at a time: the next waits until this one closes. A draw that opens no reveal lets the next come.
void LotterySceneMgr::RevealWaitingDraws() {
    while (!waitingDraws.empty() && !StageMgr::Instance().IsInSwitchStage() &&
           !LotteryRewardUI::Instance().IsVisible()) {
        const Ref<MSG::MsgLotteryEggDrawRes> next = waitingDraws.front();
        waitingDraws.RemoveAt(0);
        Reveal(next);
    }
}

void LotterySceneMgr::OnCloseUI(Handle<BaseUI> closed) {
    // The next reveal opens once this one has finished closing.
    if (closed.Get() == &LotteryRewardUI::Instance()) {
        CoDelegator::DelayFrameAction({this, [this] { RevealWaitingDraws(); }});
        return;
    }
    const bool isLotteryStage = StageMgr::Instance().IsInGameStage(eGameStage::eGS_Lottery);
    if (isLotteryStage && eggEfxShowAction.IsFinished() && closed.Get() == &RewardUI::Instance()) {
        StageMgr::Instance().SwitchScene(WalkMgr::Instance().GetSceneConfig());
    }
}

}  // namespace wm
