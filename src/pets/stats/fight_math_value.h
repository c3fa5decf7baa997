#pragma once

#include <cstdint>

namespace wm {

enum class eFightMathConstType : int {
    eFMCT_HpInitialValue,
    eFMCT_AttackInitialValue,
    eFMCT_DefenseInitialValue,
    eFMCT_SpecialAttackInitialValue,
    eFMCT_SpecialDefenseInitialValue,
    eFMCT_SpeedInitialValue,
    eFMCT_HpLevelIncrement,
    eFMCT_HpAdvanceIncrement,
    eFMCT_HpStarIncrement,
    eFMCT_HpTrainIncrement,
    eFMCT_HpIntimacyIncrement,
    eFMCT_HpMultiple,
    eFMCT_IndividualValuesTransitioWeight,
    eFMCT_EffortValuesTransitioWeight,
    eFMCT_RuneTransitioTransitionWeight,
    eFMCT_LevelTransitionWeight,
    eFMCT_AdvancePromotionTransitionWeight,
    eFMCT_StarTransitionWeight,
    eFMCT_TrainTransitionWeight,
    eFMCT_IntimacyTransitionWeight,
    eFMCT_ConsortiaTransitionWeight,
    eFMCT_LevelDamageWeight,
    eFMCT_AdvancePromotionDamageWeight,
    eFMCT_StarDamageWeight,
    eFMCT_TrainDamageWeight,
    eFMCT_IntimacyDamageWeight,
    eFMCT_DamageAdjustmentWeight,
    eFMCT_DamageGuarantee,
    eFMCT_DamageInitialWeight,
    eFMCT_ConsortiaDamageWeight,
    eFMCT_IndividualValuesWeight,
    eFMCT_EffortValuesWeight,
    eFMCT_TeamBaseSpice,
};

/// The tuning constants of the stat formulas. They are read from their table once, on first use.
class FightMathValue {
public:
    static float GetMathValue(eFightMathConstType type);

    /// That of rank 1 for an unknown rank.
    static float GetTrainMutiple(std::uint32_t trainRank);
};

}  // namespace wm
