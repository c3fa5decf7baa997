#pragma once

#include <cstdint>
#include <string>

#include "config/config_mgr_template.h"

namespace wm {

/// An arena grade: the ranks that reach it and its weekly reward.
struct ArenaGradeConfig : ConfigBase {
    void LoadByLine() override;

    /// The last row of the table, which takes every rank beyond the others.
    static inline std::uint32_t MaxID = 0;

    std::uint32_t ID = 0;
    std::uint32_t Grade = 0;
    std::uint32_t TitleType = 0;
    std::uint32_t Pet = 0;
    std::uint32_t Diamond = 0;
    std::uint32_t Gold = 0;
    std::uint32_t StoreCredit = 0;
    std::uint32_t ArenaPoints = 0;
    /// Reached by a rank not above it, unless an earlier row is; 0 shows no condition.
    std::uint32_t RankCondition = 0;
    std::uint32_t GloryPoints = 0;
    std::uint32_t RuneNumber = 0;
    std::string RuneGiftBagIcon;
    std::string RuneGiftBagDesc;
};

using ArenaGradeConfigMgr = ConfigMgrTemplate<std::uint32_t, ArenaGradeConfig>;

}  // namespace wm
