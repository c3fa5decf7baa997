#include "pets/stats/fight_math_value.h"

#include "config/const_value_config.h"

namespace wm {

namespace {

/// In the order of `eFightMathConstType`.
constexpr const char* kMathKeys[] = {
    "HpInitialValue",
    "AttackInitialValue",
    "DefenseInitialValue",
    "SpecialAttackInitialValue",
    "SpecialDefenseInitialValue",
    "SpeedInitialValue",
    "HpLevelIncrement",
    "HpAdvanceIncrement",
    "HpStarIncrement",
    "HpTrainIncrement",
    "HpIntimacyIncrement",
    "HpMultiple",
    "IndividualValuesTransitioWeight",
    "EffortValuesTransitioWeight",
    "RuneTransitioTransitionWeight",
    "LevelTransitionWeight",
    "AdvancePromotionTransitionWeight",
    "StarTransitionWeight",
    "TrainTransitionWeight",
    "IntimacyTransitionWeight",
    "ConsortiaTransitionWeight",
    "LevelDamageWeight",
    "AdvancePromotionDamageWeight",
    "StarDamageWeight",
    "TrainDamageWeight",
    "IntimacyDamageWeight",
    "DamageAdjustmentWeight",
    "DamageGuarantee",
    "DamageInitialWeight",
    "ConsortiaDamageWeight",
    "IndividualValuesWeight",
    "EffortValuesWeight",
    "TeamBaseSpice",
};
static_assert(std::ssize(kMathKeys) == static_cast<int>(eFightMathConstType::eFMCT_TeamBaseSpice) + 1);

constexpr const char* kTrainKeys[] = {"TrainMultipleNormal", "TrainMultipleAdvance", "TrainMultipleRare",
                                      "TrainMultipleEpic",   "TrainMultipleLegend",  "TrainMultipleMyth"};

List<float> ReadConstants(std::span<const char* const> keys) {
    List<float> values;
    for (const char* key : keys) {
        values.push_back(ConstValueTool::GetFloatValue(key));
    }
    return values;
}

}  // namespace

float FightMathValue::GetMathValue(eFightMathConstType type) {
    static const List<float> values = ReadConstants(kMathKeys);
    const int index = static_cast<int>(type);
    return values.HasIndex(index) ? values[index] : 0;
}

float FightMathValue::GetTrainMutiple(std::uint32_t trainRank) {
    static const List<float> multiples = ReadConstants(kTrainKeys);
    return multiples.HasIndex(trainRank - 1) ? multiples[trainRank - 1] : multiples.front();
}

}  // namespace wm
