#pragma once

#include <cstdint>

#include "activities/window/activity_page.h"
#include "ui/framework/list_cell.h"
#include "ui/framework/ui_grid_template.h"

namespace MSG {
struct MsgActivityRewardItem;
struct MsgDiamondRewardGetRwdRes;
}  // namespace MSG

namespace wm {

class Label;
class RewardItemWidget;

/// One spending threshold, its rewards and its claim.
class ActivityDiamondCostWidget : public IGridItemValue {
public:
    void Init(Handle<Node> node) override;
    void RefreshUI(std::uint32_t rwdId);

    /// Claimable first, then those ahead, then those taken, each by id, whatever the ids' lengths.
    static std::string SortName(int band, std::uint32_t rwdId);

private:
    void OnGet();

    Handle<Label> diamondLabel;
    List<Ref<RewardItemWidget>> rwdItemWigetList;
    Handle<Node> goButton;
    Handle<Node> getButton;
    Handle<Node> getRwdSprite;
    Ref<MSG::MsgActivityRewardItem> atyRwdItem;
};

/// Rewards for the diamonds spent while the event runs.
class ActivityDiamondCostUIModule : public IActivityUIModule {
public:
    explicit ActivityDiamondCostUIModule(Handle<Node> node);

    bool IsHaveRedPoint() const override;
    void Refresh() override;
    void OnPreOpen() override;
    void OnPreClose() override;
    void ListenRedPoint(const Tracked* owner, Action<> update) override;

private:
    void OnRewardResAction(Ref<MSG::MsgDiamondRewardGetRwdRes> reply);

    Handle<Label> valueLabel;
    Ref<UIGridTemplate<std::uint32_t, ActivityDiamondCostWidget>> diamondWidgetGrid;
};

}  // namespace wm
