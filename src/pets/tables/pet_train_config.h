#pragma once

#include <cstdint>

#include "config/config_mgr_template.h"

namespace wm {

/// A training level of a stat.
struct PetTrainConfig : ConfigBase {
    std::string_view GetFirstKeyName() const override { return "TrainLv"; }
    void LoadByLine() override;

    std::uint32_t GetNeedExp(std::uint32_t trainRank) const;
    bool IsOfStage(std::uint32_t degree, std::uint32_t subDegree) const {
        return Degree == degree && SubDegree == subDegree;
    }

    std::uint32_t TrainLv = 0;
    std::uint32_t Degree = 0;
    std::uint32_t SubDegree = 0;
    std::uint32_t NeedExpMyth = 0;
    std::uint32_t NeedExpLegend = 0;
    std::uint32_t NeedExpEpic = 0;
    std::uint32_t NeedExpOther = 0;

    /// With that of all levels before.
    float TotalWeight = 0;
};

using PetTrainConfigMgr = ConfigMgrTemplate<std::uint32_t, PetTrainConfig>;

class PetTrainConfigTool {
public:
    static Ref<PetTrainConfig> GetByLv(std::uint32_t lv);

    /// The first level of a stage.
    static Ref<PetTrainConfig> GetDegreeByCfg(std::uint32_t degree, std::uint32_t subDegree);
    static Ref<PetTrainConfig> GetNextDegree(std::uint32_t degree, std::uint32_t subDegree);

    /// All bits set for a stage without levels.
    static std::uint32_t GetMinLevel(std::uint32_t degree, std::uint32_t subDegree);

    /// The cap of a stage, and that of the next; 0 where there is no such stage.
    static std::uint32_t GetMaxLevel(std::uint32_t degree, std::uint32_t subDegree);
    static std::uint32_t GetNextMaxLevel(std::uint32_t degree, std::uint32_t subDegree);
};

}  // namespace wm
