/*
 * Decides whether certain pet items may be used and tells the player what a use did. The checks
 * read the pet's current values and explain a refusal when those are already full, while missing
 * data is refused without a message. The reply handlers take the server's result, look up the pet
 * and its species for the names, and show a text. Nothing here changes a pet's values.
 */
#include "pets/items/value_items.h"

#include <algorithm>

#include "config/item_config.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/checked.h"
#include "engine/base/format.h"
#include "pets/pet_mgr.h"
#include "pets/tables/characteristics_config.h"
#include "pets/tables/pet_config.h"
#include "protocol/pets/item.pb.h"
#include "protocol/pets/item_use_result.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "ui/boxes/hints_ui.h"
#include "ui/boxes/system_tips_ui.h"

namespace wm {

// The item argument goes unused; the row comes from CurrentItem.
bool AddEffortValueItem::CheckCanUsePetItem(const Ref<ItemConfig>&, const Ref<MSG::MsgPetInfo>& pet) const {
    const Ref<ItemConfig> item = CurrentItem();
    const Ref<PetConfig> species = SpeciesOf(pet);
    if (!item || !species) {
        return false;
    }
    // The parameter counts stats from 1 and the list of effort values from 0, so stat 3 reads
    // index 2. A parameter of 0 would give index -1, hence the HasIndex test before the value is
    // read.
    const int stat = Truncate(item->Param1);
    if (!pet->effortValue.HasIndex(stat - 1)) {
        return false;
    }
    // At 99 the item is still allowed, at 100 it is refused. The amount it would add plays no
    // part.
    if (pet->effortValue[stat - 1] < kMaxEffortValue) {
        return true;
    }
    SystemTipsUI::Instance().ShowByFormatMsgId("ItemUseFailed_EffortValueLargerAddMax", species->Name,
                                               StatName(stat));
    return false;
}

void AddEffortValueItem::onUseItemReturnForPet(const ItemConfig& item, const Ref<MSG::MsgPetInfo>&,
                                               const PetConfig& species) const {
    HintsUI::Instance().ShowByFormatMsgId("ItemUseSccess_AddEffortValueItem", species.Name,
                                          StatName(Truncate(item.Param1)), item.Param2);
}

bool BottleCapItem::CheckCanUsePetItem(const Ref<ItemConfig>&, const Ref<MSG::MsgPetInfo>& pet) const {
    const Ref<PetConfig> species = SpeciesOf(pet);
    if (!species) {
        return false;
    }
    // Full means above 30, so a value of exactly 30 still lets the item be used. One such value is
    // enough; an empty list counts as full, because all_of holds for it.
    const auto isFull = [](std::uint32_t value) { return value > kFullIndividualValue; };
    if (!std::ranges::all_of(pet->individualValue, isFull)) {
        return true;
    }
    HintsUI::Instance().ShowByFormatMsgId("ItemUseFailed_BottleCap_AllValueFull", species->Name);
    return false;
}

void BottleCapItem::OnUseItemReturnHandle(const Ref<MSG::MsgUseItemRes>& reply) const {
    if (!reply->itemUseResult || !reply->itemUseResult->bottleCapInfo) {
        return;
    }
    const MSG::MsgItemBottleCapItemInfo& info = *reply->itemUseResult->bottleCapInfo;
    const Ref<PetConfig> species = SpeciesOf(PetMgr::Instance().GetPetInfoByPetId(info.petObjId));
    if (!species) {
        return;
    }
    // The stat number is read only when a single value was raised.
    if (info.isAllValueType) {
        SystemTipsUI::Instance().ShowByFormatMsgId("ItemUseSccess_BottleCap_AllValue", species->Name);
    } else {
        SystemTipsUI::Instance().ShowByFormatMsgId("ItemUseSccess_BottleCap_OneValue", species->Name,
                                                   StatName(static_cast<int>(info.valueType)));
    }
}

void ChangeNatureItem::OnUseItemReturnHandle(const Ref<MSG::MsgUseItemRes>& reply) const {
    if (!reply->itemUseResult || !reply->itemUseResult->changeNatureInfo) {
        return;
    }
    const MSG::MsgItemChangeNatureInfo& info = *reply->itemUseResult->changeNatureInfo;
    const Ref<PetConfig> species = SpeciesOf(PetMgr::Instance().GetPetInfoByPetId(info.petObjId));
    const Ref<CharacteristicsConfig> nature = CharacteristicsConfigMgr::Instance().GetConfig(info.petNature);
    if (!species || !nature) {
        return;
    }
    const std::string natureName = MsgCfgTool::GetCharacteristicsTypeName(info.petNature);
    std::string text;
    // Below 1 no stat is raised, so the text leaves the stats out and DelValueType is not read.
    // Otherwise both stats are named, and the 10% is fixed text rather than a figure from the row.
    if (nature->AddValueType < 1) {
        text = MsgCfgTool::GetMsgCfgFormat("ItemUseSccess_ChangeNature2", species->Name, natureName);
    } else {
        const std::string stats =
            Format("{0}+10% {1}-10%", StatName(nature->AddValueType), StatName(nature->DelValueType));
        text = MsgCfgTool::GetMsgCfgFormat("ItemUseSccess_ChangeNature1", species->Name, natureName, stats);
    }
    SystemTipsUI::Instance().ShowInfo(text);
}

}  // namespace wm
