#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "engine/base/math.h"
#include "engine/base/task.h"
#include "ui/framework/base_ui.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgLotteryEggDrawRes;
}  // namespace MSG

namespace wm {

class Label;
class RewardItemWidget;
struct RewardItem;

/// The number of a single draw.
class LotteryOneDrawNumberContainer : public UIView {
public:
    explicit LotteryOneDrawNumberContainer(Handle<Node> node);

    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    void ShowNumber(std::uint32_t number);

private:
    Handle<Label> numberLabel;
};

/// The numbers of a ten-draw.
class LotteryTenDrawNumberContainer : public UIView {
public:
    explicit LotteryTenDrawNumberContainer(Handle<Node> node);

    void SetVisible(bool visible) { parentGO->SetActive(visible); }
    void ShowNumber(const List<std::uint32_t>& numbers);

private:
    List<Handle<Label>> numberLabels;
};

/// Reveals the prizes of an egg draw one by one: one alone, or up to ten in two rows.
class LotteryRewardUI : public TBaseUI<LotteryRewardUI> {
public:
    static constexpr int kMostRewards = 10;
    static constexpr float kRevealStep = 0.3F;

    /// A reply without prizes opens nothing.
    void ShowUI(const Ref<MSG::MsgLotteryEggDrawRes>& reply);

    bool IsAnimating() const { return isAnimating; }

    /// Where icon `icon` stands, or is bound for, once reward `shown` has joined.
    static Vec3 PlaceOf(int icon, int shown);

protected:
    void OnInitUICtrl() override;
    void OnPreClose() override;

private:
    Task OneRewardReveal(Ref<RewardItem> reward);
    Task TenRewardReveal(List<Ref<RewardItem>> rewards);
    void Place(int shown);
    void ShowReward(RewardItemWidget& widget, const Ref<RewardItem>& reward);
    void TryClose();

    Handle<Node> rewardOneItemGO;
    Ref<RewardItemWidget> rwdOneItemWidget;
    Handle<Node> rewardTenItemGO;
    List<Ref<RewardItemWidget>> rwdTenItemWidgetList;
    Ref<LotteryOneDrawNumberContainer> oneDrawNumberContainer;
    Ref<LotteryTenDrawNumberContainer> tenDrawNumberContainer;
    TaskHandle reveal;
    bool isAnimating = false;
};

}  // namespace wm
