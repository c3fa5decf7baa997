/*
 * Lists the chance of each preview tab as a percentage. ShowUI fetches the weights of the
 * activity's category row, and ShowWeighted matches them to tabs by the grade of each tab's first
 * reward. A share is relative to the sum over the given tabs, so weights of grades without a tab
 * do not count.
 */
#include "items/rewards/preview/reward_ratio_ui.h"

#include <fmt/format.h>
#include <cmath>

#include "config/msg_cfg_tool.h"
#include "engine/base/log.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "engine/gui/sprite.h"
#include "pets/acquisition/lottery/lottery_egg_category_config.h"
#include "pets/acquisition/lottery/lottery_egg_mgr.h"
#include "protocol/activity/activity.pb.h"

namespace wm {
namespace {

constexpr int kGrades = 5;

int WeightOf(const RewardPreviewUIData& tab, const List<int>& weights) {
    const float grade = tab.rewardItems.empty() ? 0 : tab.rewardItems[0]->condition1;
    // Grade 5 gives place 0 and grade 1 place 4; 3.7 is cut to 3 and gives place 2. The range is
    // checked before the cast, and a tab without rewards has grade 0, gets -1 and weighs nothing.
    const int place = grade >= 1 && grade < kGrades + 1 ? kGrades - static_cast<int>(grade) : -1;
    if (!weights.HasIndex(place)) {
        Log::Error("The rewards of tab {0} have no weight", tab.tabName);
        return 0;
    }
    return weights[place];
}

/// To two decimals, with halves going to the even one.
std::string PercentText(double weight, double total) {
    // A weight of 1 in 3 becomes 3333.33, rounds to 3333 and prints 33.33. Three such rows add up
    // to 99.99. A total of 0 prints 0 instead of dividing.
    return fmt::format("{}", total > 0 ? std::nearbyint(weight * 10000 / total) / 100 : 0);
}

}  // namespace

WM_WINDOW(RewardRatioUI);

void RewardRatioUI::OnInitUICtrl() {
    CloseOnClick("BgContainer/BlurButton");
}

void RewardRatioUI::ShowUI(const RewardPreviewTabs& tabs, eActivityType type) {
    // Places that the row does not fill stay 0, as do all five when there is no row.
    List<int> weights(kGrades, 0);
    const Ref<LotteryEggCategoryConfig> row =
        LotteryEggCategoryConfigMgr::Instance().GetConfig(LotteryEggMgr::GetCategoryRowId(type));
    for (int place = 0; row && place < kGrades && place < row->CategoryWeight.Count(); ++place) {
        weights[place] = static_cast<int>(row->CategoryWeight[place]);
    }
    ShowWeighted(tabs, weights);
}

void RewardRatioUI::ShowWeighted(const RewardPreviewTabs& tabs, const List<int>& categoryWeights) {
    if (!CheckLoadResource()) {
        return;
    }
    List<int> weights;
    double total = 0;
    for (const Ref<RewardPreviewUIData>& tab : tabs) {
        weights.push_back(WeightOf(*tab, categoryWeights));
        total += weights.back();
    }
    for (int place = 0; place < kGrades; ++place) {
        // The row nodes are named from 1, so place 0 uses "UIGrid/1".
        const Handle<Node> row = BindNode(Format("UIGrid/{0}", place + 1));
        row->SetActive(tabs.HasIndex(place));
        if (tabs.HasIndex(place)) {
            row->Get<Sprite>()->SetSpriteName(tabs[place]->tabName);
            row->Get<Label>("Label")->SetText(PercentText(weights[place], total) +
                                              MsgCfgTool::GetMessage("RewardRatioUI_0"));
        }
    }
    Bind<Grid>("UIGrid")->Reposition();
    SetVisible(true);
}

}  // namespace wm
