/*
 * Draws the seven-day rows as task cells or shop cells, and the point chests as small widgets.
 * Refresh of a row cell goes through TakeRow, which keeps the row only when OpenServMgr has a
 * state for it, and then sets texts, pictures and buttons. A click works from the kept row, asks
 * the manager again for its state and sends a request or opens another window. Nodes are bound in
 * Init or in the constructor, which therefore has to run before the first Refresh. Whether
 * something is claimed is always asked of the manager, not stored in the cell.
 */
#include "activities/events/seven_day/open_serv_grid_items.h"

#include "activities/charge/charge_config.h"
#include "activities/charge/official_pay_ui.h"
#include "activities/events/discount.h"
#include "activities/events/open_serv/open_serv_config.h"
#include "activities/events/open_serv/open_serv_mgr.h"
#include "activities/events/open_serv/open_serv_tool.h"
#include "activities/events/seven_day/open_serv_go_button_handle.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "engine/gui/sprite.h"
#include "items/currency/currency_mgr.h"
#include "items/rewards/reward_item_widget.h"
#include "items/rewards/tips/item_press_ui.h"
#include "protocol/activity/open_server.pb.h"
#include "ui/boxes/hints_ui.h"
#include "ui/common_ui_tool.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

using enum eOpenServAtyType;

// A price stands beside its coin, or in the coin's place when it is paid with money.
constexpr Vec3 kMoneyPricePosition{84.3F, 0.68F, 0};
constexpr Vec3 kDiamondPricePosition{137.8F, -0.007F, 0};

// Looks the state up anew on each call, by day and id together. The result can be null, so callers
// test it before reading isGetRwd.
Ref<MSG::MsgOpenServRwdAtyState> StateOf(const OpenServAtyRewardConfig& row) {
    return OpenServMgr::Instance().GetAtyRwdState(row.Day, row.ID);
}

}  // namespace

void OpenServAtyInfoGridItem::Init(Handle<Node> node) {
    // The node is moved into the base here, so the parameter must not be used below; the paths are
    // bound through the base instead.
    IGridItemValue::Init(std::move(node));
    iconTemplate = BindNode("RwdItemWidget");
    iconTemplate->SetActive(false);
    rewardGrid = Bind<Grid>("Grid");
    descLabel = Bind<Label>("MiddleContainer/DescLabel");
    progressLabel = Bind<Label>("MiddleContainer/ProgressLabel");
    goButton = BindNode("RightContainer/ButtonContainer/GoButton");
    getRwdButton = BindNode("RightContainer/ButtonContainer/GetRwdButton");
    hadGetRwdSprite = BindNode("RightContainer/HadGetRwdSprite");
    OnClick("RightContainer/ButtonContainer/GoButton", {this, &OpenServAtyInfoGridItem::OnGo});
    // The button is registered with the message id of the claim reply. The shop cell's buy button
    // uses the same id, since both send GetAtyRewardReq.
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        getRwdButton->Get<Button>(), {this, &OpenServAtyInfoGridItem::OnGetRwd},
        MSG_OPENSERV_GET_ATY_REWARD_RES);
}

Ref<MSG::MsgOpenServRwdAtyState> OpenServRowCell::TakeRow(const Ref<OpenServAtyRewardConfig>& row) {
    const Ref<MSG::MsgOpenServRwdAtyState> state = row ? StateOf(*row) : nullptr;
    // The kept row changes only together with a state. A failed refresh leaves the former row in
    // place, and clicks go on working from that one.
    if (state) {
        atyRwdCfg = row;
    }
    return state;
}

void OpenServAtyInfoGridItem::Refresh(const Ref<OpenServAtyRewardConfig>& row) {
    const Ref<MSG::MsgOpenServRwdAtyState> state = TakeRow(row);
    if (!state) {
        return;
    }
    RewardTool::CreateRewardItemWidgets(iconTemplate, rewardGrid, rewardItemList, row->GetRewardItemList(),
                                        true);
    descLabel->SetText(row->Desc);
    const std::uint32_t target = OpenServTool::GetFinishCnt(*row);
    // A target of zero ends the drawing here: rewards and description are already new, while
    // progress, buttons and visibility stay as they were.
    if (target == 0) {
        return;
    }
    const std::uint32_t progress = OpenServTool::GetCurCnt(*row);
    progressLabel->SetText(Format("{0}/{1}", progress, target));
    // All three are switched off first because the cell may have shown another row before; exactly
    // one is switched on again below.
    goButton->SetActive(false);
    getRwdButton->SetActive(false);
    hadGetRwdSprite->SetActive(false);
    // The claimed state is tested before the progress, so a claimed row never offers a button
    // again. Otherwise a progress of 3 against 5 gives the go button, and 5 against 5 the claim
    // button.
    if (state->isGetRwd) {
        hadGetRwdSprite->SetActive(true);
    } else if (progress < target) {
        goButton->SetActive(true);
    } else {
        getRwdButton->SetActive(true);
    }
    SetVisible(true);
}

void OpenServAtyInfoGridItem::OnGo() {
    if (atyRwdCfg) {
        OpenServAtyGoButtonHandle::Handle(*atyRwdCfg);
    }
}

void OpenServAtyInfoGridItem::OnGetRwd() {
    if (!atyRwdCfg) {
        return;
    }
    // State and progress are read again rather than remembered from Refresh, as either may have
    // changed since the cell was drawn. Without a state, or once claimed, no request is sent.
    const Ref<MSG::MsgOpenServRwdAtyState> state = StateOf(*atyRwdCfg);
    const bool isReached = OpenServTool::GetCurCnt(*atyRwdCfg) >= OpenServTool::GetFinishCnt(*atyRwdCfg);
    if (state && !state->isGetRwd && isReached) {
        OpenServMgr::Instance().GetAtyRewardReq(atyRwdCfg->ID);
    }
}

void OpenServAtyShopGridItem::Init(Handle<Node> node) {
    IGridItemValue::Init(std::move(node));
    discountSprite = BindNode("TopContainer/DiscountSprite");
    discountLabel = Bind<Label>("TopContainer/DiscountSprite/NumberLabel");
    nameLabel = Bind<Label>("TopContainer/NameLabel");
    progressLabel = Bind<Label>("TopContainer/ProgressLabel1");
    goodsWidget = MakeRef<RewardItemWidget>(BindNode("RwdItemWidget"));
    originalPrice = BindPrice("MiddleContainer/OriginalLabel");
    price = BindPrice("MiddleContainer/DiscountLabel");
    buyButton = BindNode("RightContainer/ButtonContainer/BuyButton");
    noBuyButton = BindNode("RightContainer/ButtonContainer/NoBuyButton");
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        buyButton->Get<Button>(), {this, &OpenServAtyShopGridItem::OnBuy}, MSG_OPENSERV_GET_ATY_REWARD_RES);
}

// The path names a folder holding the coin and the label. For MiddleContainer/DiscountLabel the
// label is bound at MiddleContainer/DiscountLabel/NameLabel.
OpenServAtyShopGridItem::PriceLabel OpenServAtyShopGridItem::BindPrice(std::string_view path) {
    const std::string folder(path);
    return {BindNode(folder), Bind<Sprite>(folder + "/GoldSprite"), Bind<Label>(folder + "/NameLabel")};
}

void OpenServAtyShopGridItem::Refresh(const Ref<OpenServAtyRewardConfig>& row) {
    const Ref<MSG::MsgOpenServRwdAtyState> state = TakeRow(row);
    if (!state) {
        return;
    }
    const RewardList rewards = row->GetRewardItemList();
    // Picture and name are emptied first, so a row without rewards doesn't keep those of the row
    // shown before. Only the first reward of a row is shown.
    goodsWidget->Clear();
    nameLabel->SetText("");
    if (!rewards.empty()) {
        goodsWidget->ShowRewardItem(rewards.front());
        nameLabel->SetText(ItemPressUI::GetRewardName(rewards.front()));
    }
    progressLabel->SetText("");
    if (row->AtyType == eOSAT_BuyItemByDiamond) {
        ShowDiamondPrices(*row);
    } else {
        ShowMoneyPrices(*row);
    }
    noBuyButton->SetActive(state->isGetRwd);
    buyButton->SetActive(!state->isGetRwd);
    SetVisible(true);
}

void OpenServAtyShopGridItem::ShowDiamondPrices(const OpenServAtyRewardConfig& row) {
    // In a diamond row Param1 is the price asked and Param2 the original one, the order in which
    // the money branch passes them too.
    const std::optional<double> discount =
        DiscountFigure(static_cast<float>(row.Param1), static_cast<float>(row.Param2));
    discountSprite->SetActive(discount.has_value());
    if (discount) {
        discountLabel->SetText(
            MsgCfgTool::GetMsgCfgFormat("OpenServAtyShopGridItem_0", DiscountText(*discount)));
    }
    // Node, coin and position are all set here and in ShowMoneyPrices, because one cell can change
    // between the two kinds of row and would otherwise keep the other's layout.
    for (PriceLabel* shown : {&originalPrice, &price}) {
        shown->node->SetActive(true);
        shown->coin->GetNode()->SetActive(true);
        CommonUITool::SetCurrencyType(shown->coin, eCurrencyType::eCT_Diamond);
        shown->label->GetNode()->SetLocalPosition(kDiamondPricePosition);
    }
    originalPrice.label->SetText(std::to_string(row.Param2));
    price.label->SetText(std::to_string(row.Param1));
}

// Without its product the offer has no price to show, nor a discount.
void OpenServAtyShopGridItem::ShowMoneyPrices(const OpenServAtyRewardConfig& row) {
    // In a money row Param1 is the id of a charge product, and the price asked comes from that
    // product; Param2 is still the original price.
    const Ref<ChargeConfig> charge = ChargeConfigMgr::Instance().GetConfig(row.Param1);
    const std::optional<double> discount =
        charge ? DiscountFigure(charge->Price, static_cast<float>(row.Param2)) : std::nullopt;
    // The number label lies under this sprite, so hiding the sprite hides an older text as well.
    discountSprite->SetActive(discount.has_value());
    if (discount) {
        discountLabel->SetText(
            MsgCfgTool::GetMsgCfgFormat("OpenServAtyShopGridItem_0", DiscountText(*discount)));
    }
    for (PriceLabel* shown : {&originalPrice, &price}) {
        shown->node->SetActive(charge != nullptr);
        shown->coin->GetNode()->SetActive(false);
        shown->label->GetNode()->SetLocalPosition(kMoneyPricePosition);
    }
    if (charge) {
        originalPrice.label->SetText(MsgCfgTool::GetMsgCfgFormat("OpenServAtyShopGridItem_2", row.Param2));
        price.label->SetText(MsgCfgTool::GetMsgCfgFormat("OpenServAtyShopGridItem_2", charge->Price));
    }
}

void OpenServAtyShopGridItem::OnBuy() {
    const Ref<MSG::MsgOpenServRwdAtyState> state = atyRwdCfg ? StateOf(*atyRwdCfg) : nullptr;
    if (!state || state->isGetRwd) {
        return;
    }
    // A money row only opens the pay window with its charge id; no claim request is sent from
    // here.
    if (atyRwdCfg->AtyType != eOSAT_BuyItemByDiamond) {
        OfficialPayUI::Instance().ShowByChargeCfgId(atyRwdCfg->Param1);
        return;
    }
    // Having exactly the price is enough: with a price of 100, 100 diamonds pass and 99 bring up
    // the hint. Nothing is deducted here.
    if (CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond) < atyRwdCfg->Param1) {
        HintsUI::Instance().ShowByMsgId("LackDiamond");
        return;
    }
    OpenServMgr::Instance().GetAtyRewardReq(atyRwdCfg->ID);
}

SevenDayAtyPointWidget::SevenDayAtyPointWidget(Handle<Node> node) : UIView(std::move(node)) {
    // The reward widget is made on the chest's own node, so its button is the one that claims the
    // chest.
    rewardWidget = MakeRef<RewardItemWidget>(parentGO);
    selectedSprite = BindNode("SelectedSprite");
    darkSprite = BindNode("DarkSprite");
    maskSprite = BindNode("MaskSprite");
    foreGround = BindNode("ForeGround");
    reachNumberLabel = Bind<Label>("ReachNumberLabel");
    UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
        rewardWidget->GetButton(), {this, &SevenDayAtyPointWidget::OnClick},
        MSG_OPENSERV_GET_POINT_REWARD_RES);
}

// The row must not be null, as it is read at once, unlike in the row cells. For a chest needing 50
// points, 49 shows only the mask; 50 shows the foreground, with the selected sprite before the
// claim and the dark one after it.
void SevenDayAtyPointWidget::Refresh(const Ref<OpenServPointRewardConfig>& row) {
    openServPointRewardConfig = row;
    const OpenServMgr& mgr = OpenServMgr::Instance();
    const bool isClaimed = mgr.IsGetPointRwd(row->ID);
    const bool isReached = mgr.GetTotalPoint() >= row->NeedPoint;
    selectedSprite->SetActive(isReached && !isClaimed);
    darkSprite->SetActive(isReached && isClaimed);
    maskSprite->SetActive(!isReached);
    foreGround->SetActive(isReached);
    const RewardList rewards = row->rwdCfgMgr.GetRewardItemList();
    if (rewards.empty()) {
        rewardWidget->Clear();
    } else {
        rewardWidget->ShowRewardItem(rewards.front());
    }
    reachNumberLabel->SetText(std::to_string(row->NeedPoint));
    SetVisible(true);
}

void SevenDayAtyPointWidget::OnClick() {
    if (!openServPointRewardConfig) {
        return;
    }
    const OpenServMgr& mgr = OpenServMgr::Instance();
    const std::uint32_t id = openServPointRewardConfig->ID;
    // The same two conditions that light the chest in Refresh are tested on current figures, so a
    // click on a masked or opened chest sends nothing.
    if (mgr.GetTotalPoint() >= openServPointRewardConfig->NeedPoint && !mgr.IsGetPointRwd(id)) {
        OpenServMgr::Instance().GetPointRwdReq(id);
    }
}

}  // namespace wm
