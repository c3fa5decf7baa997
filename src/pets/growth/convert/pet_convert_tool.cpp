/*
 * Finds the training item that a pet turns into, and the day's count and limit for an item rank.
 * YieldOf goes from a pet to an item through the training table, while ConvertsInto checks a
 * species against a known item without that table.
 */
#include "pets/growth/convert/pet_convert_tool.h"

#include "app/values/value_mgr.h"
#include "config/const_value_config.h"
#include "config/item_config.h"
#include "engine/base/checked.h"
#include "engine/base/format.h"
#include "pets/pet_mgr.h"
#include "pets/pet_tool.h"
#include "pets/tables/pet_config.h"
#include "pets/tables/pet_train_item_config.h"
#include "protocol/pets/pet_info.pb.h"
#include "ui/boxes/hints_ui.h"

namespace wm {
namespace {

constexpr std::uint32_t kHatchedFromEgg = 1;
// The value types of the five ranks follow one another from rank 1's.
constexpr int kFirstRankValue = static_cast<int>(eValueType::eVT_TrainPetExchange_Rank1) - 1;

}  // namespace

std::uint32_t PetConvertTool::YieldOf(const MSG::MsgPetInfo& pet) {
    if (pet.isEgg || pet.getSign == kHatchedFromEgg) {
        return 0;
    }
    const Ref<PetConfig> species = PetConfigMgr::Instance().GetConfig(static_cast<int>(pet.petCfgId), false);
    if (!species || species->Type.empty()) {
        return 0;
    }
    const Ref<PetTrainItemConfig> row =
        PetTrainItemConfigTool::GetByAttributeAndRank(species->Type.front(), species->Rank);
    // Ranks count from 1 and the list from 0, so rank 3 reads position 2. A list too short for the
    // rank yields 0, like a missing row.
    const int position = static_cast<int>(species->Rank) - 1;
    return row && row->ItemId.HasIndex(position) ? row->ItemId[position] : 0;
}

// Judges the species alone. Eggs and hatched pets must be sorted out by the caller, as the single
// container's Fliter does.
bool PetConvertTool::ConvertsInto(const PetConfig& species, const ItemConfig& item) {
    return !species.Type.empty() && static_cast<int>(species.Rank) == static_cast<int>(item.Rank) &&
           static_cast<std::uint32_t>(species.Type.front()) == Truncate<std::uint32_t>(item.Param2);
}

std::uint32_t PetConvertTool::GetTodayConvertedValue(int itemRank) {
    // The base lies one below rank 1's value type, so itemRank must count from 1.
    return ValueMgr::Instance().GetValueNumber(static_cast<eValueType>(kFirstRankValue + itemRank));
}

std::uint32_t PetConvertTool::GetDayMaxConvertValue(int itemRank) {
    return ConstValueTool::GetUInValue(Format("PetTrain_DayExchangePetNumber_Rank{0}", itemRank));
}

bool PetConvertTool::RefuseDeletion(const Ref<MSG::MsgPetInfo>& pet) {
    const ePetCanDeleteType refusal = PetMgr::Instance().IsCanDeletePet(pet->petObjId);
    if (refusal == ePetCanDeleteType::ePCDT_None) {
        return false;
    }
    // The refusal's number is part of the message id: a refusal of 3 shows CantConvertPet3.
    HintsUI::Instance().ShowByFormatMsgId(Format("CantConvertPet{0}", static_cast<int>(refusal)),
                                          PetTool::GetPetName(pet));
    return true;
}

}  // namespace wm
