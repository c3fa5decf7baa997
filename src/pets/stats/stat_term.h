#pragma once

#include <cstdint>

#include "engine/base/checked.h"
#include "pets/pet_enums.h"
#include "pets/stats/fight_math_value.h"

namespace wm {

/// Ratios are scaled by this where they meet whole stats.
inline constexpr float kStatScale = 100;

/// One term of a stat, truncated. A negative one wraps, so that adding it subtracts.
inline std::uint32_t StatTerm(float value) {
    return static_cast<std::uint32_t>(Truncate<std::int64_t>(value));
}

/// What a growth table's weight adds to a stat. Hit points get a second term, which ignores the species.
inline std::uint32_t WeightedStat(ePetValueType stat, float speciesValue, float weight,
                                  eFightMathConstType transition, eFightMathConstType hpIncrement) {
    std::uint32_t value = StatTerm(weight * FightMathValue::GetMathValue(transition) * speciesValue);
    if (stat == ePetValueType::ePVT_Hp) {
        value += StatTerm(weight * FightMathValue::GetMathValue(hpIncrement) * kStatScale);
    }
    return value;
}

}  // namespace wm
