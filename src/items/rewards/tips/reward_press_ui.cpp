/*
 * Shows a list of rewards in a fixed set of six icons and fits the background's width to the
 * number in use.
 */
#include "items/rewards/tips/reward_press_ui.h"

#include "engine/base/format.h"
#include "engine/gui/sprite.h"
#include "items/rewards/reward_item_widget.h"
#include "ui/trvx_ui_tool.h"

namespace wm {
namespace {

constexpr int kIconCount = 6;
constexpr int kWidthPerIcon = 150;
constexpr int kWidthWithoutIcons = 335;

}  // namespace

WM_WINDOW(RewardPressUI);

std::string RewardPressUI::ResourceName() {
    return TRVXUITool::GetResourceName(*this);
}

void RewardPressUI::OnInitUICtrl() {
    bgSprite = Bind<Sprite>("BgSprite");
    rwdItemWidgetList.clear();
    for (int number = 1; number <= kIconCount; ++number) {
        rwdItemWidgetList.push_back(MakeRef<RewardItemWidget>(BindNode(Format("RwdItem{0}Button", number))));
    }
    CloseOnClick("BgContainer/BlurButton");
}

void RewardPressUI::ShowRewardItem(const RewardList& rewards) {
    // An empty list leaves the window as it was, neither opened nor closed.
    if (rewards.empty() || !CheckLoadResource()) {
        return;
    }
    RewardTool::SetRwdItemWidgetList(rwdItemWidgetList, rewards);
    // Three rewards give 3 * 150 + 335 = 785. Eight count as six, the number of icons bound, and
    // give 1235.
    bgSprite->SetWidth(
        static_cast<float>(std::min(rewards.Count(), kIconCount) * kWidthPerIcon + kWidthWithoutIcons));
    SetVisible(true);
}

}  // namespace wm
