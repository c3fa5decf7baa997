/*
 * Gives pet items their default behaviour: every use is allowed, and a reply is resolved into
 * item, pet, species and skill before one of two hooks is called. An effect that overrides a hook
 * receives data already looked up, while one that overrides OnUseItemReturnHandle takes over the
 * whole reply and must do its own tests.
 */
#include "pets/items/i_item.h"

#include "config/item_config.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "items/use/item_use_mgr.h"
#include "pets/pet_mgr.h"
#include "pets/tables/pet_config.h"
#include "pets/tables/skill_config.h"
#include "protocol/pets/item.pb.h"
#include "protocol/pets/pet_info.pb.h"

namespace wm {

using enum eItemUseType;

bool IItem::CheckCanUsePetItem(const Ref<ItemConfig>&, const Ref<MSG::MsgPetInfo>&) const {
    return true;
}

bool IItem::CheckCanUsePetItem(const Ref<PetInfo>&) const {
    return true;
}

bool IItem::CheckCanUseSkillItem(const Ref<MSG::MsgPetSkillInfo>&) const {
    return true;
}

bool IItem::CheckCanUseSkillItem(const Ref<MSG::FightPetSkill>&) const {
    return true;
}

void IItem::OnUseItemReturnHandle(const Ref<MSG::MsgUseItemRes>& reply) const {
    const Ref<ItemConfig> item = ItemConfigMgr::Instance().GetConfig(reply->itemId);
    // Tested before the pet lookup, because that lookup reads the reply's parameters as a
    // container and a slot.
    if (!item || (item->UseType != eIUST_ForPet && item->UseType != eIUST_ForPetSkill)) {
        return;
    }
    const Ref<MSG::MsgPetInfo> pet = RepliedPet(*reply);
    const Ref<PetConfig> species = SpeciesOf(pet);
    // Covers a missing pet too, as SpeciesOf returns null for one; the code below relies on that
    // when it reads the pet.
    if (!species) {
        return;
    }
    if (item->UseType == eIUST_ForPet) {
        onUseItemReturnForPet(*item, pet, *species);
        return;
    }
    const int skillIndex = static_cast<int>(reply->param3);
    // The index comes from the reply but the skill list from the pet as it is now, so the two need
    // not agree.
    if (!pet->skillInfo.HasIndex(skillIndex)) {
        return;
    }
    const Ref<MSG::MsgPetSkillInfo>& skill = pet->skillInfo[skillIndex];
    const Ref<SkillConfig> skillCfg = SkillConfigMgr::Instance().GetConfig(static_cast<int>(skill->skillId));
    if (skillCfg) {
        onUseItemReturnForPetSkill(*item, *species, *skill, *skillCfg);
    }
}

// An effect that overrides neither the hooks nor the handler shows nothing after a use.
void IItem::onUseItemReturnForPet(const ItemConfig&, const Ref<MSG::MsgPetInfo>&, const PetConfig&) const {}

void IItem::onUseItemReturnForPetSkill(const ItemConfig&, const PetConfig&, const MSG::MsgPetSkillInfo&,
                                       const SkillConfig&) const {}

Ref<MSG::MsgPetInfo> IItem::RepliedPet(const MSG::MsgUseItemRes& reply) {
    return PetMgr::Instance().GetPetInfo(static_cast<ePetContainerType>(reply.param1), reply.param2);
}

Ref<PetConfig> IItem::SpeciesOf(const Ref<MSG::MsgPetInfo>& pet) {
    return pet ? PetConfigMgr::Instance().GetConfig(static_cast<int>(pet->petCfgId)) : nullptr;
}

// The number becomes part of the message key: stat 3 looks up PetFightAttrName_3.
std::string IItem::StatName(int stat) {
    return MsgCfgTool::GetMessage(Format("PetFightAttrName_{0}", stat));
}

// Callers test the result for null before they rely on it.
Ref<ItemConfig> IItem::CurrentItem() {
    return ItemUseMgr::Instance().GetItemCfg();
}

}  // namespace wm
