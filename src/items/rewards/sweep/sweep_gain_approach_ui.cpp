/*
 * Plays the results of one or several swept fights into table rows that are cloned once and then
 * reused. ShowUI runs Prepare, which shows the window, stops the old play and stores the confirm
 * action, and then starts a coroutine that fills a row, hides its icons and lets them pop in.
 * While lockScreen is set, the buttons bound here call FinishAnimation instead of their own
 * action.
 */
#include "items/rewards/sweep/sweep_gain_approach_ui.h"

#include "core/co_delegator.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/layout/grid.h"
#include "items/rewards/sweep/sweep_gain_approach_item_widget.h"

namespace wm {
namespace {

constexpr char kView[] = "DownContainer/RewardScrollView";
constexpr char kTable[] = "DownContainer/RewardScrollView/Table";
constexpr float kSingleInterval = 0.2F;
constexpr float kMultiInterval = 0.1F;
// A new row settles before its icons pop, and stays a while after the last one.
constexpr float kRowSettling = 0.11F;
constexpr float kPauseAfterRow = 0.5F;

RewardList SampleFight() {
    return RewardList(4, MakeRef<RewardItem>(eRewardItemType::eRTT_Gold, 0, 100));
}

}  // namespace

WM_WINDOW(SweepGainApproachUI);

void SweepGainApproachUI::OnInitUICtrl() {
    itemList.clear();
    OnClickUnlessPlaying("BgContainer/CloseButton", [this] { SetVisible(false); });
    OnClickUnlessPlaying("BgContainer/BlurButton", [this] { SetVisible(false); });
    OnClickUnlessPlaying("GetButton", [this] {
        // Clear has to come first: the action may start the next play, which a later Clear would
        // stop and hide.
        Clear();
        onConfirmAction();
    });
}

void SweepGainApproachUI::OnClickUnlessPlaying(std::string_view path, Action<> action) {
    OnClick(path, [this, action] {
        // Read at the moment of the click, so one binding serves both the skip and the button's
        // own action.
        if (lockScreen) {
            FinishAnimation();
        } else {
            action();
        }
    });
}

void SweepGainApproachUI::OnPreClose() {
    BaseUI::OnPreClose();
    Clear();
    onConfirmAction = nullptr;
}

void SweepGainApproachUI::ShowUI(const RewardList& rewards, Action<> onConfirm) {
    Prepare(std::move(onConfirm));
    StartPlay(rewards);
}

void SweepGainApproachUI::ShowUI(const List<RewardList>& fights, Action<> onConfirm) {
    Prepare(std::move(onConfirm));
    StartPlay(fights);
}

// Neither stops an earlier play nor hides old rows; Prepare does both before this is called from
// ShowUI.
void SweepGainApproachUI::StartPlay(const RewardList& rewards) {
    play = StartTask(PlayFight(rewards), this);
}

void SweepGainApproachUI::StartPlay(const List<RewardList>& fights) {
    play = StartTask(PlayFights(fights), this);
}

void SweepGainApproachUI::Prepare(Action<> onConfirm) {
    SetVisible(true);
    Clear();
    onConfirmAction = std::move(onConfirm);
}

// Takes the rewards by value because the coroutine goes on after the caller's list may be gone.
Task SweepGainApproachUI::PlayFight(RewardList rewards) {
    lockScreen = true;
    // Must be set before ShowRow, which reads the rewards and the number of rows from it.
    rewardItemsList = {rewards};
    const Ref<SweepGainApproachItemWidget> row = ShowRow(0);
    // The row is drawn laid out before its icons go.
    co_await EndOfFrame();
    row->HideWidgets(rewards.Count());
    row->Tweening(kSingleInterval, rewards.Count());
    // The lock ends once the pops have started, so for a single fight the buttons work while icons
    // are still coming in.
    lockScreen = false;
}

Task SweepGainApproachUI::PlayFights(List<RewardList> fights) {
    lockScreen = true;
    rewardItemsList = fights;
    for (int place = 0; place < fights.Count(); ++place) {
        const Ref<SweepGainApproachItemWidget> row = ShowRow(place);
        const int count = fights[place].Count();
        co_await Seconds(kRowSettling);
        Bind<ScrollView>(kView)->SetScrollAmount({0, place == 0 ? 0 : 1});
        row->HideWidgets(count);
        row->Tweening(kMultiInterval, count);
        // Waits for the pops of this row before the next one: with 5 rewards, 0.1 * 5 + 0.5 makes
        // 1 second, after the 0.11 for settling.
        co_await Seconds(kMultiInterval * static_cast<float>(count) + kPauseAfterRow);
    }
    lockScreen = false;
}

// Stops the play where it is and fills every row, including those it had not reached. The scroll
// to the end waits for a later frame, when the new rows have been laid out, and the lock holds
// until then.
void SweepGainApproachUI::FinishAnimation() {
    play.Stop();
    for (int place = 0; place < rewardItemsList.Count(); ++place) {
        ShowRow(place);
    }
    CoDelegator::DelayFrameAction({this, [this] {
                                       ScrollToNewest();
                                       lockScreen = false;
                                   }});
}

// Rows are asked for from place 0 upwards, so a row that is missing is the next one and push_back
// puts it at its place. With 3 fights, place 2 gets the ordinal 3 and counts as the final row.
Ref<SweepGainApproachItemWidget> SweepGainApproachUI::ShowRow(int place) {
    const Handle<Node> table = BindNode(kTable);
    if (!itemList.HasIndex(place)) {
        itemList.push_back(MakeRef<SweepGainApproachItemWidget>(table->Find("Widget")->Clone(table)));
    }
    itemList[place]->Refresh(place + 1, rewardItemsList[place], place + 1 == rewardItemsList.Count());
    table->Get<Table>()->Reposition();
    return itemList[place];
}

void SweepGainApproachUI::ScrollToNewest() {
    Bind<ScrollView>(kView)->SetScrollAmount({0, 1});
}

// A play that still ran would go on filling the rows of the next one.
void SweepGainApproachUI::Clear() {
    play.Stop();
    lockScreen = false;
    for (const Ref<SweepGainApproachItemWidget>& row : itemList) {
        // Hidden rows stay in the list for the next play, and hiding them also ends their pops.
        row->SetVisible(false);
    }
    Bind<ScrollView>(kView)->ResetPosition();
}

void SweepGainApproachUI::DoTest1() {
    ShowUI(SampleFight(), [this] { DoTest1(); });
}

void SweepGainApproachUI::DoTest10() {
    ShowUI(List<RewardList>(10, SampleFight()), [this] { DoTest10(); });
}

}  // namespace wm
