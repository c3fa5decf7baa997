#pragma once

#include <cstdint>

#include "config/config_mgr_template.h"

namespace wm {

/// A level of intimacy.
struct PetIntimacyConfig : ConfigBase {
    std::string_view GetFirstKeyName() const override { return "IntimacyLv"; }
    void LoadByLine() override;

    std::uint32_t IntimacyLv = 0;
    std::uint32_t MinValue = 0;
    std::uint32_t MaxValue = 0;
    std::uint32_t ConvertCostDiamond = 0;
    std::uint32_t CostGold = 0;

    /// What a re-roll costs with no bonus locked, with one, and so on; the last serves for any more.
    List<std::uint32_t> NeedItem;
    List<std::uint32_t> ItemNumber;

    /// What it costs besides with one bonus locked, with two, and so on.
    List<std::uint32_t> LockCostItem;
    List<std::uint32_t> LockItemNumber;

    /// When the level is full.
    float TotalWeight = 0;
};

using PetIntimacyConfigMgr = ConfigMgrTemplate<std::uint32_t, PetIntimacyConfig>;

class PetIntimacyConfigMgrTool {
public:
    static std::uint32_t GetMaxLevel();
    static Ref<PetIntimacyConfig> GetByIntimacyLv(std::uint32_t intimacyLv);
};

}  // namespace wm
