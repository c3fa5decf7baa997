/*
 * Plays a lottery draw as a timed task: stage animations and effects first, then a ball for each
 * reward in turn. Show starts MachineSequence, which leads into ShowCurrentReward; from there
 * CheckEnd moves the show on, called directly for a single reward and through the closing of the
 * reward window for several. The steps share the index, the reward list and the finish action, and
 * an empty list means that no show is under way. A skip sets the index to kSkippedIndex, which
 * makes CheckEnd end the show.
 */
#include "activities/lottery/lottery_effect_show_action.h"

#include "activities/lottery/lottery_pass_ui.h"
#include "assets/local_asset_mgr.h"
#include "core/co_delegator.h"
#include "engine/anim/animator.h"
#include "engine/scene/node.h"
#include "engine/scene/prefab.h"
#include "items/reward_item.h"
#include "items/rewards/windows/reward_ui.h"
#include "pets/tables/pet_item_config.h"
#include "protocol/activity/lottery.pb.h"
#include "ui/framework/ui_mgr.h"

namespace wm {
namespace {

constexpr const char* kEffectFolder = "Lottery";

bool IsPetReward(const MSG::MsgLotteryRewardItem& reward) {
    if (reward.rwdItemType != static_cast<std::uint32_t>(eRewardItemType::eRTT_PetItem)) {
        return false;
    }
    // Eggs are pet items as well, so the row decides. An item without a row counts as no pet and
    // gets an ordinary ball.
    const Ref<PetItemConfig> row = PetItemConfigMgr::Instance().GetConfig(reward.param1);
    return row && !row->IsEgg;
}

// Does nothing when the node or its animator is absent, so the sequence keeps its timing without
// them.
void Trigger(std::string_view nodeName, std::string_view trigger) {
    const Handle<Node> node = Node::FindInScenes(nodeName);
    if (const Handle<Animator> animator = node ? node->Get<Animator>() : nullptr) {
        animator->SetTrigger(trigger);
    }
}

Handle<Node> EffectPosUnder(std::string_view nodeName) {
    const Handle<Node> node = Node::FindInScenes(nodeName);
    return node ? node->Find("EffectPos") : nullptr;
}

}  // namespace

LotteryEffectShowAction::~LotteryEffectShowAction() {
    UIMgr::Instance().OnCloseUIAction.RemoveAll(this);
}

std::string_view LotteryEffectShowAction::BallEffectOf(const MSG::MsgLotteryRewardItem& reward) {
    if (IsPetReward(reward)) {
        return "LotteryEggNormal";
    }
    return reward.isGoodReward ? "LotteryDSBall" : "LotteryPTball";
}

std::string_view LotteryEffectShowAction::FlightEffectOf(const Rewards& rewards) {
    // Two rewards already get the flight for ten. An empty list, left by a skip during the first
    // steps, gets it too, so front() is not reached without a reward.
    if (rewards.Count() != 1) {
        return "LotteryFlyTen";
    }
    return rewards.front()->isGoodReward ? "LotteryFlySingleDSball" : "LotteryFlySinglePTball";
}

// A show started while another one's steps are pending stops those steps: left running, they would show
// the new draw's balls a second time and end it early.
void LotteryEffectShowAction::Show(const Rewards& rewards, Action<> onFinish) {
    running.Stop();
    running = {};
    // Has to come before the list is filled, because it empties it.
    Clear();
    lotteryRwdItemList = rewards;
    if (rewards.empty()) {
        onFinish();
        return;
    }
    LotteryPassUI::Instance().SetVisible(true);
    UIMgr::Instance().OnCloseUIAction.Add(this, &LotteryEffectShowAction::OnCloseUI);
    onFinishAction = std::move(onFinish);
    running = StartTask(MachineSequence(), this);
}

// The steps already scheduled go on: they find an empty list and end, the flight and the mask still played.
void LotteryEffectShowAction::Clear() {
    onFinishAction = nullptr;
    index = 0;
    lotteryRwdItemList.clear();
    UIMgr::Instance().OnCloseUIAction.RemoveAll(this);
}

int LotteryEffectShowAction::ShownEffectCount() const {
    int shown = 0;
    for (const Handle<Node>& effect : effects) {
        shown += effect && effect->ActiveSelf() ? 1 : 0;
    }
    return shown;
}

Task LotteryEffectShowAction::MachineSequence() {
    Trigger("YaoJiangJi", lotteryRwdItemList.Count() > 1 ? "ShakeTen" : "ShakeSingle");
    co_await Seconds(kOpenAt);
    Trigger("YaoJiangJiMouse", "Open");
    // The constants count from the start of the show, so each wait is a difference: 0.15 seconds
    // here, then 0.3 to the mask and 0.5 to the first ball, 2.95 in all.
    co_await Seconds(kFlyAt - kOpenAt);
    loadSceneEffect(FlightEffectOf(lotteryRwdItemList), EffectPosUnder("Models"));
    co_await Seconds(kMaskAt - kFlyAt);
    loadSceneEffect("YaoJiangJiCameraMask", EffectPosUnder("YaoJiangJiCamera"));
    co_await Seconds(kFirstBallAt - kMaskAt);
    if (!IsSkipped()) {
        co_await ShowCurrentReward();
    }
}

Task LotteryEffectShowAction::ShowCurrentReward() {
    if (index >= lotteryRwdItemList.Count()) {
        CheckEnd();
        co_return;
    }
    // A Ref of its own keeps the reward alive if the list is cleared during the wait below.
    const Ref<MSG::MsgLotteryRewardItem> reward = lotteryRwdItemList[index];
    const Handle<Node> ball = loadSceneEffect(BallEffectOf(*reward), nullptr);
    co_await Seconds(kBallSeconds);
    if (ball) {
        ball->SetActive(false);
    }
    if (IsSkipped()) {
        co_return;
    }
    // A lone reward gets no window, so the show moves on by itself. With several, this task ends
    // once the window is open, and OnCloseUI continues from there.
    if (lotteryRwdItemList.Count() < 2) {
        CheckEnd();
        co_return;
    }
    OpenRewardWindow(*reward);
}

void LotteryEffectShowAction::OpenRewardWindow(const MSG::MsgLotteryRewardItem& reward) {
    // Rune data wins over rwdItemType and is passed to the window as it is, without a RewardItem.
    if (reward.runeData) {
        RewardUI::Instance().ShowRewardUI({}, reward.runeData, true);
        return;
    }
    const auto kind = static_cast<eRewardItemType>(reward.rwdItemType);
    RewardUI::Instance().ShowRewardUI({MakeRef<RewardItem>(kind, reward.param1, reward.param2)}, true);
}

void LotteryEffectShowAction::CheckEnd() {
    // With three rewards the index goes from 0 to 3 over three calls, and 3 is no longer below the
    // count. After a skip it goes from 100 to 101 and still counts as skipped.
    ++index;
    if (!IsSkipped() && index < lotteryRwdItemList.Count()) {
        running = StartTask(ShowCurrentReward(), this);
        return;
    }
    // Copied because Clear drops the action. It runs last, so it can start another Show without
    // that show's state being cleared afterwards.
    const Action<> finish = onFinishAction;
    Clear();
    if (finish) {
        finish();
    }
}

void LotteryEffectShowAction::OnCloseUI(Handle<BaseUI> closed) {
    // Other windows report their closing here too and must not advance the index.
    if (IsFinished() || closed.Get() != &RewardUI::Instance()) {
        return;
    }
    CheckEnd();
}

void LotteryEffectShowAction::Finish() {
    // Set before the window is hidden, so that the CheckEnd reached through OnCloseUI does not
    // start the next ball. In that case CheckEnd is left to the close event and not called here as
    // well.
    index = kSkippedIndex;
    if (RewardUI::Instance().IsVisible()) {
        RewardUI::Instance().SetVisible(false);
        return;
    }
    CheckEnd();
}

Handle<Node> LotteryEffectShowAction::loadSceneEffect(std::string_view name, Handle<Node> parent) {
    const Ref<Prefab> prefab = LocalAssetMgr::Instance().LoadSceneEffect(kEffectFolder, name);
    if (!prefab) {
        return nullptr;
    }
    const Handle<Node> effect = prefab->Instantiate(parent);
    effects.push_back(effect);
    return effect;
}

}  // namespace wm
