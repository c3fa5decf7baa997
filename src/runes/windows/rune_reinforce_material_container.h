#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgRuneDataInfo;
}

namespace wm {

class GainApporchRewardItemWidget;
class Label;
class RewardItemWidget;

/// The pop-up with the two odds items and how many the player holds.
class RuneReinforceAddOddsItemContainer : public UIView {
public:
    RuneReinforceAddOddsItemContainer(Handle<Node> node, Action<std::uint32_t> onItemClicked);

    /// Redraws, hidden or not.
    void SetVisible(bool visible);
    void Refresh();

private:
    void OnItemClicked(std::uint32_t itemId);

    List<Ref<RewardItemWidget>> rwdItemWidgetList;
    Action<std::uint32_t> onItemClickedAction;
};

/// What the next level costs, its odds, and the odds item chosen for the next request.
class RuneReinforceMaterialContainer : public UIView {
public:
    explicit RuneReinforceMaterialContainer(Handle<Node> node);
    ~RuneReinforceMaterialContainer() override;

    void OnPreOpen();
    void OnPreClose();
    void RefreshRune(const Ref<MSG::MsgRuneDataInfo>& rune);
    std::uint32_t GetAddOddsItemId() const { return addOddsItemId; }

private:
    void clearAddOdds();
    void onAddRuneOddsItemClicked(std::uint32_t itemId);

    Ref<RuneReinforceAddOddsItemContainer> addOddsItemContainer;
    Ref<GainApporchRewardItemWidget> dustRwdItemWidget;
    Ref<RewardItemWidget> goldRwdItemWidget;
    Handle<Label> powerUpRateLabel;
    Handle<Node> addOddsButton;
    Ref<RewardItemWidget> addOddsItemRwdItemWidget;
    Handle<Label> addOddsLabel;
    std::uint32_t addOddsItemId = 0;
};

}  // namespace wm
