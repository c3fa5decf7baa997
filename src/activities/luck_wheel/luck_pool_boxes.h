#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "engine/base/math.h"
#include "items/reward_item.h"
#include "ui/framework/ui_view.h"

namespace MSG {
struct MsgActivityRewardItem;
}  // namespace MSG

namespace wm {

class Button;
class Grid;
class Label;
class ScrollBar;
class UISplitProgressBar;

/// A box along the bar of draws: shut below its threshold, ready to open, or opened.
class LuckPoolBottomItem : public UIView {
public:
    explicit LuckPoolBottomItem(Handle<Node> node);

    void Refresh(Ref<MSG::MsgActivityRewardItem> row);

private:
    void OnOpenClick();
    void ShowTip();

    Ref<MSG::MsgActivityRewardItem> atyRewardItem;
    Handle<Node> preOpenButton;
    Handle<Node> unOpenButton;
    Handle<Node> openedObject;
    Handle<Node> lightObj;
    Handle<Label> needTimesLabel;
};

/// The five boxes and the bar of this activity's draws.
class LuckPoolBottomWidget : public UIView {
public:
    static constexpr int kBoxCount = 5;

    explicit LuckPoolBottomWidget(Handle<Node> node);

    void Refresh();

private:
    List<Ref<LuckPoolBottomItem>> itemList;
    Handle<Label> currentDrawTimesLabel;
    Ref<UISplitProgressBar> splitProgressBar;
};

/// What the server's players won, the purchase that earns the next draw, and the boxes.
class LuckPoolRightContainer : public UIView {
public:
    LuckPoolRightContainer(Handle<Node> node, Action<> onLeaveForCharge);

    void Refresh(bool reposition);

    /// The line of a win: the name as typed, the prize in its quality's colour.
    static std::string WinLine(std::string_view playerName, const RewardList& rewards);

private:
    Handle<Label> LineAt(int index);

    Handle<Node> lineTemplate;
    Handle<Grid> itemGrid;
    Handle<Node> itemPanel;
    Handle<ScrollBar> recordBar;

    /// Where the list rests when scrolled to its top.
    List<Handle<Label>> labelGridList;
    Handle<Label> remainPurchaseToGetDrawTime;
    Handle<Node> noMessage;
    Handle<Node> noChanceLabel;
    Ref<LuckPoolBottomWidget> bottomWidget;
};

}  // namespace wm
