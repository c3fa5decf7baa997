/*
 * Runs the luck wheel window and ties the wheel on the left to the wins and boxes on the right.
 * Opening subscribes to LuckWheelMgr, draws what is already known and requests the list of
 * players' wins. A draw reply starts PlayDraw, which spins the wheel, then refreshes the window
 * and opens the reward window. A box reply opens the reward window straight away.
 */
#include "activities/luck_wheel/luck_pool_ui.h"

#include "activities/activity_type.h"
#include "activities/info/activity_desc_ui.h"
#include "activities/info/activity_info_mgr.h"
#include "activities/luck_wheel/luck_pool_boxes.h"
#include "activities/luck_wheel/luck_pool_wheel.h"
#include "activities/luck_wheel/luck_wheel_mgr.h"
#include "config/msg_cfg_tool.h"
#include "core/time_tool.h"
#include "engine/base/random.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "items/rewards/windows/reward_ui.h"
#include "protocol/activity/activity.pb.h"
#include "ui/ui_context_mgr.h"

namespace wm {
namespace {

constexpr std::uint32_t kPrizeRewardType = 0;
constexpr std::uint32_t kBoxRewardType = 1;
constexpr int kTestPrizes = 5;
constexpr int kTestHighestPrize = 14;

}  // namespace

WM_WINDOW(LuckPoolUI);

void LuckPoolUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    // Both sides can lead to the charge window, so both get the same callback for leaving.
    leftContainer = MakeRef<LuckPoolLeftContainer>(BindNode("CenterContainer"),
                                                   Action<>(this, &LuckPoolUI::LeaveForCharge));
    rightContainer = MakeRef<LuckPoolRightContainer>(BindNode("RightContainer"),
                                                     Action<>(this, &LuckPoolUI::LeaveForCharge));
    timeLabel = Bind<Label>("AtyTimeContainer/AtyTimeLabel");
    CloseOnClick("BgContainer/ExitButton");
    CloseOnClick("BgContainer/CloseButton");
    closeButton = Bind<Button>("BgContainer/CloseButton");
    OnClick("RightContainer/InformationContainer/InformationButton", [this] { ShowDetail(); });
}

LuckPoolWheelWidget& LuckPoolUI::GetWheel() const {
    return *leftContainer->luckPoolWheelWidget;
}

void LuckPoolUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    LuckWheelMgr& wheel = LuckWheelMgr::Instance();
    // Updates that arrive while the window is open pass false, so a player reading the wins keeps
    // the scroll position. Opening passes true and starts at the top.
    wheel.OnInfoUpdateAction.Add(this, [this] { Refresh(false); });
    wheel.OnDrawResAction.Add(this, &LuckPoolUI::OnDrawRes);
    wheel.OnGetBoxRwdAction.Add(this, &LuckPoolUI::OnGetBoxRwd);
    wheel.OnPlayerRwdInfoAction.Add(this, [this] { rightContainer->Refresh(false); });
    Refresh(true);
    wheel.GetPlayerDrawListReq();
    // Hands the context stack a way to show this window again.
    UIContextMgr::Instance().Push(this, [this] { SetVisible(true); });
}

// A spin runs on behind a close, and shows its prizes when it ends.
void LuckPoolUI::OnPreClose() {
    TBaseUI::OnPreClose();
    LuckWheelMgr& wheel = LuckWheelMgr::Instance();
    // OnPreOpen subscribes at each opening, so without these removals a reopened window would
    // react twice to every event.
    wheel.OnInfoUpdateAction.RemoveAll(this);
    wheel.OnDrawResAction.RemoveAll(this);
    wheel.OnGetBoxRwdAction.RemoveAll(this);
    wheel.OnPlayerRwdInfoAction.RemoveAll(this);
}

void LuckPoolUI::Refresh(bool reposition) {
    leftContainer->Refresh();
    rightContainer->Refresh(reposition);
    const Ref<MSG::MsgActivityInfo> activity = ActivityInfoMgr::Instance().GetMsgActivityInfo(
        static_cast<std::uint32_t>(eActivityType::eATT_LuckWheel));
    // Without a known activity the period is left blank.
    timeLabel->SetText(activity
                           ? MsgCfgTool::GetMsgCfgFormat("IActivityUIModule_0",
                                                         TimeTool::SecondsToTimeNY(activity->startTimestamp),
                                                         TimeTool::SecondsToTimeNY(activity->endTimestamp))
                           : std::string());
}

void LuckPoolUI::OnMoveFinish(int /*index*/, Ref<ISwitchObject> /*item*/) {}

// Feeds random prize ids into the normal draw path, so the spin and reward window run without a
// draw request.
void LuckPoolUI::DoTest() {
    List<std::uint32_t> prizes;
    for (int prize = 0; prize < kTestPrizes; ++prize) {
        prizes.push_back(static_cast<std::uint32_t>(Random::Between(1, kTestHighestPrize)));
    }
    OnDrawRes(std::move(prizes));
}

void LuckPoolUI::OnDrawRes(List<std::uint32_t> rewardIds) {
    StartTask(PlayDraw(std::move(rewardIds)), this);
}

// Takes the ids by value: the coroutine goes on long after OnDrawRes has returned, and it needs
// them again for the reward window.
Task LuckPoolUI::PlayDraw(List<std::uint32_t> rewardIds) {
    // A count, not a flag, so a second draw that starts during a spin is tallied on its own. Each
    // run takes back its own step after the wheel has stopped.
    ++spins;
    SetMark(true);
    LuckPoolWheelWidget& wheel = GetWheel();
    co_await SwitchAroundTool::SwitchAround(
        wheel.CaclMotionList(rewardIds, {this, &LuckPoolUI::OnMoveFinish}),
        {this, [this] { GetWheel().HideBlinkObject(); }},
        {this, [rewardIds] { LuckWheelMgr::Instance().HandMadeNotice(rewardIds); }});
    --spins;
    // Brings draw counts and boxes up to date before the reward window opens over them.
    Refresh(false);
    SetMark(false);
    RewardUI::Instance().ShowAtyRewardUI(eActivityType::eATT_LuckWheel, kPrizeRewardType, rewardIds, true);
}

void LuckPoolUI::OnGetBoxRwd(std::uint32_t boxId) {
    RewardUI::Instance().ShowAtyRewardUI(eActivityType::eATT_LuckWheel, kBoxRewardType, boxId, true);
    Refresh(false);
}

void LuckPoolUI::ShowDetail() {
    // The text arrives later through the callback, which captures nothing from this window and so
    // does not depend on it still being open.
    ActivityInfoMgr::Instance().ActivityDetailInfoReq(
        eActivityType::eATT_LuckWheel,
        [](const std::string& text) { ActivityDescUI::Instance().Show(text); });
}

}  // namespace wm
