/*
 * Computes a pet's stats and fight power and applies gained experience. A stored record and a
 * loose PetStatInputs share one calculation, ValueWithoutRunes; the record is unpacked into inputs
 * first. That calculation adds the level formula and the growth parts, scales by nature and
 * applies the extra bonuses, and the rune part is added last by GetAttrValue. Amounts become whole
 * numbers at many steps, so reordering or merging terms can change results. AddExp stands apart
 * and changes the record's level and experience.
 */
#include "pets/stats/pet_math.h"

#include "pets/pet_tool.h"
#include "pets/rules/pet_degree_tool.h"
#include "pets/rules/pet_owner.h"
#include "pets/stats/fight_math_value.h"
#include "pets/stats/growth_parts.h"
#include "pets/stats/pet_stat_tables.h"
#include "pets/stats/stat_term.h"
#include "pets/tables/characteristics_config.h"
#include "pets/tables/level_config.h"
#include "pets/tables/npc_pet_add_value_config.h"
#include "pets/tables/pet_config.h"
#include "protocol/pets/pet_info.pb.h"
#include "runes/rune_tool.h"

namespace wm {

namespace {

using enum eFightMathConstType;

// Effort counts in whole blocks of this size, so 7 effort is worth 1 point.
constexpr std::uint32_t kEffortPerPoint = 4;

float PowerWeight(ePetValueType stat) {
    // Read without a HasIndex test, so the table needs a weight for every stat in kPetValueTypes.
    return PetStatTables::Current().powerWeights[StatIndex(stat)];
}

Ref<PetConfig> SpeciesOf(std::uint32_t petCfgId) {
    return PetStatTables::Current().pets.GetConfig(static_cast<int>(petCfgId));
}

float InitialValue(ePetValueType stat) {
    // The order must follow StatIndex, which is used as the position in this list.
    static const List<eFightMathConstType> constants = {eFMCT_HpInitialValue,
                                                        eFMCT_AttackInitialValue,
                                                        eFMCT_DefenseInitialValue,
                                                        eFMCT_SpecialAttackInitialValue,
                                                        eFMCT_SpecialDefenseInitialValue,
                                                        eFMCT_SpeedInitialValue};
    return constants.HasIndex(StatIndex(stat)) ? FightMathValue::GetMathValue(constants[StatIndex(stat)]) : 0;
}

float BlendShare(std::uint32_t value, eFightMathConstType weightType) {
    const float weight = FightMathValue::GetMathValue(weightType);
    // A zero weight would make the share infinite or NaN and spoil every part built on it. It is
    // logged and the share is left out.
    if (weight == 0) {
        Log::Error("The stat constant {0} is 0", static_cast<int>(weightType));
        return 0;
    }
    return static_cast<float>(value) / weight;
}

/// The lists that a stat reads: a record's are read in place, not copied for each stat.
struct StatLists {
    // These are references, so the record or inputs that own the lists must outlive this struct.
    // Both callers build it inside the call that uses it.
    const List<std::uint32_t>& degreeItemIds;
    const List<Ref<MSG::MsgPetExtraValInfo>>& extraValues;
    const List<Ref<MSG::MsgPetExtraAttrSystem>>& extraSystems;
};

// Needs a species that is not null. The degree, star, training and intimacy parts all grow from
// one blended base, while research grows from a constant of its own.
std::uint32_t GrowthParts(ePetValueType stat, const Ref<PetConfig>& species, const PetStatInputs& inputs,
                          const StatLists& lists) {
    // A species stat of 100, 20 individual points at weight 10 and 80 effort points at weight 40
    // give 2 + 2 + 100 = 104.
    const float blend = BlendShare(inputs.individualVal, eFMCT_IndividualValuesWeight) +
                        BlendShare(inputs.effortVal, eFMCT_EffortValuesWeight) +
                        static_cast<float>(species->GetPetValue(stat, inputs.petType));
    const auto research = PetTool::GetPetExtraAttrSystem(
        lists.extraSystems, static_cast<std::uint32_t>(ePetExtraAttrSystemType::ePEAST_ConsortiaSciTech));
    return PetDegreeTool::GetPetDegreeValue(stat, blend, inputs.degree, lists.degreeItemIds) +
           PetStarTool::GetPetStarValue(stat, blend, inputs.star, inputs.subStar) +
           PetTrainTool::GetTrainValue(stat, species->TrainRank, blend, inputs.petTrainInfo) +
           PetIntimacyTool::GetIntimacyValue(stat, blend, inputs.intimacyLv, inputs.intimacyValue) +
           ConsortiaSciTechTool::GetConsortiaSciTechAddValue(
               stat, research, species, FightMathValue::GetMathValue(eFMCT_TeamBaseSpice));
}

// The flat value goes in before the ratio, so the ratio raises it too: 1000 with 50 flat and a
// ratio of 0.5 gives 1050 * 1.5 = 1575. A ratio of zero or less is ignored.
std::uint32_t WithExtraValue(std::uint32_t value, const MSG::MsgPetExtraValInfo& extra) {
    value += extra.addValue;
    return extra.addRatio > 0 ? StatTerm((extra.addRatio + 1) * static_cast<float>(value)) : value;
}

std::uint32_t RunePart(ePetValueType stat, std::uint32_t speciesValue,
                       const List<Ref<MSG::MsgRuneDataInfo>>& runes) {
    // The cast relies on eRuneTypeDef and ePetValueType giving each stat the same number.
    return RuneTool::AddPetAttrValue(static_cast<eRuneTypeDef>(stat), speciesValue, runes);
}

std::uint32_t ValueWithoutRunes(ePetValueType stat, const PetStatInputs& inputs, const StatLists& lists) {
    const Ref<PetConfig> species = SpeciesOf(inputs.petCfgId);
    if (!species) {
        return 0;
    }
    std::uint32_t value =
        PetMath::getFightValueFuncValue(stat, species->GetPetValue(stat, inputs.petType), inputs.level,
                                        inputs.individualVal, inputs.effortVal);
    value += GrowthParts(stat, species, inputs, lists);
    // Nature does not touch Hp, so an unknown nature leaves Hp intact and turns the other stats
    // into 0.
    if (stat != ePetValueType::ePVT_Hp) {
        const auto nature = PetStatTables::Current().natures.GetConfig(inputs.charactersticType);
        if (!nature) {
            return 0;
        }
        // Nature scales the sum before the extra bonuses arrive. A sum of 200 with factor 1.5 and
        // 50 flat ends at 350, not 375.
        value = Truncate<std::uint32_t>(nature->FactorOf(stat) * static_cast<float>(value));
    }
    const int index = StatIndex(stat);
    // The extra list may be empty, as it is for an egg, and the value then passes through
    // unchanged.
    return lists.extraValues.HasIndex(index) ? WithExtraValue(value, *lists.extraValues[index]) : value;
}

// These four lists run parallel, one entry per stat, and are all read at the same index. The extra
// values are not tested here because they are optional.
bool HasStat(const MSG::MsgPetInfo& pet, int index) {
    return pet.individualValue.HasIndex(index) && pet.effortValue.HasIndex(index) &&
           pet.petTrainInfo.HasIndex(index) && pet.intimacyAttrValue.HasIndex(index);
}

}  // namespace

std::uint32_t PetMath::GetPetFightPower(const Ref<MSG::MsgPetInfo>& pet, const NpcPetAddValueConfig* bonus) {
    if (!pet) {
        return 0;
    }
    std::uint32_t power = 0;
    for (const ePetValueType stat : kPetValueTypes) {
        // The bonus joins the stat before weighting: 300 plus 20 at weight 0.5 gives 160 power.
        const std::uint32_t value = GetAttrValue(stat, pet) + (bonus ? bonus->IncreaseOf(stat) : 0);
        power += StatTerm(PowerWeight(stat) * static_cast<float>(value));
    }
    return power;
}

std::uint32_t PetMath::GetFightPowerPyPetList(const List<Ref<MSG::MsgPetInfo>>& pets) {
    std::uint32_t power = 0;
    for (const Ref<MSG::MsgPetInfo>& pet : pets) {
        // A null entry adds nothing.
        power += GetPetFightPower(pet);
    }
    return power;
}

// The pet must not be null, here and in the two methods it adds up; GetPetFightPower tests this
// before calling.
std::uint32_t PetMath::GetAttrValue(ePetValueType stat, const Ref<MSG::MsgPetInfo>& pet) {
    return GetPetAttrValueNoRuneAdd(stat, pet) + GetPetAttrRuneAddValue(stat, pet);
}

std::uint32_t PetMath::GetPetAttrValueNoRuneAdd(ePetValueType stat, const Ref<MSG::MsgPetInfo>& pet) {
    const int index = StatIndex(stat);
    if (!HasStat(*pet, index)) {
        // An egg may lack these lists, so only a hatched pet's gap is logged.
        if (!pet->isEgg) {
            Log::Error("The record of pet {0} lacks stat {1}", pet->petObjId, static_cast<int>(stat));
        }
        return 0;
    }
    PetStatInputs inputs;
    inputs.petType = PetTool::GetPetTypeByMsgPetInfo(pet);
    inputs.petCfgId = pet->petCfgId;
    inputs.level = pet->level;
    inputs.degree = pet->degree;
    inputs.star = pet->star;
    inputs.subStar = pet->subStar;
    inputs.individualVal = pet->individualValue[index];
    inputs.effortVal = pet->effortValue[index];
    inputs.charactersticType = pet->charactersticType;
    inputs.petTrainInfo = pet->petTrainInfo[index];
    inputs.intimacyLv = pet->intimacyLv;
    inputs.intimacyValue = pet->intimacyAttrValue[index];
    // The lists are passed straight from the record. The list members of inputs stay empty here
    // and are not read.
    return ValueWithoutRunes(stat, inputs, {pet->degreeItemId, pet->petExtraVal, pet->petExtraAttrSystem});
}

std::uint32_t PetMath::GetPetAttrRuneAddValue(ePetValueType stat, const Ref<MSG::MsgPetInfo>& pet) {
    const Ref<PetConfig> species = SpeciesOf(pet->petCfgId);
    if (!species) {
        return 0;
    }
    // Runes work on the bare species stat of the pet's form, not on the grown value, so level and
    // training do not raise their part.
    return RunePart(stat, species->GetPetValue(stat, PetTool::GetPetTypeByMsgPetInfo(pet)), pet->runeData);
}

std::uint32_t PetMath::GetAttrValue(ePetValueType stat, const PetStatInputs& inputs) {
    const Ref<PetConfig> species = SpeciesOf(inputs.petCfgId);
    if (!species) {
        return 0;
    }
    return GetPetAttrValueNoRuneAdd(stat, inputs) +
           RunePart(stat, species->GetPetValue(stat, ePetType::ePT_Normal), inputs.runeDataList);
}

std::uint32_t PetMath::GetPetAttrValueNoRuneAdd(ePetValueType stat, const PetStatInputs& inputs) {
    return ValueWithoutRunes(stat, inputs,
                             {inputs.degreeItemIdList, inputs.petExtraVal, inputs.petExtraAttrSystem});
}

std::uint32_t PetMath::getFightValueFuncValue(ePetValueType stat, std::uint32_t speciesValue,
                                              std::uint32_t level, std::uint32_t individualValue,
                                              std::uint32_t effortValue) {
    // Weight times value times level, divided by kStatScale. If the scale were 100, weight 2,
    // value 80 and level 50 would give 80.
    const auto grown = [&](eFightMathConstType weight, std::uint32_t value) {
        return StatTerm(FightMathValue::GetMathValue(weight) * static_cast<float>(value) *
                        static_cast<float>(level) / kStatScale);
    };
    // Each term passes through StatTerm by itself before the sum. At level 0 the grown terms have
    // nothing to add, which leaves the initial value.
    std::uint32_t part = grown(eFMCT_LevelTransitionWeight, speciesValue) + StatTerm(InitialValue(stat));
    // Hp alone gains a further amount per level that does not depend on the species.
    if (stat == ePetValueType::ePVT_Hp) {
        part += StatTerm(FightMathValue::GetMathValue(eFMCT_HpLevelIncrement) * static_cast<float>(level));
    }
    // The effort division is on integers and drops the remainder before the weight applies.
    return part + grown(eFMCT_IndividualValuesTransitioWeight, individualValue) +
           grown(eFMCT_EffortValuesTransitioWeight, effortValue / kEffortPerPoint);
}

Ref<MSG::MsgPetInfo> PetMath::AddExp(const Ref<MSG::MsgPetInfo>& copiedInfo, int addExp) {
    // Without a known cap the cap becomes 0, which every level reaches, so the record comes back
    // unchanged.
    return AddExp(copiedInfo, addExp, PetOwner::PetLevelCap().value_or(0));
}

// Changes the record it is given and returns the same reference, so a caller that needs the old
// values must pass a copy. The record must not be null.
Ref<MSG::MsgPetInfo> PetMath::AddExp(const Ref<MSG::MsgPetInfo>& copiedInfo, int addExp,
                                     std::uint32_t levelCap) {
    MSG::MsgPetInfo& pet = *copiedInfo;
    // At or above the cap nothing changes, the stored experience included.
    if (pet.level >= levelCap) {
        return copiedInfo;
    }
    const Ref<PetConfig> species = PetConfigMgr::Instance().GetConfig(pet.petCfgId);
    const Ref<LevelConfig> curve =
        species ? LevelConfigMgr::Instance().GetConfig(species->LevelingRate) : nullptr;
    if (!curve) {
        return copiedInfo;
    }
    // 64 bits keep the sum from wrapping. A negative addExp can take the experience down to 0 but
    // never lowers the level.
    std::int64_t total = std::max<std::int64_t>(std::int64_t{pet.exp} + addExp, 0);
    // Exp[level] is the cost of leaving that level. With costs of 100 at level 5 and 150 at level
    // 6, a level 5 pet holding 80 that gains 200 has 280, pays both and reaches level 7 with 30
    // left.
    for (; pet.level < levelCap; ++pet.level) {
        // Where the curve ends, the pet stays at its level and keeps the rest as experience.
        if (!curve->Exp.HasIndex(pet.level)) {
            Log::Error("Experience curve {0} ends before level {1}", curve->MonsterType, pet.level);
            break;
        }
        if (total < curve->Exp[pet.level]) {
            break;
        }
        total -= curve->Exp[pet.level];
    }
    // Experience left over at the cap is dropped.
    pet.exp = pet.level == levelCap ? 0 : static_cast<std::uint32_t>(total);
    return copiedInfo;
}

}  // namespace wm
