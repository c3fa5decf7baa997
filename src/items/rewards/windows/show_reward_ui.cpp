#include "items/rewards/windows/show_reward_ui.h"

namespace wm {

WM_WINDOW(ShowRewardUI);

void ShowRewardUI::OnInitUICtrl() {
    itemPage = MakeRef<RewardPage<RewardUIItemWidget>>(BindNode("RwdItemContainer"));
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
