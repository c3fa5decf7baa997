/*
 * Judges from a pet's health whether a healing, reviving or status item may be used, and words the
 * success text afterwards. Team pets and battle pets are both reduced to a PetHealth first, so
 * each item needs just one CheckHealth rule for the two. The item row comes from CurrentItem,
 * which ties these checks to an item being in use. A refusal by CheckHealth shows its hint, while
 * a missing species or item refuses silently.
 */
#include "pets/items/hp_items.h"

#include "battle/room/pet_info.h"
#include "config/item_config.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/checked.h"
#include "pets/stats/pet_math.h"
#include "pets/tables/pet_config.h"
#include "protocol/battle/fight_pet.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "ui/boxes/hints_ui.h"
#include "ui/boxes/system_tips_ui.h"

namespace wm {
namespace {

// A status cure of -1 restores the hit points too.
constexpr int kCureWithHp = -1;

// The item row keeps its parameters as floats, while statuses are compared as whole numbers.
int StatusOf(float param) {
    return Truncate<int>(param);
}

void ShowHint(std::string_view key, const PetHealth& health, const ItemConfig& item) {
    HintsUI::Instance().ShowByFormatMsgId(key, health.species->Name, item.Name);
}

}  // namespace

PetHealth PetHealth::Of(const Ref<MSG::MsgPetInfo>& pet) {
    PetHealth health;
    health.species =
        pet ? PetConfigMgr::Instance().GetConfig(static_cast<int>(pet->petCfgId), false) : nullptr;
    // Without a species the fields keep their defaults, which say nothing about the pet; Check
    // tests the species before any rule reads them.
    if (health.species) {
        // The maximum is worked out from the pet's data here, whereas a battle pet reports its
        // own.
        health.isFull = pet->hp == PetMath::GetAttrValue(ePetValueType::ePVT_Hp, pet);
        health.isFainted = pet->hp == 0;
        health.status = static_cast<ePetStatus>(pet->status);
    }
    return health;
}

PetHealth PetHealth::Of(const Ref<PetInfo>& fightPet) {
    PetHealth health;
    health.species = fightPet ? fightPet->GetPetCfg() : nullptr;
    if (health.species) {
        health.isFull = fightPet->GetHP() == fightPet->GetMaxHp();
        health.isFainted = fightPet->GetHP() == 0;
        health.status = fightPet->GetPetStatus();
    }
    return health;
}

// The item passed in is ignored in favour of the one in use, so that both overloads end in the
// same Check.
bool PetHealthItem::CheckCanUsePetItem(const Ref<ItemConfig>&, const Ref<MSG::MsgPetInfo>& pet) const {
    return Check(PetHealth::Of(pet));
}

bool PetHealthItem::CheckCanUsePetItem(const Ref<PetInfo>& fightPet) const {
    return Check(PetHealth::Of(fightPet));
}

bool PetHealthItem::Check(const PetHealth& health) const {
    const Ref<ItemConfig> item = CurrentItem();
    // The order matters: the CheckHealth rules read the species name and the item without testing
    // them again.
    return health.species && item && CheckHealth(*item, health);
}

void PetHealthItem::onUseItemReturnForPet(const ItemConfig& item, const Ref<MSG::MsgPetInfo>&,
                                          const PetConfig& species) const {
    SystemTipsUI::Instance().ShowByFormatMsgId(successKey, species.Name, item.Param1);
}

bool HpValueItem::CheckHealth(const ItemConfig& item, const PetHealth& health) const {
    // Also serves HpPercentItem, which inherits this rule and differs in its type and success
    // text.
    if (health.isFull) {
        HintsUI::Instance().ShowByFormatMsgId("ItemUseFailed_HpFull", health.species->Name);
        return false;
    }
    if (health.isFainted) {
        ShowHint("ItemUseFailed_DeathCantUseHpPotion", health, item);
        return false;
    }
    return true;
}

bool DyingHpPercentItem::CheckHealth(const ItemConfig& item, const PetHealth& health) const {
    // The reverse of the potions: only a pet with 0 hit points passes, and its status plays no
    // part.
    if (!health.isFainted) {
        ShowHint("ItemUseFailed_NODeathCantRevive", health, item);
        return false;
    }
    return true;
}

// A cure for toxic also cures a poisoned pet.
bool HpValueHealItem::CheckHealth(const ItemConfig& item, const PetHealth& health) const {
    if (health.isFainted) {
        ShowHint("ItemUseFailed_DeathCantUseHpPotion", health, item);
        return false;
    }
    // Missing hit points justify the use by themselves; the status matters only from here on, at
    // full health.
    if (!health.isFull) {
        return true;
    }
    const int cured = StatusOf(item.Param2);
    const int status = static_cast<int>(health.status);
    // A Param2 below 1 names no status here, so at full health such an item is refused, unlike in
    // HealItem, where a low value stands for any status.
    const bool isCured =
        cured >= 1 && (status == cured || (health.status == ePetStatus::ePS_Poison &&
                                           cured == static_cast<int>(ePetStatus::ePS_Toxic)));
    if (!isCured) {
        ShowHint("ItemUseFailed_HpFullAndStatusNormal", health, item);
    }
    return isCured;
}

// A cure for poison also cures a toxic pet.
bool HealItem::CheckHealth(const ItemConfig& item, const PetHealth& health) const {
    // Has to come before the match below, where a Param1 of 0 or -1 lets every status through and
    // would accept a healthy pet too.
    if (health.status == ePetStatus::ePS_Normal) {
        ShowHint("ItemUseFailed_StatusNoramlCantHeal", health, item);
        return false;
    }
    const int cured = StatusOf(item.Param1);
    const bool isCured =
        cured < 1 || cured == static_cast<int>(health.status) ||
        (health.status == ePetStatus::ePS_Toxic && cured == static_cast<int>(ePetStatus::ePS_Poison));
    if (!isCured) {
        HintsUI::Instance().ShowByFormatMsgId("ItemUseFailed_StatusCantHeal", item.Name, health.species->Name,
                                              MsgCfgTool::GetPetStatusName(static_cast<int>(health.status)));
    }
    return isCured;
}

void HealItem::onUseItemReturnForPet(const ItemConfig& item, const Ref<MSG::MsgPetInfo>&,
                                     const PetConfig& species) const {
    const int cured = StatusOf(item.Param1);
    // The text follows what the item cures and not the pet's status, which is not read here. Only
    // exactly -1 gets the text without a status name.
    if (cured == kCureWithHp) {
        SystemTipsUI::Instance().ShowByFormatMsgId("ItemUseSccess_Cure_HP_And_PetStatus", species.Name);
    } else {
        SystemTipsUI::Instance().ShowByFormatMsgId("ItemUseSccess_Cure_PetStatus", species.Name,
                                                   MsgCfgTool::GetPetStatusName(cured));
    }
}

}  // namespace wm
