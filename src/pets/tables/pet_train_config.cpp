/*
 * Loads the training levels and works out the stages they form. A stage is the set of rows that
 * share Degree and SubDegree, so its lowest and highest levels are found by going through the
 * table. The successor of a stage is the next subdegree or, if there is none, subdegree 0 of the
 * next degree.
 */
#include "pets/tables/pet_train_config.h"

#include "pets/tables/table_search.h"

namespace wm {

WM_CONFIG_TABLE(PetTrainConfigMgr);

void PetTrainConfig::LoadByLine() {
    WM_READ_COLUMNS(TrainLv, Degree, SubDegree, NeedExpMyth, NeedExpLegend, NeedExpEpic, NeedExpOther,
                    TotalWeight);
}

std::uint32_t PetTrainConfig::GetNeedExp(std::uint32_t trainRank) const {
    constexpr std::uint32_t kEpic = 4;
    constexpr std::uint32_t kLegend = 5;
    constexpr std::uint32_t kMyth = 6;
    switch (trainRank) {
        case kEpic:
            return NeedExpEpic;
        case kLegend:
            return NeedExpLegend;
        case kMyth:
            return NeedExpMyth;
        default:
            // Any rank outside 4 to 6 falls back to the common column.
            return NeedExpOther;
    }
}

Ref<PetTrainConfig> PetTrainConfigTool::GetByLv(std::uint32_t lv) {
    return PetTrainConfigMgr::Instance().GetConfig(lv, false);
}

Ref<PetTrainConfig> PetTrainConfigTool::GetDegreeByCfg(std::uint32_t degree, std::uint32_t subDegree) {
    return FirstRow<PetTrainConfigMgr>(
        [&](const PetTrainConfig& row) { return row.IsOfStage(degree, subDegree); });
}

Ref<PetTrainConfig> PetTrainConfigTool::GetNextDegree(std::uint32_t degree, std::uint32_t subDegree) {
    const Ref<PetTrainConfig> next = GetDegreeByCfg(degree, subDegree + 1);
    return next ? next : GetDegreeByCfg(degree + 1, 0);
}

std::uint32_t PetTrainConfigTool::GetMinLevel(std::uint32_t degree, std::uint32_t subDegree) {
    // Starting at the largest value lets any real level replace it: a stage with levels 11 to 20
    // gives 11.
    std::uint32_t lowest = std::numeric_limits<std::uint32_t>::max();
    for (const auto& [level, row] : PetTrainConfigMgr::Instance().config) {
        if (row->IsOfStage(degree, subDegree)) {
            lowest = std::min(lowest, level);
        }
    }
    return lowest;
}

std::uint32_t PetTrainConfigTool::GetMaxLevel(std::uint32_t degree, std::uint32_t subDegree) {
    // Rows of other stages count as 0, so they cannot raise the result.
    return LargestOfRows<PetTrainConfigMgr>(
        [&](const PetTrainConfig& row) { return row.IsOfStage(degree, subDegree) ? row.TrainLv : 0; });
}

std::uint32_t PetTrainConfigTool::GetNextMaxLevel(std::uint32_t degree, std::uint32_t subDegree) {
    const std::uint32_t cap = GetMaxLevel(degree, subDegree + 1);
    // A cap of 0 means that the degree has no further subdegree, so the search moves on to the
    // next degree.
    return cap != 0 ? cap : GetMaxLevel(degree + 1, 0);
}

}  // namespace wm
