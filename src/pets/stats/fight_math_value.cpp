/*
 * Looks up stat constants and training multiples by position in the current PetStatTables, with 0
 * for an absent constant.
 */
#include "pets/stats/fight_math_value.h"

#include "pets/stats/pet_stat_tables.h"

namespace wm {

float FightMathValue::GetMathValue(eFightMathConstType type) {
    const List<float>& values = PetStatTables::Current().mathValues;
    const int index = static_cast<int>(type);
    return values.HasIndex(index) ? values[index] : 0;
}

float FightMathValue::GetTrainMutiple(std::uint32_t trainRank) {
    const List<float>& multiples = PetStatTables::Current().trainMultiples;
    // Ranks count from 1, so rank 3 reads index 2. The fallback needs a non-empty list.
    return multiples.HasIndex(trainRank - 1) ? multiples[trainRank - 1] : multiples.front();
}

}  // namespace wm
