#pragma once

#include <initializer_list>
#include <utility>

#include "engine/base/handle.h"
#include "items/reward_item.h"

namespace wm {

class Grid;
class Node;
class RewardItemWidget;
enum class eActivityType : int;

/// Builds and searches lists of rewards, and fills lists of icons.
class RewardTool {
public:
    using Icons = List<Ref<RewardItemWidget>>;

    /// One reward for each record with an `itemId` and an `itemNumber`, even where these are 0.
    template <class Entry>
    static RewardList GetRewardList(const List<Ref<Entry>>& entries) {
        RewardList rewards;
        for (const Ref<Entry>& entry : entries) {
            rewards.push_back(
                MakeRef<RewardItem>(eRewardItemType::eRTT_Item, entry->itemId, entry->itemNumber));
        }
        return rewards;
    }

    template <class Number>
    static RewardList GetRewardList(const List<Number>& itemIds, const List<Number>& numbers) {
        return RewardItem::CreateItemRewardList(itemIds, numbers);
    }

    /// One reward for each amount that is not 0.
    static RewardList Amounts(std::initializer_list<std::pair<eRewardItemType, std::uint32_t>> amounts);
    static RewardList OnlyValid(const RewardList& rewards);

    /// What the entries of an activity give, in their order.
    static RewardList OfActivity(eActivityType atyType, std::uint32_t atyRwdType,
                                 const List<std::uint32_t>& atyRwdIds);

    /// With id 0, any reward of the kind counts.
    static bool IsRewardListHaveRewardType(const RewardList& rewards, eRewardItemType type, std::uint32_t id);

    /// Shows as many rewards as there are icons, and hides the icons that are left.
    static void SetRwdItemWidgetList(const Icons& icons, const RewardList& rewards);

    /// The same, but adds copies of the template to the grid and to `icons` until all rewards have one.
    static Icons& CreateRewardItemWidgets(Handle<Node> iconTemplate, Handle<Grid> grid, Icons& icons,
                                          const RewardList& rewards, bool reposition);
};

}  // namespace wm
