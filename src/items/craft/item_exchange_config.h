#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "config/config_base.h"
#include "config/config_mgr_template.h"
#include "items/reward_item.h"

namespace wm {

/// So many of one item for so many of another.
struct ItemExchangeConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;
    std::uint32_t OldItemId = 0;
    std::string OldItemName;

    /// 0 for none.
    std::uint32_t NewItemId = 0;
    std::string NewItemName;

    /// The old count and the new count.
    std::pair<int, int> ConvertRatio;

    /// Not read from the table.
    int ItemValue = 0;
    int CostGold = 0;
};

/// Switches other pieces into those that a merge lacks. Gold plays no part.
struct ItemSynthesisConfig : ItemExchangeConfig {};

/// Converts an item into another or into diamonds, for gold.
struct ItemConvertConfig : ItemExchangeConfig {
    void LoadByLine() override;

    /// The results of one conversion to choose from: the item, then the diamonds.
    List<Ref<RewardItem>> GetConvertRewardItem() const;

    int ConvertDiamond = 0;
};

template <class Row>
class ItemExchangeConfigMgr : public ConfigMgrTemplate<std::uint32_t, Row> {
public:
    static List<Ref<Row>> GetByOldItemId(std::uint32_t itemId) { return RowsWith(&Row::OldItemId, itemId); }
    static List<Ref<Row>> GetByNewItemId(std::uint32_t itemId) { return RowsWith(&Row::NewItemId, itemId); }

private:
    static List<Ref<Row>> RowsWith(std::uint32_t ItemExchangeConfig::* field, std::uint32_t itemId) {
        return ItemExchangeConfigMgr::Instance().config.Values().FindAll(
            [&](const Ref<Row>& row) { return (*row).*field == itemId; });
    }
};

using ItemSynthesisConfigMgr = ItemExchangeConfigMgr<ItemSynthesisConfig>;
using ItemConvertConfigMgr = ItemExchangeConfigMgr<ItemConvertConfig>;

}  // namespace wm
