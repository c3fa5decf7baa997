/*
 * Declares the login rewards page and its day cell. The page owns a cell for each day and
 * refreshes it by key, and the cell keeps its row and reward between refreshes for taps and
 * presses to use.
 */
#pragma once

#include <cstdint>

#include "activities/window/activity_page.h"
#include "engine/base/ordered_map.h"

namespace MSG {
struct MsgAccumulateLoginRewardRes;
}

namespace wm {

struct AccumulateLoginConfig;
struct RewardItem;
class Button;
class Label;
class RewardItemWidget;

/// One day of the login rewards.
class ActivityLoginWidget : public UIView {
public:
    explicit ActivityLoginWidget(Handle<Node> node);

    void Refresh(std::uint32_t rowId);

    /// True when the claim was sent.
    bool onBtnClicked();

private:
    bool CanClaim() const;
    // Tries a claim first and relies on the result of onBtnClicked to decide whether to show
    // details.
    void OnPress();
    void OnRelease();

    Handle<Button> button;
    Handle<Node> markSprite;
    Handle<Node> selectedSprite;
    Ref<RewardItemWidget> rewardWidget;
    Handle<Label> nameLabel;
    Ref<AccumulateLoginConfig> loginRwdCfg;
    // The single reward of the row, null until a refresh finds one.
    Ref<RewardItem> rewardItem;
};

/// Eight days of rewards for days logged in.
class ActivityLoginUIModule : public IActivityUIModule {
public:
    explicit ActivityLoginUIModule(Handle<Node> node);

    bool IsHaveRedPoint() const override;
    void Refresh() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void OnRewardRes(Ref<MSG::MsgAccumulateLoginRewardRes> reply);

    OrderedMap<std::uint32_t, Ref<ActivityLoginWidget>> loginWidgetDict;
    Handle<Node> tomorrowGO;
};

}  // namespace wm
