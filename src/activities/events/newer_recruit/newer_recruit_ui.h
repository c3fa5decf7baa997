#pragma once

#include <cstdint>
#include <string>

#include "ui/framework/base_ui.h"

namespace MSG {
struct MsgActivityRewardItem;
}

namespace wm {

class Button;
class Grid;
class Label;
class RewardItemWidget;

/// One offer of the newcomers' shop.
class NewerRecruitShopItem : public UIView {
public:
    explicit NewerRecruitShopItem(Handle<Node> node);

    void Refresh(const Ref<MSG::MsgActivityRewardItem>& offer);
    void SetEnable(bool enabled) { parentGO->SetActive(enabled); }

    /// One text for exactly the limit bought, another for any other count.
    static std::string GetLimitText(std::uint32_t bought, std::uint32_t allowed);

    /// The purchases a day, which the server may give as any number.
    static std::uint32_t GetAllowed(const MSG::MsgActivityRewardItem& offer);

private:
    void OnBuy();

    Ref<RewardItemWidget> rewardWidget;
    Handle<Node> discountNode;
    Handle<Label> discountLabel;
    Handle<Label> nameLabel;
    Handle<Label> originPriceLabel;
    Handle<Label> priceLabel;
    Handle<Label> limitLabel;
    Handle<Button> buyButton;
    Ref<MSG::MsgActivityRewardItem> shownOffer;
};

/// Today's offers of the newcomers' shop, at most three.
class NewerRecruitUI : public TBaseUI<NewerRecruitUI> {
public:
    void Refresh();

protected:
    void OnInitUICtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;

private:
    void OnGetRwdAction(std::uint32_t rwdId);

    Handle<Label> dayLabel;
    Handle<Grid> itemGrid;
    List<Ref<NewerRecruitShopItem>> shopItemList;
};

}  // namespace wm
