#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "activities/window/activity_page.h"
#include "engine/base/list.h"
#include "items/reward_item.h"
#include "ui/framework/list_cell.h"

namespace wm {

class Label;
class RewardItemWidget;
class Sprite;
class UITabContainer;
template <class TKey, class TValue>
class UIGridTemplate;

/// A pay-rank place: a ribbon for the first three, a number beyond them.
class ActivityRankRankIndexWidget2 : public UIView {
public:
    explicit ActivityRankRankIndexWidget2(Handle<Node> node);

    void SetRankIndex(std::uint32_t rankIndex);

private:
    Handle<Sprite> top3RankSprite;
    Handle<Node> rankWidget;
    Handle<Label> rankLabel;
};

/// One player of the pay rank with his two currencies.
class ActivityRankPayGridItem : public IGridItemValue {
public:
    void Init(Handle<Node> node) override;
    void Refresh(std::uint32_t rankIndex, std::uint32_t playerHead, const std::string& playerName,
                 std::uint32_t goldValue, std::uint32_t silverValue);

private:
    std::unique_ptr<ActivityRankRankIndexWidget2> rankIndexWidget;
    Handle<Sprite> headSprite;
    Handle<Label> nameLabel;
    Handle<Label> goldLabel;
    Handle<Label> silverLabel;
};

/// The rewards of a band of places.
class ActivityRankPayNumberGridItem : public IGridItemValue {
public:
    static constexpr int kRewardIcons = 5;

    void Init(Handle<Node> node) override;
    void Refresh(const List<std::uint32_t>& ranks, const RewardList& rewards, int index);

private:
    Handle<Label> numberLabel;
    List<Ref<RewardItemWidget>> rewardIcons;
};

/// The pay rank's page: the players by their ancient gold and silver, the rewards of the places, the way to
/// pay and the pet exchange.
class ActivityRankPayUIModule : public IActivityUIModule {
public:
    explicit ActivityRankPayUIModule(Handle<Node> node);
    ~ActivityRankPayUIModule() override;

    void Refresh() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void onTabClicked(int tab);
    void RefreshAmounts();
    void RefreshRankGrid();
    void RefreshRewardGrid();

    std::unique_ptr<UITabContainer> tabContainer;
    Handle<Label> silverLabel;
    Handle<Label> goldLabel;
    Handle<Label> ownRankLabel;
    Handle<Node> rankContainer;
    Ref<UIGridTemplate<std::uint32_t, ActivityRankPayGridItem>> rankGrid;
    Ref<UIGridTemplate<std::uint32_t, ActivityRankPayNumberGridItem>> rewardGrid;
};

}  // namespace wm
