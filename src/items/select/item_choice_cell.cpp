/*
 * Shows one item as a cell that can be tapped and ticked, and builds the item lists that the
 * selection windows fill such cells from. Init binds the nodes once, and Refresh and Clear then
 * reuse the cell for one item after another. A tap only reports the cell to its owner, which
 * decides what gets ticked.
 */
#include "items/select/item_choice_cell.h"

#include "config/item_config.h"
#include "engine/base/log.h"
#include "items/item_mgr.h"
#include "items/rewards/reward_item_widget.h"

namespace wm {

void ItemChoiceCell::Init(Handle<Node> node) {
    IGridItemValue::Init(std::move(node));
    checkSprite = BindNode("CheckSprite");
    rwdItemWidget = MakeRef<RewardItemWidget>(BindNode(IconPath()));
    // The handler reads itemCfg at the moment of the tap, so a cleared cell ignores it.
    rwdItemWidget->SetBtnClick({this, [this] {
                                    if (itemCfg) {
                                        onSelectItemAction(*this);
                                    }
                                }});
}

void ItemChoiceCell::Clear() {
    itemCfg = nullptr;
    rwdItemWidget->Clear();
    SetCheck(false);
}

void ItemChoiceCell::Refresh(Ref<ItemConfig> item, std::uint32_t number, OnSelect onSelect) {
    constexpr std::uint32_t kBase = 200'000'000;
    constexpr std::uint32_t kRankStep = 10'000'000;
    itemCfg = std::move(item);
    onSelectItemAction = std::move(onSelect);
    rwdItemWidget->ShowRewardItem(MakeRef<RewardItem>(eRewardItemType::eRTT_Item, itemCfg->ID, number));
    rwdItemWidget->SetEnableClicked(true);
    SetCheck(false);
    // Rank 4 with id 1203 gives 160001203 and rank 3 gives 170001203, so the higher rank sorts
    // first. Ids must stay below kRankStep or they run into the next rank's range.
    SetName(std::to_string(kBase + itemCfg->ID - static_cast<std::uint32_t>(itemCfg->Rank) * kRankStep));
    SetVisible(true);
}

List<Ref<ItemConfig>> HeldItems(const Callback<bool(Ref<ItemConfig>)>& filter) {
    List<Ref<ItemConfig>> items;
    for (const std::uint32_t itemId : ItemMgr::Instance().GetAllItemInfo().Keys()) {
        const Ref<ItemConfig> item = ItemConfigMgr::Instance().GetConfig(itemId);
        if (item && (!filter || filter(item))) {
            items.push_back(item);
        }
    }
    return items;
}

List<std::pair<Ref<ItemConfig>, std::uint32_t>> GiftBagContents(const ItemConfig& giftBag) {
    List<std::pair<Ref<ItemConfig>, std::uint32_t>> contents;
    for (int index = 0; index < giftBag.GiftItem.Count(); ++index) {
        const Ref<ItemConfig> item = ItemConfigMgr::Instance().GetConfig(giftBag.GiftItem[index], false);
        // The two arrays are matched by index: three ids with two numbers give two contents. A
        // skipped entry moves the later ones up, so positions in the result can differ from those
        // in the table.
        if (item && giftBag.GiftItemNumber.HasIndex(index)) {
            contents.emplace_back(item, giftBag.GiftItemNumber[index]);
        } else {
            Log::Error("could not find gift item in gift item config {0}", giftBag.ID);
        }
    }
    return contents;
}

}  // namespace wm
