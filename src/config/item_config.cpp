/*
 * Fills item records from table rows and derives the berry test and the list of sources from them.
 * Loading clears the table's mark for "no source", so `GetAccessApproach` only has to pair
 * `MainAccess` with `SubAccess` by position.
 */
#include "config/item_config.h"

namespace wm {
namespace {

constexpr std::uint32_t kFirstBerryId = 500000;
constexpr std::uint32_t kLastBerryId = 599999;

}  // namespace

WM_CONFIG_TABLE(ItemConfigMgr);

void ItemConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, ItemType, UseType, Rank, SalePrice, Param1, Param2, Param3, SceneID, Position,
                    GiftItem, GiftItemNumber, AtlasId, LittleSign, MergeCostGold, CompoundItemID,
                    ComposeNumber, ComposeCostGold, ExchangeMaterial, ExchangePersonalHonor, MainAccess,
                    SubAccess, BagCategory);
    WM_READ_LANG_COLUMNS(Name, Description, IconName);
    IsCarry = GetUInt("IsCarry") != 0;
    // A lone 0 stands for no source. Both lists are emptied together, or `GetAccessApproach` could
    // return pairs of kind 0.
    if (MainAccess.Count() == 1 && MainAccess[0] == 0) {
        MainAccess.clear();
        SubAccess.clear();
    }
}

bool ItemConfig::IsBerry() const {
    // Both ends count: 500000 and 599999 are berries, 600000 is not.
    return ID >= kFirstBerryId && ID <= kLastBerryId;
}

List<std::pair<eAccessType, int>> ItemConfig::GetAccessApproach() const {
    List<std::pair<eAccessType, int>> sources;
    // Stops at the end of the shorter list. `MainAccess` {2, 6} with `SubAccess` {{101, 102}, {7}}
    // gives (2, 101), (2, 102) and (6, 7); a kind whose inner list is empty adds nothing.
    for (int index = 0; MainAccess.HasIndex(index) && SubAccess.HasIndex(index); ++index) {
        for (const int subSource : SubAccess[index]) {
            sources.emplace_back(static_cast<eAccessType>(MainAccess[index]), subSource);
        }
    }
    return sources;
}

std::string ItemConfigMgr::GetItemName(std::uint32_t itemId) {
    const Ref<ItemConfig> item = Instance().GetConfig(itemId);
    return item ? item->Name : std::to_string(itemId);
}

SubAccessItem::SubAccessItem(std::string_view data) {
    for (const std::string& part : Split(data, ',')) {
        const auto number = TryParse<int>(part);
        if (!number) {
            Log::Error("_data is {0}", data);
            return;
        }
        SubAccess.push_back(*number);
    }
}

}  // namespace wm
