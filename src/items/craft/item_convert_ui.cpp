/*
 * Lets the player turn one item into another item or into diamonds, choosing among the results
 * that a table row offers. ItemConvertUI keeps the row and one list of reward records, and hands
 * the same records to both containers. A click in the right list comes back to OnSelect, which
 * redraws both sides. The left side works out count, amount and cost and sends the request; the
 * reply returns through ItemMgr's action and refreshes the left side. Selection goes by the
 * records in rewardItems, so that list must stay the same while the window shows a row.
 */
#include "items/craft/item_convert_ui.h"

#include <algorithm>

#include "config/item_config.h"
#include "engine/base/log.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "items/craft/item_exchange_config.h"
#include "items/currency/currency_mgr.h"
#include "items/item_mgr.h"
#include "items/rewards/tips/item_press_ui.h"
#include "ui/boxes/hints_ui.h"

namespace wm {

// The click handler is bound once, but reads the reward and OnSelectAction when the click happens.
// A cell that is refreshed with another reward therefore needs no new binding.
void ItemSynthesisSelectItemWidget::Init(Handle<Node> node) {
    ListCell::Init(std::move(node));
    itemWidget = MakeRef<RewardItemWidget>(BindNode("RwdItemWidget"));
    itemWidget->SetBtnClickApproach();
    itemName = Bind<Label>("ItemName");
    itemDesc = Bind<Label>("ItemDesc");
    selectBody = BindNode("SelectBody");
    OnClick("", [this] { OnSelectAction(itemWidget->GetRewardItem()); });
}

void ItemSynthesisSelectItemWidget::Refresh(Ref<RewardItem> reward, int index, bool selected,
                                            Action<Ref<RewardItem>> onSelect) {
    this->index = index;
    OnSelectAction = std::move(onSelect);
    itemWidget->ShowRewardItem(reward);
    itemName->SetText(ItemPressUI::GetRewardName(reward));
    itemDesc->SetText(ItemPressUI::GetRewardDesc(reward));
    selectBody->SetActive(selected);
    SetOrder(index);
}

// Wraps the row's new item in a reward of one piece and leaves the rest to the other overload.
void ItemSynthesisSelectItemWidget::Refresh(const ItemSynthesisConfig& row, int index, bool selected,
                                            Action<Ref<RewardItem>> onSelect) {
    Refresh(MakeRef<RewardItem>(eRewardItemType::eRTT_Item, row.NewItemId, 1), index, selected,
            std::move(onSelect));
}

// Changes in the exchange pane call Refresh() and its button calls OnConvert(). Both read
// convertConfig and selectedReward, so the overload of Refresh that takes a row has to run first.
ItemConvertLeftContainer::ItemConvertLeftContainer(Handle<Node> node)
    : UIView(std::move(node)),
      exchange(
          parentGO, [this] { Refresh(); }, [this] { OnConvert(); }),
      leftItemName(Bind<Label>("TopContainer/ItemNameLabel")),
      costLabel(Bind<Label>("DownContainer/ExpendLabel")),
      costCoin(BindNode("DownContainer/CurrencyType")) {}

void ItemConvertLeftContainer::Refresh(Ref<ItemConvertConfig> row, Ref<RewardItem> result) {
    convertConfig = std::move(row);
    selectedReward = std::move(result);
    Refresh();
}

// Recount comes first, because the amount and the cost below are both taken from exchange.Count().
// For diamonds the amount is count times yield: 3 conversions at 5 diamonds each give 15.
void ItemConvertLeftContainer::Refresh() {
    exchange.Recount(*convertConfig);
    // The record is the one the list of results shows too.
    if (selectedReward->rwdType == eRewardItemType::eRTT_Diamond) {
        selectedReward->number = exchange.Count() * static_cast<std::uint32_t>(convertConfig->ConvertDiamond);
    } else {
        // A negative yield is raised to 0 before the cast, which would otherwise turn -1 into
        // 4294967295.
        selectedReward->number =
            exchange.ShownNumber(static_cast<std::uint32_t>(std::max(convertConfig->ConvertRatio.second, 0)));
    }
    exchange.ShowItems(*convertConfig, selectedReward);
    leftItemName->SetText(ItemPressUI::GetRewardName(selectedReward));
    // A conversion without a gold price hides both the coin and the label, so the text set below
    // is then not seen.
    costCoin->SetActive(convertConfig->CostGold > 0);
    costLabel->GetNode()->SetActive(convertConfig->CostGold > 0);
    costLabel->SetText(MsgCfgTool::GetMsgCfgFormat("ItemConvertLeftContainer_3", Cost()));
}

// Multiplies in 64 bits, since a 32-bit product could wrap: 999 conversions at 5000000 gold cost
// 4995000000, above the 32-bit limit of 4294967295. A negative price counts as 0.
std::uint64_t ItemConvertLeftContainer::Cost() const {
    return std::uint64_t{exchange.Count()} * std::max(convertConfig->CostGold, 0);
}

// The first condition that fails decides the hint: no count, then too little gold, then a diamond
// result whose row yields none. Nothing changes here on success; the display follows when the
// reply reaches ItemConvertUI::OnConvertItemAction.
void ItemConvertLeftContainer::OnConvert() {
    if (exchange.Count() < 1) {
        HintsUI::Instance().ShowByMsgId("FragmentSwitchUI_0");
    } else if (CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Gold) < Cost()) {
        HintsUI::Instance().ShowByMsgId("ItemConvertLeftContainer_1");
    } else if (const bool isGetDiamond = selectedReward->rwdType == eRewardItemType::eRTT_Diamond;
               isGetDiamond && convertConfig->ConvertDiamond <= 0) {
        HintsUI::Instance().ShowByMsgId("ItemConvertLeftContainer_2");
    } else {
        ItemMgr::Instance().ConvertItemReq(convertConfig->ID, exchange.Count(), isGetDiamond);
    }
}

ItemConvertRightContainer::ItemConvertRightContainer(Handle<Node> node)
    : UIView(std::move(node)),
      itemList(Bind<Grid>("ScrollView/Grid"), BindNode("ScrollView/Grid/ItemWidget")) {}

// Cells are keyed by position and reused. The positions filled this time are collected so that
// leftovers of a longer list can go: after two results, a list of one keeps only key 0.
void ItemConvertRightContainer::Refresh(const List<Ref<RewardItem>>& results, const Ref<RewardItem>& selected,
                                        const Action<Ref<RewardItem>>& onSelect) {
    List<int> shown;
    for (int index = 0; index < results.Count(); ++index) {
        itemList.GetOrAdd(index)->Refresh(results[index], index, results[index] == selected, onSelect);
        shown.push_back(index);
    }
    itemList.DeleteNoInList(shown);
    itemList.RePositionNow();
}

WM_WINDOW(ItemConvertUI);

// The item must not be null. Further rows for the same item are not offered here.
void ItemConvertUI::Show(const Ref<ItemConfig>& item) {
    const auto rows = ItemConvertConfigMgr::GetByOldItemId(item->ID);
    if (rows.empty()) {
        Log::Error(MsgCfgTool::GetMsgByMsgId("ItemConvertUI_0"));
        return;
    }
    Show(rows.front());
}

// The results are built once and kept, because each call of GetConvertRewardItem makes new
// records, while OnSelect looks for the chosen record in rewardItems. Loading is checked before
// OnSelect, which needs both containers, and the window becomes visible only once it is filled.
void ItemConvertUI::Show(Ref<ItemConvertConfig> row) {
    const List<Ref<RewardItem>> results = row->GetConvertRewardItem();
    if (results.empty()) {
        Log::Error(MsgCfgTool::GetMsgByMsgId("ItemConvertUI_1"));
    } else if (CheckLoadResource()) {
        curItemConvertConfig = std::move(row);
        rewardItems = results;
        OnSelect(rewardItems.front());
        SetVisible(true);
    }
}

void ItemConvertUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    leftContainer = MakeRef<ItemConvertLeftContainer>(BindNode("LeftContainer"));
    rightContainer = MakeRef<ItemConvertRightContainer>(BindNode("RightContainer"));
    CloseOnClick("BgContainer/BackBgSperite/CloseButton");
}

void ItemConvertUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    ItemMgr::Instance().OnConvertItemAction.Add(this, &ItemConvertUI::OnConvertItemAction);
}

// Undoes the subscription of OnPreOpen, so replies are handled only between opening and closing.
void ItemConvertUI::OnPreClose() {
    TBaseUI::OnPreClose();
    ItemMgr::Instance().OnConvertItemAction.RemoveAll(this);
}

// The left side goes first: it writes the amount into the shared record, which the right list then
// draws. A result outside the current list is ignored.
void ItemConvertUI::OnSelect(Ref<RewardItem> result) {
    if (rewardItems.Contains(result)) {
        leftContainer->Refresh(curItemConvertConfig, result);
        rightContainer->Refresh(rewardItems, result, {this, &ItemConvertUI::OnSelect});
    }
}

// Refreshes the left side before looking up the row, so the counts are renewed even when the id is
// unknown. The window closes once none of the old item is left, as there is nothing more to
// convert.
void ItemConvertUI::OnConvertItemAction(std::uint32_t cfgId, std::uint32_t) {
    leftContainer->Refresh();
    const Ref<ItemConvertConfig> row = ItemConvertConfigMgr::Instance().GetConfig(cfgId);
    if (!row) {
        return;
    }
    HintsUI::Instance().ShowByMsgId("ItemConvertUI_2");
    if (!ItemMgr::Instance().IsContain(row->OldItemId)) {
        SetVisible(false);
    }
}

}  // namespace wm
