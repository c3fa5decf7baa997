/*
 * Builds reward lists from amounts or activity entries, filters and searches them, and draws them
 * into lists of icons. The functions keep no state of their own: the caller owns the icon list,
 * and passing the same one again reuses its widgets.
 */
#include "items/rewards/reward_tool.h"

#include "activities/info/activity_info_mgr.h"
#include "activities/info/activity_tool.h"
#include "engine/gui/layout/grid.h"
#include "items/rewards/reward_item_widget.h"

namespace wm {

RewardList RewardTool::Amounts(std::initializer_list<std::pair<eRewardItemType, std::uint32_t>> amounts) {
    RewardList rewards;
    for (const auto& [type, amount] : amounts) {
        // Zero amounts are dropped, so {gold 50, gems 0} gives a list of one. The id is 0 because
        // the type alone names such a reward.
        if (amount != 0) {
            rewards.push_back(MakeRef<RewardItem>(type, 0, amount));
        }
    }
    return rewards;
}

RewardList RewardTool::OnlyValid(const RewardList& rewards) {
    return rewards.FindAll([](const Ref<RewardItem>& reward) { return reward && reward->IsValid(); });
}

RewardList RewardTool::OfActivity(eActivityType atyType, std::uint32_t atyRwdType,
                                  const List<std::uint32_t>& atyRwdIds) {
    RewardList rewards;
    for (const std::uint32_t rwdId : atyRwdIds) {
        rewards.Append(ActivityTool::GetAtyRwdThingList(ActivityInfoMgr::Instance().GetAtyMsgRwdItem(
            static_cast<std::uint32_t>(atyType), atyRwdType, rwdId)));
    }
    return rewards;
}

bool RewardTool::IsRewardListHaveRewardType(const RewardList& rewards, eRewardItemType type,
                                            std::uint32_t id) {
    return rewards.Any([&](const Ref<RewardItem>& reward) {
        return reward->rwdType == type && (id == 0 || reward->id == id);
    });
}

void RewardTool::SetRwdItemWidgetList(const Icons& icons, const RewardList& rewards) {
    for (int place = 0; place < icons.Count(); ++place) {
        // Blanking and hiding come first because showing a missing or invalid reward leaves the
        // icon untouched; without this, a reused icon would keep its old picture.
        icons[place]->Clear();
        icons[place]->SetVisible(false);
        if (rewards.HasIndex(place)) {
            icons[place]->ShowRewardItem(rewards[place]);
        }
    }
}

RewardTool::Icons& RewardTool::CreateRewardItemWidgets(Handle<Node> iconTemplate, Handle<Grid> grid,
                                                       Icons& icons, const RewardList& rewards,
                                                       bool reposition) {
    // The list grows but does not shrink. With 2 icons and 5 rewards, three copies are made; a
    // later call with 1 reward hides the other four.
    while (icons.Count() < rewards.Count()) {
        icons.push_back(MakeRef<RewardItemWidget>(iconTemplate->Clone(grid->GetNode())));
    }
    SetRwdItemWidgetList(icons, rewards);
    if (reposition) {
        grid->Reposition();
    }
    return icons;
}

}  // namespace wm
