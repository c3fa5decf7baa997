#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "config/config_mgr_template.h"
#include "config/item_enums.h"

namespace wm {

struct ItemConfig : ConfigBase {
    void LoadByLine() override;

    bool IsBerry() const;

    /// Every source of the item, as its kind and the store, fight or mode of that kind.
    List<std::pair<eAccessType, int>> GetAccessApproach() const;

    std::uint32_t ID = 0;
    std::string Name;
    eItemType ItemType{};

    /// A pet can hold it.
    bool IsCarry = false;
    eItemUseType UseType{};
    eItemRank Rank{};
    int SalePrice = 0;

    /// Their meaning depends on the item's kind.
    float Param1 = 0;
    float Param2 = 0;
    float Param3 = 0;

    /// Where the item must be used; anywhere when the scene is 0.
    std::uint32_t SceneID = 0;
    Vec3 Position;

    List<std::uint32_t> GiftItem;
    List<std::uint32_t> GiftItemNumber;
    std::string Description;

    /// Keys of the atlas table: the icon and, when above 0, a small mark on it.
    int AtlasId = 0;
    int LittleSign = 0;
    std::string IconName;

    std::uint32_t MergeCostGold = 0;
    int CompoundItemID = 0;
    int ComposeNumber = 0;
    int ComposeCostGold = 0;
    int ExchangeMaterial = 0;
    int ExchangePersonalHonor = 0;

    /// `eAccessType` values, and for each of them its sub-sources.
    List<int> MainAccess;
    List<List<int>> SubAccess;
    eBagItemCategory BagCategory{};
};

class ItemConfigMgr : public ConfigMgrTemplate<std::uint32_t, ItemConfig> {
public:
    /// The id in digits, with the miss logged, for an item that is not in the table.
    static std::string GetItemName(std::uint32_t itemId);
};

/// The sub-sources in a text such as "101,102", up to the first that is no number.
struct SubAccessItem {
    explicit SubAccessItem(std::string_view data);

    List<int> SubAccess;
};

}  // namespace wm
