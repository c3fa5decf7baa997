#pragma once

#include "items/reward_item.h"
#include "ui/framework/base_ui.h"

namespace wm {

class SweepGainApproachItemWidget;

/// Plays in the results of a sweep, a row for each fight. While it plays, every button skips to the end.
class SweepGainApproachUI : public TBaseUI<SweepGainApproachUI> {
public:
    /// `onConfirm` sweeps again.
    void ShowUI(const RewardList& rewards, Action<> onConfirm);
    void ShowUI(const List<RewardList>& fights, Action<> onConfirm);
    void StartPlay(const RewardList& rewards);
    void StartPlay(const List<RewardList>& fights);
    void FinishAnimation();
    void Clear();

    /// Sample results, for debugging.
    void DoTest1();
    void DoTest10();

protected:
    void OnInitUICtrl() override;
    void OnPreClose() override;

private:
    void Prepare(Action<> onConfirm);
    Task PlayFight(RewardList rewards);
    Task PlayFights(List<RewardList> fights);
    Ref<SweepGainApproachItemWidget> ShowRow(int place);
    void ScrollToNewest();
    void OnClickUnlessPlaying(std::string_view path, Action<> action);

    List<Ref<SweepGainApproachItemWidget>> itemList;
    List<RewardList> rewardItemsList;
    Action<> onConfirmAction;
    TaskHandle play;
    /// While a play lays out or runs, every button skips it.
    bool lockScreen = false;
};

}  // namespace wm
