/*
 * Decides whether two pets may breed by running checks in a fixed order and returning the first
 * reason against it. Missing data comes first, then groups that rule breeding out, then the Morvex
 * exception, and last the ordinary group and sex rules.
 */
#include "pets/acquisition/pet_hatch_tool.h"

#include "pets/tables/pet_config.h"
#include "protocol/pets/pet_info.pb.h"

namespace wm {
namespace {

bool HasGroup(const PetConfig& species, ePetEggGroupType group) {
    return species.EggGroup.Contains(group);
}

// One group in common is enough: a pet in groups A and B matches one in B and C.
bool ShareGroup(const PetConfig& first, const PetConfig& second) {
    return second.EggGroup.Any([&](ePetEggGroupType group) { return HasGroup(first, group); });
}

}  // namespace

ePetHatchError PetHatchTool::GetPetHatchError(const Ref<MSG::MsgPetInfo>& pet,
                                              const Ref<MSG::MsgPetInfo>& oppositePet) {
    using enum ePetHatchError;
    using enum ePetEggGroupType;
    if (!pet || !oppositePet) {
        return ePHTE_UnKnownError;
    }
    const Ref<PetConfig> first = PetConfigMgr::Instance().GetConfig(static_cast<int>(pet->petCfgId), false);
    const Ref<PetConfig> second =
        PetConfigMgr::Instance().GetConfig(static_cast<int>(oppositePet->petCfgId), false);
    if (!first || !second) {
        return ePHTE_UnKnownError;
    }
    // This comes before the Morvex check, so a Morvex cannot breed with an undiscovered species
    // either.
    if (HasGroup(*first, ePEGT_Undiscovered) || HasGroup(*second, ePEGT_Undiscovered)) {
        return ePHTE_UnDiscoveredEggGroup;
    }
    const bool firstMorvex = HasGroup(*first, ePEGT_Mimic);
    const bool secondMorvex = HasGroup(*second, ePEGT_Mimic);
    if (firstMorvex && secondMorvex) {
        return ePHTE_TwoMorvex;
    }
    // A Morvex breeds with any pet, whatever its group and sex.
    if (firstMorvex || secondMorvex) {
        return ePHTE_None;
    }
    if (!ShareGroup(*first, *second)) {
        return ePHTE_EggGroupNoSame;
    }
    // Any equal values are refused, whatever the sex is. A pair with a Morvex has returned before
    // this.
    if (pet->sex == oppositePet->sex) {
        return ePHTE_SexSame;
    }
    return ePHTE_None;
}

}  // namespace wm
