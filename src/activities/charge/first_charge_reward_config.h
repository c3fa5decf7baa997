#pragma once

#include <cstdint>

#include "config/config_base.h"
#include "config/config_mgr_template.h"

namespace wm {

/// A reward set that the server grants once, for a charge total.
class FirstChargeRewardConfig : public ConfigBase {
public:
    std::string_view GetFirstKeyName() const override { return "ID"; }
    void LoadByLine() override;

    std::uint32_t ID = 0;

    /// 1 to 4, the tab of the first-charge window.
    std::uint32_t Tab = 0;
    float TotalChargeNumber = 0;

    /// 0 for none.
    std::uint32_t PetItem = 0;

    /// Paired with the counts by position.
    List<std::uint32_t> ItemId;
    List<std::uint32_t> ItemNumber;
};

class FirstChargeRewardConfigMgr : public Singleton<FirstChargeRewardConfigMgr>,
                                   public ConfigTable<std::uint32_t, FirstChargeRewardConfig> {
public:
    Ref<FirstChargeRewardConfig> GetConfigByTab(std::uint32_t tab) const;

    /// The highest charge total of the table.
    float MaxTotalChargeNumber() const { return maxTotalChargeNumber; }

protected:
    void OnLoaded() override;

private:
    float maxTotalChargeNumber = 0;
};

}  // namespace wm
