/*
 * Fills two store pages: a grid of diamond packs and a pair of cards. Both take prices and amounts
 * from the charge table and hand a purchase to OfficialPayUI by charge id. The pack page rebuilds
 * its grid on opening, while the card page also listens to MonthCardMgr as long as it is open, so
 * its buy buttons follow changes in card state.
 */
#include "activities/store/charge_pages.h"

#include <algorithm>

#include "activities/charge/charge_config.h"
#include "activities/charge/charge_mgr.h"
#include "activities/charge/month_card_config.h"
#include "activities/charge/month_card_mgr.h"
#include "activities/charge/official_pay_ui.h"
#include "config/const_value_config.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "items/reward_item.h"
#include "items/rewards/reward_item_widget.h"
#include "items/rewards/reward_tool.h"
#include "protocol/activity/month_card.pb.h"
#include "ui/boxes/hints_ui.h"

namespace wm {
namespace {

constexpr Vec3 kChargeListStart{-14, 0, 0};
constexpr float kSpringStrength = 50;
constexpr int kRewardIcons = 4;
constexpr int kLayoutDigits = 4;
constexpr std::uint32_t kMostShownDiamonds = 9999;
constexpr float kDigitShiftBase = 102;
constexpr float kDigitShiftStep = 28;
constexpr std::uint32_t kMonthCardId = 100;
constexpr std::uint32_t kForeverCardId = 101;
constexpr std::uint32_t kGoodMonthCardId = 102;

// Lower ranks come first, so diamonds, power and gold lead in that order; the negative values put
// them ahead of types ranked by their own enum value.
int SortRank(eRewardItemType type) {
    using enum eRewardItemType;
    switch (type) {
        case eRTT_Diamond:
            return -3;
        case eRTT_Power:
            return -2;
        case eRTT_Gold:
            return -1;
        default:
            return static_cast<int>(type);
    }
}

// Any id other than 100 maps to the good month card, so the forever card must be sorted out before
// the call, as StoreMonthCardItemWidget::Refresh does.
std::uint32_t CardTypeOf(std::uint32_t chargeId) {
    return chargeId == kMonthCardId ? MonthCardMgr::kMonthCardType : MonthCardMgr::kGoodMonthCardType;
}

// Zero counts as one digit, so ShowTotal still shows a 0 for it.
int DigitCount(std::uint32_t number) {
    int count = 1;
    while (number >= 10) {
        number /= 10;
        ++count;
    }
    return count;
}

}  // namespace

void StoreChargeItemWidget::Init(Handle<Node> node) {
    IGridItemValue::Init(std::move(node));
    titleLabel = Bind<Label>("TitleLabel");
    firstDiamondLabel = Bind<Label>("FirstChargeContainer/FistGetDiamondLabel");
    diamondLabel = Bind<Label>("GetDimondContainer/GetDiamondLabel");
    priceLabel = Bind<Label>("BuyButton/NumberLabel");
    // The base is named explicitly because this class's own OnClick hides UIView's functions of
    // that name.
    UIView::OnClick({}, {this, &StoreChargeItemWidget::OnClick});
    UIView::OnClick("BuyButton", {this, &StoreChargeItemWidget::OnClick});
}

void StoreChargeItemWidget::Refresh(Ref<ChargeConfig> row, Action<Ref<ChargeConfig>> onClick) {
    chargeCfg = row;
    onClickAction = std::move(onClick);
    titleLabel->SetText(row->Name);
    // The bonus shows only while the pack's charge count is 0, and equals the pack's own amount: a
    // pack of 60 shows 60 in both labels.
    const bool isFirst = ChargeMgr::Instance().GetChargeNumber(row->ID) == 0;
    // Switches the label's parent, so whatever else sits in that container hides with it.
    firstDiamondLabel->GetNode()->Parent()->SetActive(isFirst);
    if (isFirst) {
        firstDiamondLabel->SetText(std::to_string(row->Diamond));
    }
    diamondLabel->SetText(std::to_string(row->Diamond));
    priceLabel->SetText(row->PriceText());
    ShowIfPresent("AncientContainer/AncientGoldLabel", false);
    ShowIfPresent("AncientContainer/AncientSivlerLabel", false);
    SetName(std::to_string(row->ID));
}

void StoreChargeItemWidget::OnClick() {
    // Before the first Refresh there is neither a row nor a callback; the two are set together, so
    // this one test covers both.
    if (chargeCfg) {
        onClickAction(chargeCfg);
    }
}

StoreChargeInfoUIModule::StoreChargeInfoUIModule(Handle<Node> node) : IStoreInfoUIModule(std::move(node)) {
    grid = MakeRef<UIGridTemplate<std::uint32_t, StoreChargeItemWidget>>(Bind<Grid>("ScrollView/Grid"),
                                                                         BindNode("ScrollView/ChargeItem"));
}

void StoreChargeInfoUIModule::OnPreOpen() {
    Refresh();
}

void StoreChargeInfoUIModule::Refresh() {
    // Starts from an empty grid, so cells of rows that no longer qualify do not linger.
    grid->RemoveAll();
    for (const auto& [id, row] : ChargeConfigMgr::Instance().config) {
        // The charge table also holds products of other types, such as the cards, which must not
        // appear among the packs.
        if (row->ChargeType == eChargeItemType::eCIT_Diamond) {
            grid->GetOrAdd(id)->Refresh(row, [](const Ref<ChargeConfig>& product) {
                OfficialPayUI::Instance().ShowByChargeCfgId(product->ID);
            });
        }
    }
    grid->SpringBegin(kChargeListStart, kSpringStrength);
    grid->RePositionNow();
}

StoreMonthCardItemWidget::StoreMonthCardItemWidget(Handle<Node> node) : UIView(std::move(node)) {
    dayLabel = Bind<Label>("DayGetNumberLabel");
    totalLabel = Bind<Label>("TotalGetNumberLabel");
    priceLabel = Bind<Label>("BuyButton/NumberLabel");
    digitContainer = BindNode("PayGetNumberContainer");
    // Remembers the layout position once, before ShowTotal ever moves the container.
    digitHome = digitContainer->LocalPosition();
    for (int place = 1; place <= kLayoutDigits; ++place) {
        // Sprite 1 is the leftmost digit and sprite 4 the units; ShowTotal fills the list from its
        // end.
        digits.push_back(Bind<Sprite>(Format("PayGetNumberContainer/TotalGetNumberSprite{0}", place)));
    }
    for (int place = 1; place <= kRewardIcons; ++place) {
        rewards.push_back(MakeRef<RewardItemWidget>(BindNode(Format("ItemContainer/ItemWidget{0}", place))));
    }
    boughtSprite = BindNode("BuyStateSprite");
    remainingLabel = BindNode("RemainingTimeLabel");
    buyButton = BindNode("BuyButton");
    OnClick("BuyButton", {this, &StoreMonthCardItemWidget::OnBuy});
}

void StoreMonthCardItemWidget::Refresh(std::uint32_t chargeId) {
    const Ref<ChargeConfig> row = ChargeConfigMgr::Instance().GetConfig(chargeId);
    // An unknown id leaves the widget, and the product its button buys, as they were.
    if (!row) {
        return;
    }
    chargeCfg = row;
    if (chargeId == kForeverCardId) {
        ShowForeverCard();
    } else {
        ShowMonthCard(CardTypeOf(chargeId));
    }
    priceLabel->SetText(MsgCfgTool::GetMsgCfgFormat("MoneyFormat", row->PriceText()));
}

void StoreMonthCardItemWidget::ShowMonthCard(std::uint32_t cardType) {
    const Ref<MonthCardConfig> card = MonthCardConfigMgr::Instance().GetConfig(cardType);
    // Without a config row the figures stay unchanged, but the buy state below is still updated.
    if (card) {
        ShowTotal(card->BuyGetDiamond);
        dayLabel->SetText(std::to_string(card->rwdCfgMgr.GetDiamond));
        RewardList gifts = card->rwdCfgMgr.GetRewardItemList();
        gifts.Sort([](const Ref<RewardItem>& a, const Ref<RewardItem>& b) {
            return SortRank(a->rwdType) < SortRank(b->rwdType);
        });
        RewardTool::SetRwdItemWidgetList(rewards, gifts);
    }
    // Can be bought again only when no days are left on the running card.
    SetBuyEnabled(MonthCardMgr::Instance().GetMonthCardInfo(cardType)->leftDay == 0);
}

// Takes its amounts from the constants table instead of a card row, and fills no reward icons. The
// two labels hidden here are not shown again by ShowMonthCard, so one widget should keep to one
// kind of card.
void StoreMonthCardItemWidget::ShowForeverCard() {
    ShowTotal(ConstValueTool::GetUInValue("ForeverCard_BuyGetDiamond"));
    dayLabel->SetText(std::to_string(ConstValueTool::GetUInValue("ForeverCard_GetDiamond")));
    totalLabel->GetNode()->SetActive(false);
    remainingLabel->SetActive(false);
    SetBuyEnabled(!MonthCardMgr::Instance().IsHaveForeverCard());
}

// The four sprites show at most 9999, right-aligned, the container moved so that the figure stays centred.
void StoreMonthCardItemWidget::ShowTotal(std::uint32_t diamonds) {
    const std::uint32_t shown = std::min(diamonds, kMostShownDiamonds);
    const int length = DigitCount(shown);
    // The shift makes up for hidden leading sprites: 74 for one digit, 46 for two, 18 for three
    // and none for four.
    const float shift =
        length < kLayoutDigits ? kDigitShiftBase - kDigitShiftStep * static_cast<float>(length) : 0;
    // Measured from the stored home position, so repeated refreshes do not add up.
    digitContainer->SetLocalPosition(digitHome - Vec3(shift, 0, 0));
    std::uint32_t rest = shown;
    for (int fromRight = 0; fromRight < digits.Count(); ++fromRight) {
        Sprite& sprite = *digits[digits.Count() - 1 - fromRight];
        // Sprite names are numbered one above the digit, so 0 uses 01 and 9 uses 10. For 680 the
        // sprites from the right get 01, 09 and 07, and the fourth is hidden.
        sprite.SetSpriteName(Format("DiamondCard_Text_{0:D2}", rest % 10 + 1));
        sprite.SetNaturalSize();
        sprite.GetNode()->SetActive(fromRight < length);
        rest /= 10;
    }
}

// The bought mark and the buy button exclude each other; exactly one of them is active.
void StoreMonthCardItemWidget::SetBuyEnabled(bool enabled) {
    boughtSprite->SetActive(!enabled);
    buyButton->SetActive(enabled);
}

// Asks MonthCardMgr again at the click instead of relying on the button drawn by the last Refresh.
// A card still held gives its own hint; otherwise the payment window opens.
void StoreMonthCardItemWidget::OnBuy() {
    if (!chargeCfg) {
        return;
    }
    const MonthCardMgr& cards = MonthCardMgr::Instance();
    const std::uint32_t id = chargeCfg->ID;
    if (id == kMonthCardId && cards.IsHaveMonthCard(MonthCardMgr::kMonthCardType)) {
        HintsUI::Instance().ShowByMsgId("StoreUI_InMonthCardTime");
    } else if (id == kGoodMonthCardId && cards.IsHaveMonthCard(MonthCardMgr::kGoodMonthCardType)) {
        HintsUI::Instance().ShowByMsgId("StoreUI_InGoodMonthCardTime");
    } else if (id == kForeverCardId && cards.IsHaveForeverCard()) {
        HintsUI::Instance().ShowByMsgId("StoreUI_HaveBuyForeverCard");
    } else {
        OfficialPayUI::Instance().ShowByChargeCfgId(id);
    }
}

StoreCardInfoUIModule::StoreCardInfoUIModule(Handle<Node> node) : IStoreInfoUIModule(std::move(node)) {
    monthCard = MakeRef<StoreMonthCardItemWidget>(BindNode("MonthCardWidget"));
    foreverCard = MakeRef<StoreMonthCardItemWidget>(BindNode("ForeverCardWidget"));
}

void StoreCardInfoUIModule::OnPreOpen() {
    // Paired with the removal in OnPreClose, so a closed page gets no updates. The Refresh that
    // follows picks up changes made while the page was closed.
    MonthCardMgr::Instance().OnMonthCardInfoAction.Add(this, &StoreCardInfoUIModule::Refresh);
    Refresh();
}

void StoreCardInfoUIModule::OnPreClose() {
    MonthCardMgr::Instance().OnMonthCardInfoAction.RemoveAll(this);
}

void StoreCardInfoUIModule::Refresh() {
    monthCard->Refresh(kMonthCardId);
    foreverCard->Refresh(kForeverCardId);
}

}  // namespace wm
