/*
 * Keeps the registered bonus providers and writes their results into a pet record. FillPetExtraVal
 * asks the attribute-system providers for one entry each, then sums the ratio and flat-value
 * providers for each stat. PetMath reads both lists from the record, so a change in providers
 * shows in a pet's stats only after the record is filled again.
 */
#include "pets/stats/pet_extra_value_mgr.h"

#include "pets/stats/stat_term.h"
#include "protocol/pets/pet_info.pb.h"

namespace wm {

void PetExtraValueMgr::RegAddValueEvent(ePetExtraEventType kind,
                                        const Ref<IPetExtraAddValueEvent>& provider) {
    auto& providers = petExraAddValueEvtDict[kind];
    // Registering the same provider twice under one kind would count its bonus twice.
    if (!providers.Contains(provider)) {
        providers.push_back(provider);
    }
}

void PetExtraValueMgr::UnRegAddValueEvent(ePetExtraEventType kind,
                                          const Ref<IPetExtraAddValueEvent>& provider) {
    petExraAddValueEvtDict[kind].Remove(provider);
}

void PetExtraValueMgr::RegAttrSystemEvent(std::uint32_t type, const Ref<IPetExtraAttrSystemEvent>& provider) {
    petExtraAttrSystemEvtDict.TryAdd(type, provider);
}

void PetExtraValueMgr::UnRegAttrSystemEvent(std::uint32_t type) {
    petExtraAttrSystemEvtDict.Remove(type);
}

void PetExtraValueMgr::FillPetExtraVal(const Ref<MSG::MsgPetInfo>& pet) const {
    if (!pet) {
        return;
    }
    // Emptied first so that repeated fills do not pile up.
    pet->petExtraVal.clear();
    pet->petExtraAttrSystem.clear();
    if (pet->isEgg) {
        return;
    }
    for (const Ref<IPetExtraAttrSystemEvent>& provider : petExtraAttrSystemEvtDict.Values()) {
        if (const auto entry = provider->GetPetExtraAttrSystemEvent(pet)) {
            pet->petExtraAttrSystem.push_back(entry);
        }
    }
    // PetMath finds an entry by StatIndex, so one is pushed for every stat, even when its sums are
    // 0.
    for (const ePetValueType stat : kPetValueTypes) {
        const auto extra = MakeRef<MSG::MsgPetExtraValInfo>();
        extra->addRatio = SumOf(ePetExtraEventType::ePEET_AddRatio, pet, stat);
        extra->addValue = StatTerm(SumOf(ePetExtraEventType::ePEET_AddValue, pet, stat));
        pet->petExtraVal.push_back(extra);
    }
}

float PetExtraValueMgr::SumOf(ePetExtraEventType kind, const Ref<MSG::MsgPetInfo>& pet,
                              ePetValueType stat) const {
    float sum = 0;
    for (const Ref<IPetExtraAddValueEvent>& provider : petExraAddValueEvtDict.Get(kind)) {
        // Ratios add up and do not compound: 0.1 and 0.05 give 0.15.
        sum += provider->GetPetExtraAddValue(pet, stat);
    }
    return sum;
}

}  // namespace wm
