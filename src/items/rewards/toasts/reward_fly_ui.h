#pragma once

#include <limits>

#include "items/reward_item.h"
#include "items/rewards/toasts/reward_fly_event_mgr.h"
#include "ui/framework/base_ui.h"

namespace wm {

class RewardFlyWidget;
enum class eActivityType : int;

/// Shows small rewards as toasts, one after another, without getting in the way.
class RewardFlyUI : public TBaseUI<RewardFlyUI> {
public:
    std::string ResourceName() override;
    void Init() override;
    void Release() override;
    void Run() override;

    /// Unless told to open at once, the toasts wait for the world. The latest call decides that for all.
    void ShowRewardItemList(const RewardList& rewards, bool immediatelyOpen = false);
    void ShowAtyRewardUI(eActivityType atyType, std::uint32_t atyRwdType, std::uint32_t atyRwdId,
                         bool immediatelyOpen);
    void ShowAtyRewardUI(eActivityType atyType, std::uint32_t atyRwdType,
                         const List<std::uint32_t>& atyRwdIds, bool immediatelyOpen);

protected:
    void OnInitUICtrl() override;

private:
    bool IsToastDue() const;
    void flyRwdWidget();
    int TakeToast();

    Handle<Node> toastTemplate;
    List<Ref<RewardFlyWidget>> toasts;

    /// Where in `toasts` the finished ones are.
    List<int> flyWidgetList;
    RewardList rwdItemList;
    double lastShowTime = std::numeric_limits<double>::lowest();
    bool isWaitingMainScene = false;

    /// The row of the next toast.
    std::uint32_t index = 0;
    RewardFlyEventMgr rwdFlyEvtMgr;
};

}  // namespace wm
