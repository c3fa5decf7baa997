/*
 * Loads the table rows for item exchanges and lists what a conversion yields. Both row types share
 * the base columns, and the conversion row adds its diamonds.
 */
#include "items/craft/item_exchange_config.h"

#include <algorithm>

namespace wm {

WM_CONFIG_TABLE(ItemSynthesisConfigMgr);
WM_CONFIG_TABLE(ItemConvertConfigMgr);

void ItemExchangeConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, OldItemName, NewItemName, CostGold);
    Read("OldItem", OldItemId);
    // Tables write "none" as 0 or as -1.
    int newItem = 0;
    Read("NewItem", newItem);
    NewItemId = std::max(newItem, 0);
    // A malformed ratio reads as none for none.
    ConvertRatio = ParseIntPair("ConversionRatio", {}, false);
}

void ItemConvertConfig::LoadByLine() {
    ItemExchangeConfig::LoadByLine();
    Read("ConversionDiamond", ConvertDiamond);
}

// Makes new records on each call. With a ratio of 10 to 1 and 5 diamonds, the list holds one new
// item, then 5 diamonds; with neither result it is empty.
List<Ref<RewardItem>> ItemConvertConfig::GetConvertRewardItem() const {
    List<Ref<RewardItem>> results;
    if (NewItemId > 0) {
        results.push_back(MakeRef<RewardItem>(eRewardItemType::eRTT_Item, NewItemId, ConvertRatio.second));
    }
    if (ConvertDiamond > 0) {
        results.push_back(MakeRef<RewardItem>(eRewardItemType::eRTT_Diamond, 0, ConvertDiamond));
    }
    return results;
}

}  // namespace wm
