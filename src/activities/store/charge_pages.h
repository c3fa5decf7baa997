#pragma once

#include <cstdint>

#include "activities/store/store_info_module.h"
#include "ui/framework/list_cell.h"
#include "ui/framework/ui_grid_template.h"

namespace wm {

class ChargeConfig;
class Label;
class RewardItemWidget;
class Sprite;

/// A diamond pack, with its first-purchase bonus until it is first bought.
class StoreChargeItemWidget : public IGridItemValue {
public:
    void Init(Handle<Node> node) override;
    void Refresh(Ref<ChargeConfig> row, Action<Ref<ChargeConfig>> onClick);

private:
    void OnClick();

    Ref<ChargeConfig> chargeCfg;
    Action<Ref<ChargeConfig>> onClickAction;
    Handle<Label> titleLabel;
    Handle<Label> firstDiamondLabel;
    Handle<Label> diamondLabel;
    Handle<Label> priceLabel;
};

/// The diamond packs of the charge table.
class StoreChargeInfoUIModule : public IStoreInfoUIModule {
public:
    explicit StoreChargeInfoUIModule(Handle<Node> node);

    void Refresh() override;

protected:
    void OnPreOpen() override;

private:
    Ref<UIGridTemplate<std::uint32_t, StoreChargeItemWidget>> grid;
};

/// A month card or the forever card: what it pays, and whether it can be bought now.
class StoreMonthCardItemWidget : public UIView {
public:
    explicit StoreMonthCardItemWidget(Handle<Node> node);

    void Refresh(std::uint32_t chargeId);

private:
    void ShowMonthCard(std::uint32_t cardType);
    void ShowForeverCard();
    void ShowTotal(std::uint32_t diamonds);
    void SetBuyEnabled(bool enabled);
    void OnBuy();

    Ref<ChargeConfig> chargeCfg;
    Handle<Label> dayLabel;
    Handle<Label> totalLabel;
    Handle<Label> priceLabel;
    Handle<Node> digitContainer;
    Vec3 digitHome;
    List<Handle<Sprite>> digits;
    List<Ref<RewardItemWidget>> rewards;
    Handle<Node> boughtSprite;
    Handle<Node> remainingLabel;
    Handle<Node> buyButton;
};

/// The month card and the forever card.
class StoreCardInfoUIModule : public IStoreInfoUIModule {
public:
    explicit StoreCardInfoUIModule(Handle<Node> node);

    void Refresh() override;

protected:
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    Ref<StoreMonthCardItemWidget> monthCard;
    Ref<StoreMonthCardItemWidget> foreverCard;
};

}  // namespace wm
