/*
 * Shows the day's offers in a fixed row of cells and sends purchases. While open, the window
 * listens to NewerRecruitMgr and redraws the day and all cells on each sync and each buy reply,
 * giving the first offer to the first cell and so on. A cell remembers its offer, so that a tap
 * can check the limit and the diamonds before the manager sends the request. The reply comes back
 * through the manager's OnGetRwdAction, which shows the reward.
 */
#include "activities/events/newer_recruit/newer_recruit_ui.h"

#include <fmt/format.h>

#include "activities/activity_type.h"
#include "activities/events/discount.h"
#include "activities/events/newer_recruit/newer_recruit_mgr.h"
#include "activities/info/activity_tool.h"
#include "config/item_config.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/checked.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "items/currency/currency_mgr.h"
#include "items/rewards/reward_item_widget.h"
#include "items/rewards/windows/reward_ui.h"
#include "protocol/activity/activity.pb.h"
#include "protocol/system/msg_types.pb.h"
#include "ui/boxes/hints_ui.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

// The cells are part of the layout and are not cloned, so a fourth offer would not be shown. A
// larger count needs more ShopItem nodes.
constexpr int kCellCount = 3;
// Has to match the manager's constant of the same name: the offers are read under that reward
// type, and the reward is looked up under this one.
constexpr std::uint32_t kShopRwdType = 0;
constexpr int kPriceDigits = 7;

// Prices read as the table gives them, "60" for 60.0, to seven significant digits.
std::string PriceText(float price) {
    // Seven digits hide the tail of single precision: 4.99 is stored as about 4.9899998 and reads
    // "4.99". From 10000000 up this format switches to an exponent.
    return fmt::format("{:.{}g}", price, kPriceDigits);
}

}  // namespace

NewerRecruitShopItem::NewerRecruitShopItem(Handle<Node> node) : UIView(std::move(node)) {
    rewardWidget = MakeRef<RewardItemWidget>(BindNode("RwdItemWidget"));
    discountNode = BindNode("DiscountRate");
    discountLabel = Bind<Label>("DiscountRate/Label");
    nameLabel = Bind<Label>("RwdItemWidget/ItemName");
    originPriceLabel = Bind<Label>("OriginPrice/PriceLabel");
    priceLabel = Bind<Label>("DiscountPrice/Button/Price/Label");
    limitLabel = Bind<Label>("BuyLimit/Label");
    // The button is kept because OnBuy blocks it until the reply.
    buyButton = UILogicToolMgr::Instance().SetButtonEvent(parentGO, "DiscountPrice/Button",
                                                          {this, &NewerRecruitShopItem::OnBuy});
}

std::uint32_t NewerRecruitShopItem::GetAllowed(const MSG::MsgActivityRewardItem& offer) {
    return Truncate<std::uint32_t>(offer.condition2);
}

std::string NewerRecruitShopItem::GetLimitText(std::uint32_t bought, std::uint32_t allowed) {
    // Both messages get the same two numbers; 3 of 3 picks the first key and 1 of 3 the second.
    const char* key = bought == allowed ? "NewerRecruitShopItem_2" : "NewerRecruitShopItem_3";
    return MsgCfgTool::GetMsgCfgFormat(key, bought, allowed);
}

void NewerRecruitShopItem::Refresh(const Ref<MSG::MsgActivityRewardItem>& offer) {
    shownOffer = offer;
    SetEnable(true);
    const RewardList rewards = ActivityTool::GetAtyRwdThingList(offer);
    // The cell is reused, so the icon and name are blanked before the new offer fills them.
    rewardWidget->Clear();
    nameLabel->SetText("");
    // An offer of no things would otherwise throw and leave the previous offer's icon in the cell.
    if (!rewards.empty()) {
        rewardWidget->ShowRewardItem(rewards.front());
        nameLabel->SetText(ItemConfigMgr::GetItemName(rewards.front()->id));
    }
    // A full price of 0 gives no share, which would show as an infinite discount.
    const std::optional<double> discount = DiscountFigure(offer->condition3, offer->condition4);
    // Set in both directions, since the offer shown before may have left the node on or off.
    discountNode->SetActive(discount.has_value());
    if (discount) {
        discountLabel->SetText(DiscountText(*discount) + MsgCfgTool::GetMsgByMsgId("NewerRecruitShopItem_0"));
    }
    originPriceLabel->SetText(PriceText(offer->condition4));
    priceLabel->SetText(PriceText(offer->condition3));
    const std::uint32_t bought = NewerRecruitMgr::Instance().GetBuyCnt(offer->atyRwdId);
    limitLabel->SetText(GetLimitText(bought, GetAllowed(*offer)));
}

void NewerRecruitShopItem::OnBuy() {
    if (!shownOffer) {
        return;
    }
    NewerRecruitMgr& mgr = NewerRecruitMgr::Instance();
    // The limit is checked before the diamonds, so a sold out offer reports its limit even to a
    // player who could not pay. With a limit of 3, 2 purchases pass and 3 or more are refused.
    if (shownOffer->condition2 <= static_cast<float>(mgr.GetBuyCnt(shownOffer->atyRwdId))) {
        HintsUI::Instance().ShowByMsgId("NewerRecruitShopItem_1");
        return;
    }
    const auto diamonds =
        static_cast<double>(CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond));
    // A price equal to the balance passes. Both sides are doubles, so a large balance is not
    // rounded to single precision.
    if (static_cast<double>(shownOffer->condition3) > diamonds) {
        HintsUI::Instance().ShowByMsgId("LackDiamond");
        return;
    }
    mgr.BuyShopItemReq(shownOffer->atyRwdId);
    // A second tap waits for the reply, so that a double tap never buys the offer twice.
    UILogicToolMgr::Instance().AwaitReply(buyButton, MSG_NEWERRECRUIT_BUY_RES);
}

WM_WINDOW(NewerRecruitUI);

void NewerRecruitUI::OnInitUICtrl() {
    dayLabel = Bind<Label>("BgContainer/DayLabel");
    itemGrid = Bind<Grid>("ShopItemContainer/Grid");
    // Emptied first, so that running this again does not leave old cells ahead of the new ones.
    shopItemList.clear();
    for (int place = 1; place <= kCellCount; ++place) {
        shopItemList.push_back(
            MakeRef<NewerRecruitShopItem>(BindNode(Format("ShopItemContainer/Grid/ShopItem{0}", place))));
    }
    CloseOnClick("BgContainer/CloseButton");
    CloseOnClick("BgContainer/BlackBg");
}

void NewerRecruitUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    NewerRecruitMgr& mgr = NewerRecruitMgr::Instance();
    mgr.OnInfoUpdateAction.Add(this, &NewerRecruitUI::Refresh);
    mgr.OnGetRwdAction.Add(this, &NewerRecruitUI::OnGetRwdAction);
    // Shows what was synced while the window was closed, when it was not subscribed.
    Refresh();
}

void NewerRecruitUI::OnPreClose() {
    TBaseUI::OnPreClose();
    NewerRecruitMgr::Instance().OnInfoUpdateAction.RemoveAll(this);
    NewerRecruitMgr::Instance().OnGetRwdAction.RemoveAll(this);
}

void NewerRecruitUI::Refresh() {
    dayLabel->SetText(std::to_string(NewerRecruitMgr::Instance().GetCreateRoleDayNumber()));
    const auto offers = NewerRecruitMgr::Instance().GetTodayRwdItemList();
    for (int place = 0; place < kCellCount; ++place) {
        // With two offers for the day, the third cell is hidden; a cell hidden earlier is switched
        // on again by its own Refresh.
        if (offers.HasIndex(place)) {
            shopItemList[place]->Refresh(offers[place]);
        } else {
            shopItemList[place]->SetEnable(false);
        }
    }
    // Asked for after the loop, once it is settled which cells are on.
    itemGrid->RequestReposition();
}

void NewerRecruitUI::OnGetRwdAction(std::uint32_t rwdId) {
    RewardUI::Instance().ShowAtyRewardUI(eActivityType::eATYT_NewerRecruit, kShopRwdType, rwdId, true);
    // Draws the counts as the manager has them now; a sync that comes later redraws again through
    // OnInfoUpdateAction.
    Refresh();
}

}  // namespace wm
