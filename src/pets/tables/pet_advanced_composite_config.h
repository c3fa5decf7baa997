/*
 * Recipe rows are keyed by their own ID, so the tool searches by the produced item instead.
 */
#pragma once

#include <cstdint>

#include "config/config_mgr_template.h"

namespace wm {

/// The recipe of a degree item.
struct PetAdvancedCompositeConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;
    std::uint32_t CompositeItem = 0;
    std::uint32_t CostGold = 0;
    // Shares its index with NeedItemNumber, the amount of each item.
    List<std::uint32_t> NeedItem;
    List<std::uint32_t> NeedItemNumber;
};

using PetAdvancedCompositeConfigMgr = ConfigMgrTemplate<std::uint32_t, PetAdvancedCompositeConfig>;

class PetAdvancedCompositeConfigTool {
public:
    static Ref<PetAdvancedCompositeConfig> GetConfigByComposeCfg(std::uint32_t itemId);
};

}  // namespace wm
