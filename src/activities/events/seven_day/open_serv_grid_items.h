#pragma once

#include <cstdint>

#include "items/rewards/reward_tool.h"
#include "ui/framework/list_cell.h"

namespace MSG {
struct MsgOpenServRwdAtyState;
}  // namespace MSG

namespace wm {

class Grid;
class Label;
class RewardItemWidget;
class Sprite;
struct OpenServAtyRewardConfig;
struct OpenServPointRewardConfig;

/// A cell of one seven-day row, drawn only while the server tells the row's state.
class OpenServRowCell : public IGridItemValue {
protected:
    /// The row's state, with the row kept; without one the cell is left as it was, and none is given.
    Ref<MSG::MsgOpenServRwdAtyState> TakeRow(const Ref<OpenServAtyRewardConfig>& row);

    Ref<OpenServAtyRewardConfig> atyRwdCfg;
};

/// One task of a seven-day category: its rewards, progress and the way to do it or claim it.
class OpenServAtyInfoGridItem : public OpenServRowCell {
public:
    void Init(Handle<Node> node) override;
    void Refresh(const Ref<OpenServAtyRewardConfig>& row);

private:
    void OnGo();
    void OnGetRwd();

    Handle<Node> iconTemplate;
    Handle<Grid> rewardGrid;
    Handle<Label> descLabel;
    Handle<Label> progressLabel;
    Handle<Node> goButton;
    Handle<Node> getRwdButton;
    Handle<Node> hadGetRwdSprite;
    RewardTool::Icons rewardItemList;
};

/// One of the day's goods, bought once with diamonds or with money.
class OpenServAtyShopGridItem : public OpenServRowCell {
public:
    void Init(Handle<Node> node) override;
    void Refresh(const Ref<OpenServAtyRewardConfig>& row);

private:
    struct PriceLabel {
        Handle<Node> node;
        Handle<Sprite> coin;
        Handle<Label> label;
    };

    PriceLabel BindPrice(std::string_view path);
    void ShowDiamondPrices(const OpenServAtyRewardConfig& row);
    void ShowMoneyPrices(const OpenServAtyRewardConfig& row);
    void OnBuy();

    Handle<Node> discountSprite;
    Handle<Label> discountLabel;
    Handle<Label> nameLabel;
    Handle<Label> progressLabel;
    Ref<RewardItemWidget> goodsWidget;
    PriceLabel originalPrice;
    PriceLabel price;
    Handle<Node> buyButton;
    Handle<Node> noBuyButton;
};

/// One point chest on the bar: dim below its points, glowing while it can be opened, dark once opened.
class SevenDayAtyPointWidget : public UIView {
public:
    explicit SevenDayAtyPointWidget(Handle<Node> node);

    void Refresh(const Ref<OpenServPointRewardConfig>& row);
    void SetVisible(bool visible) { parentGO->SetActive(visible); }

private:
    void OnClick();

    Ref<RewardItemWidget> rewardWidget;
    Handle<Node> selectedSprite;
    Handle<Node> darkSprite;
    Handle<Node> maskSprite;
    Handle<Node> foreGround;
    Handle<Label> reachNumberLabel;
    Ref<OpenServPointRewardConfig> openServPointRewardConfig;
};

}  // namespace wm
