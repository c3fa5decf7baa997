/*
 * Fills a page of reward widgets with the given list, then passes the opening and the caller's
 * callback to the popup base. With an empty list or an unloaded resource nothing opens, and
 * onFinished is not called.
 */
#include "items/rewards/windows/show_reward_ui.h"

namespace wm {
namespace {

constexpr RewardRowSprings kItemRowSprings{.y = -30, .x = {250, 140, 35, 0}};

}  // namespace

WM_WINDOW(ShowRewardUI);

void ShowRewardUI::OnInitUICtrl() {
    itemPage = MakeRef<RewardPage<RewardUIItemWidget>>(BindNode("RwdItemContainer"), kItemRowSprings);
    CloseOnClick("BgContainer/BlurButton");
    CloseOnClick("BgContainer/CloseButton");
}

void ShowRewardUI::Show(const RewardList& rewards, bool immediatelyOpen, Action<> onFinished) {
    if (!CheckLoadResource() || rewards.empty()) {
        return;
    }
    itemPage->Show(rewards);
    onHandleOpen(immediatelyOpen, std::move(onFinished));
}

}  // namespace wm
