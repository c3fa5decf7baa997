#pragma once

#include <cstdint>

#include "engine/base/ordered_map.h"
#include "ui/framework/base_ui.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgLotteryRewardInfo;
}  // namespace MSG

namespace wm {

class Label;
class RewardItemWidget;
class Sprite;

/// The reward of one line of the board; a tap claims it once the line is complete.
class LotteryLineRewardWidget : public UIView {
public:
    LotteryLineRewardWidget(Handle<Node> node, std::uint32_t line);

    void ShowRewardItem(const Ref<MSG::MsgLotteryRewardInfo>& info);

private:
    void OnClaimClick();

    Ref<RewardItemWidget> rewardWidget;
    Handle<Sprite> markSprite;
    std::uint32_t unIndex;
    bool isGet = false;
};

/// One numbered cell of the board, marked once drawn.
class LotteryLineNumberWidget : public UIView {
public:
    LotteryLineNumberWidget(Handle<Node> node, std::uint32_t cell);

    void SetNumber(bool drawn, std::uint32_t number);
    bool IsHave() const { return isHave; }

private:
    Handle<Sprite> haveSprite;
    Handle<Label> numberLabel;
    std::uint32_t unIndex;
    bool isHave = false;
    std::uint32_t unNumber = 0;
};

/// The ball lottery's board: 25 numbers and 12 line rewards. Resets the lines or moves the numbers for
/// diamonds; the server's next sync shows the outcome.
class LotteryLineUI : public TBaseUI<LotteryLineUI> {
public:
    /// Moving is offered while at most this many numbers are drawn.
    static constexpr int kMostDrawnToMove = 10;

    void OnResetClick();
    void OnMovingClick();

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnAfterOpen() override;
    void OnPreClose() override;

private:
    void RefreshLines();
    void RefreshNumbers();

    OrderedMap<std::uint32_t, Ref<LotteryLineRewardWidget>> lineRwdWidgetDict;
    OrderedMap<std::uint32_t, Ref<LotteryLineNumberWidget>> lineNumberWidgetDict;
    Handle<Label> resetCostLabel;
    Handle<Label> movingCostLabel;
};

}  // namespace wm
