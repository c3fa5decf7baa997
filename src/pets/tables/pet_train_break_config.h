/*
 * Break rows are keyed by ID, while a stage is known by two numbers, so the tool searches for that
 * pair.
 */
#pragma once

#include <cstdint>

#include "config/config_mgr_template.h"

namespace wm {

/// What breaking out of a training stage takes.
struct PetTrainBreakConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;
    // Names the stage together with SubDegree, as in PetTrainConfig.
    std::uint32_t Degree = 0;
    std::uint32_t SubDegree = 0;
    std::uint32_t CostGold = 0;
    std::uint32_t StarLimit = 0;
};

using PetTrainBreakConfigMgr = ConfigMgrTemplate<std::uint32_t, PetTrainBreakConfig>;

class PetTrainBreakConfigTool {
public:
    static Ref<PetTrainBreakConfig> GetByDegree(std::uint32_t degree, std::uint32_t subDegree);
};

}  // namespace wm
