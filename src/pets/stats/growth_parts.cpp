/*
 * Works out the separate whole-number amounts that stars, training, intimacy and guild research
 * add to a stat. Each method finds its row in the current PetStatTables and turns the row's weight
 * into an amount, the first three through WeightedStat with their own pair of constants. The
 * speciesValue they receive is whatever base the caller chooses; PetMath passes one that already
 * includes individual and effort shares.
 */
#include "pets/stats/growth_parts.h"

#include "pets/stats/fight_math_value.h"
#include "pets/stats/pet_stat_tables.h"
#include "pets/stats/stat_term.h"
#include "pets/tables/consortia_sci_tech_config.h"
#include "pets/tables/pet_config.h"
#include "pets/tables/pet_intimacy_config.h"
#include "pets/tables/pet_star_config.h"
#include "pets/tables/pet_train_config.h"
#include "pets/tables/table_search.h"
#include "protocol/pets/pet_info.pb.h"

namespace wm {

namespace {

using enum eFightMathConstType;

/// The share of the level's own weight that a value has earned. It goes on past the level's end.
float IntimacyFill(const PetIntimacyConfig& level, std::uint32_t value) {
    // Also keeps the unsigned subtraction below from wrapping.
    if (value < level.MinValue) {
        return 0;
    }
    // An empty range would divide by zero.
    if (level.MaxValue == level.MinValue) {
        Log::Error("Intimacy level {0} has no range", level.IntimacyLv);
        return 0;
    }
    // With a range of 100 to 300, a value of 150 gives 50 / 200 = 0.25, and 350 gives 1.25.
    return static_cast<float>(value - level.MinValue) / static_cast<float>(level.MaxValue - level.MinValue);
}

}  // namespace

std::uint32_t PetStarTool::GetPetStarValue(ePetValueType stat, float speciesValue, std::uint32_t star,
                                           std::uint32_t subStar) {
    // Star and sub-star must both match.
    const Ref<PetStarConfig> step = FirstRowOf(PetStatTables::Current().stars, [&](const PetStarConfig& row) {
        return row.Star == star && row.SubStar == subStar;
    });
    return step ? WeightedStat(stat, speciesValue, step->TotalWeight, eFMCT_StarTransitionWeight,
                               eFMCT_HpStarIncrement)
                : 0;
}

std::uint32_t PetStarTool::GetPetStarValue(ePetValueType stat, const Ref<MSG::MsgPetInfo>& pet) {
    const Ref<PetConfig> species =
        pet ? PetStatTables::Current().pets.GetConfig(static_cast<int>(pet->petCfgId)) : nullptr;
    if (!species) {
        return 0;
    }
    // This is the bare species stat, without the shares that PetMath blends in, so the result can
    // differ from the star part inside a full stat.
    const auto speciesValue = static_cast<float>(species->GetPetValue(stat, ePetType::ePT_Normal));
    return GetPetStarValue(stat, speciesValue, pet->star, pet->subStar);
}

std::uint32_t PetTrainTool::GetTrainValue(ePetValueType stat, std::uint32_t trainRank, float speciesValue,
                                          const Ref<MSG::MsgPetTrainInfo>& trainData) {
    const Ref<PetTrainConfig> level =
        trainData ? PetStatTables::Current().training.GetConfig(trainData->level) : nullptr;
    if (!level) {
        return 0;
    }
    const std::uint32_t value = WeightedStat(stat, speciesValue, level->TotalWeight,
                                             eFMCT_TrainTransitionWeight, eFMCT_HpTrainIncrement);
    // The weighted amount is already a whole number when the rank's multiple scales it, so merging
    // the two steps could change the result.
    return StatTerm(FightMathValue::GetTrainMutiple(trainRank) * static_cast<float>(value));
}

std::uint32_t PetIntimacyTool::GetIntimacyValue(ePetValueType stat, float speciesValue,
                                                std::uint32_t intimacyLv, std::uint32_t intimacyValue) {
    const auto& levels = PetStatTables::Current().intimacy;
    const Ref<PetIntimacyConfig> level = levels.GetConfig(intimacyLv);
    if (!level) {
        return 0;
    }
    // TotalWeight is cumulative, so the level's own share starts where the previous level ended.
    // Level 1 has no predecessor and starts from 0.
    const Ref<PetIntimacyConfig> previous = intimacyLv >= 2 ? levels.GetConfig(intimacyLv - 1) : nullptr;
    const float earned = previous ? previous->TotalWeight : 0;
    // With 0.1 earned before, a TotalWeight of 0.3 and a fill of 0.25, the weight is 0.1 + 0.2 *
    // 0.25 = 0.15.
    const float weight = earned + (level->TotalWeight - earned) * IntimacyFill(*level, intimacyValue);
    return WeightedStat(stat, speciesValue, weight, eFMCT_IntimacyTransitionWeight,
                        eFMCT_HpIntimacyIncrement);
}

std::uint32_t ConsortiaSciTechTool::GetConsortiaSciTechAddValue(
    ePetValueType, const Ref<MSG::MsgPetExtraAttrSystem>& attrSystem, const Ref<PetConfig>& species,
    float speciesValue) {
    constexpr auto kResearch = static_cast<std::uint32_t>(ePetExtraAttrSystemType::ePEAST_ConsortiaSciTech);
    // Entries of other attribute systems share this message type and must not be read as research.
    if (!attrSystem || !species || attrSystem->extraAttrType != kResearch) {
        return 0;
    }
    const auto level = FirstRowOf(PetStatTables::Current().research, [&](const ConsortiaSciTechConfig& row) {
        // Only the species' first type counts, and param1 carries the research level.
        return row.AttrType == static_cast<int>(species->FirstType()) && row.SciTechLv == attrSystem->param1;
    });
    if (!level) {
        return 0;
    }
    return StatTerm(level->AddPercent * FightMathValue::GetMathValue(eFMCT_ConsortiaTransitionWeight) *
                    speciesValue);
}

}  // namespace wm
