#pragma once

#include <cstdint>

#include "config/config_mgr_template.h"
#include "engine/base/list.h"

namespace wm {

/// The weights of the five rarities of one egg machine, Secret first and Normal last.
struct LotteryEggCategoryConfig : ConfigBase {
    void LoadByLine() override;

    int ID = 0;
    std::uint32_t LotteryEggType = 0;
    List<std::uint32_t> Category;
    List<std::uint32_t> CategoryWeight;
};

using LotteryEggCategoryConfigMgr = ConfigMgrTemplate<int, LotteryEggCategoryConfig>;

}  // namespace wm
