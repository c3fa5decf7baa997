/*
 * Counts pets by running the collection from PetMgr through one predicate, isInCondition(), which
 * picks the figure to compare by type. A training stage is first turned into a level through its
 * table row.
 */
#include "pets/rules/pet_number_tool.h"

#include "pets/pet_mgr.h"
#include "pets/tables/pet_train_config.h"
#include "protocol/pets/pet_info.pb.h"

namespace wm {

namespace {

bool HasTrainedTo(const Ref<MSG::MsgPetTrainDegreeInfo>& stage, std::uint32_t level) {
    // A missing stage or a degree pair without a row fails even for level 0, as there is nothing
    // to compare.
    const auto first = stage ? PetTrainConfigTool::GetDegreeByCfg(stage->degree, stage->subDegree) : nullptr;
    return first && first->TrainLv >= level;
}

}  // namespace

std::uint32_t PetNumberTool::GetPetNumber(ePetNumberType type, std::uint32_t condition) {
    const auto counts = [&](const Ref<MSG::MsgPetInfo>& pet) { return isInCondition(pet, type, condition); };
    return PetMgr::Instance().GetAllPetInfo(true).FindAll(counts).Count();
}

bool PetNumberTool::isInCondition(const Ref<MSG::MsgPetInfo>& pet, ePetNumberType type,
                                  std::uint32_t condition) {
    if (!pet || pet->isEgg) {
        return false;
    }
    switch (type) {
        case ePetNumberType::ePNT_PetLv:
            // Thresholds are inclusive: for condition 30, level 30 counts and level 29 does not.
            return pet->level >= condition;
        case ePetNumberType::ePNT_PetDegree:
            return pet->degree >= condition;
        case ePetNumberType::ePNT_PetStar:
            return pet->star >= condition;
        case ePetNumberType::ePNT_PetTrain:
            return HasTrainedTo(pet->petTrainDegreeInfo, condition);
        case ePetNumberType::ePNT_PetIntimacy:
            return pet->intimacyLv >= condition;
        default:
            // ePNT_None and unknown types match no pet, so their count is 0.
            return false;
    }
}

}  // namespace wm
