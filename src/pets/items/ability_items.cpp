/*
 * Decides whether an ability-changing item may be used on a pet and, after the server's reply,
 * tells the player which ability replaced which. The checks weigh the species row, the item's
 * parameters and the pet's current ability against each other, and a refusal shows a hint only
 * where the rows needed for its names were found. The pet itself is not changed here; the reply is
 * only turned into text.
 */
#include "pets/items/ability_items.h"

#include "config/item_config.h"
#include "engine/base/checked.h"
#include "pets/pet_mgr.h"
#include "pets/tables/pet_ability_config.h"
#include "pets/tables/pet_config.h"
#include "protocol/pets/item.pb.h"
#include "protocol/pets/item_use_result.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "ui/boxes/hints_ui.h"
#include "ui/boxes/system_tips_ui.h"

namespace wm {
namespace {

Ref<PetAbilityConfig> AbilityOf(std::uint32_t ability) {
    return PetAbilityConfigMgr::Instance().GetConfig(static_cast<ePetAbilityType>(ability));
}

}  // namespace

// Replaces the base handling as a whole, so the item's use type is not looked at, and the pet is
// found by the id in the change instead of by container and slot.
void PetAbilityItemBase::OnUseItemReturnHandle(const Ref<MSG::MsgUseItemRes>& reply) const {
    const Ref<ItemConfig> item = ItemConfigMgr::Instance().GetConfig(reply->itemId);
    if (!item || !reply->itemUseResult || !reply->itemUseResult->changePetAbility) {
        return;
    }
    const MSG::MsgItemChangePetAbilityInfo& change = *reply->itemUseResult->changePetAbility;
    const Ref<PetConfig> species = SpeciesOf(PetMgr::Instance().GetPetInfoByPetId(change.petObjId));
    const Ref<PetAbilityConfig> before = AbilityOf(change.srcPetAbility);
    const Ref<PetAbilityConfig> after = AbilityOf(change.changedPetAbility);
    // The text needs the names of all three rows, so one missing row drops it entirely.
    if (species && before && after) {
        SystemTipsUI::Instance().ShowByFormatMsgId("ItemUseSccess_ChangePetAbility", item->Name,
                                                   species->Name, before->Name, after->Name);
    }
}

bool ChangePetAbilityItem::CheckCanUsePetItem(const Ref<ItemConfig>&, const Ref<MSG::MsgPetInfo>& pet) const {
    const Ref<PetConfig> species = SpeciesOf(pet);
    if (!species) {
        return false;
    }
    // One listed ability that differs from the current one is enough. With 5 and 9 listed and a
    // pet that has 5, the loop passes over 5 and accepts at 9; with only 5 listed, or nothing, it
    // ends in the hint.
    for (const ePetAbilityType ability : species->Ability) {
        if (static_cast<std::uint32_t>(ability) != pet->abilityType) {
            return true;
        }
    }
    HintsUI::Instance().ShowByFormatMsgId("ItemUseFailed_PetAbility_OnlyNormalAbility", species->Name);
    return false;
}

bool ChangeSpecficPetAbilityItem::CheckCanUsePetItem(const Ref<ItemConfig>& item,
                                                     const Ref<MSG::MsgPetInfo>& pet) const {
    const Ref<PetConfig> species = SpeciesOf(pet);
    if (!item || !species) {
        return false;
    }
    const Ref<PetAbilityConfig> ability = FittingAbility(*item, *species);
    return ability && IsNotDuplicate(*pet, *species, *ability);
}

Ref<PetAbilityConfig> ChangeSpecficPetAbilityItem::FittingAbility(const ItemConfig& item,
                                                                  const PetConfig& species) {
    // A first parameter of 0 or less leaves the item open to every species. With 25, a pet of
    // species 25 goes on to the ability lookup, and one of species 30 gets the hint and no
    // ability.
    const int onlySpecies = Truncate(item.Param1);
    if (onlySpecies > 0) {
        const Ref<PetConfig> named = PetConfigMgr::Instance().GetConfig(onlySpecies);
        // Refuses without a hint, since the hint would need this row's name.
        if (!named) {
            return nullptr;
        }
        if (named->ID != species.ID) {
            HintsUI::Instance().ShowByFormatMsgId("ItemUseFailed_PetAbility_ForPet", named->Name, item.Name);
            return nullptr;
        }
    }
    return AbilityOf(Truncate<std::uint32_t>(item.Param2));
}

bool ChangeSpecficPetAbilityItem::IsNotDuplicate(const MSG::MsgPetInfo& pet, const PetConfig& species,
                                                 const PetAbilityConfig& ability) {
    if (static_cast<std::uint32_t>(ability.ID) != pet.abilityType) {
        return true;
    }
    HintsUI::Instance().ShowByFormatMsgId("ItemUseFailed_PetAbility_Duplicate", species.Name, ability.Name);
    return false;
}

bool ChangeSpecficPetDreamAbilityItem::CheckCanUsePetItem(const Ref<ItemConfig>& item,
                                                          const Ref<MSG::MsgPetInfo>& pet) const {
    const Ref<PetConfig> species = SpeciesOf(pet);
    if (!item || !species) {
        return false;
    }
    const Ref<PetAbilityConfig> ability = FittingAbility(*item, *species);
    if (!ability) {
        return false;
    }
    // The test for values below 1 keeps a species without a hidden ability from matching an
    // ability whose id is 0. The duplicate check comes after this one, so a pet that cannot learn
    // the ability is told that first.
    if (species->HiddenAbility < 1 || species->HiddenAbility != static_cast<int>(ability->ID)) {
        HintsUI::Instance().ShowByFormatMsgId("ItemUseFailed_PetAbility_CantLearnAbility", species->Name,
                                              ability->Name);
        return false;
    }
    return IsNotDuplicate(*pet, *species, *ability);
}

}  // namespace wm
