/*
 * Handles the replies to experience and level items, and refuses a level item for a pet already at
 * its cap. Both reply handlers bypass the base dispatch and read their own part of the result,
 * then hand newly reached skills on through OfferNewSkills. While the add-experience window is
 * open, it receives the experience replies instead.
 */
#include "pets/items/level_items.h"

#include "core/edition.h"
#include "items/use/item_add_pet_exp_ui.h"
#include "pets/pet_mgr.h"
#include "pets/pet_tool.h"
#include "pets/rules/pet_owner.h"
#include "pets/skills/learn_new_skill_mgr.h"
#include "pets/tables/pet_config.h"
#include "protocol/pets/item.pb.h"
#include "protocol/pets/item_use_result.pb.h"
#include "protocol/pets/pet_growth.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "ui/boxes/hints_ui.h"

namespace wm {
namespace {

/// The skills a team pet has reached go on to be learned.
void OfferNewSkills(std::uint64_t petId, const Ref<MSG::MsgPetLearnSkillInfoList>& skills) {
    if (!skills || skills->skillInfo.empty()) {
        return;
    }
    // The lookup covers the team only, so for a pet that is not found there nothing is offered.
    if (const Ref<MSG::MsgPetInfo> pet = PetMgr::Instance().GetTeamPetInfoByPetId(petId)) {
        LearnNewSkillMgr::Instance().NewLearnSkill(pet, skills->skillInfo);
    }
}

}  // namespace

void AddPetExpItem::OnUseItemReturnHandle(const Ref<MSG::MsgUseItemRes>& reply) const {
    if (Edition::IsVest()) {
        return;
    }
    ItemAddPetExpUI& expWindow = ItemAddPetExpUI::Instance();
    // The open window takes the whole reply, and the return keeps the skills from being offered
    // from here as well.
    if (expWindow.IsVisible()) {
        expWindow.ShowUseItemRes(reply);
        return;
    }
    if (reply->itemUseResult && reply->itemUseResult->addExpInfo) {
        const MSG::MsgPetAddExpTotalInfo& gain = *reply->itemUseResult->addExpInfo;
        OfferNewSkills(gain.petId, gain.skillInfoList);
    }
}

bool AddPetLvItem::CheckCanUsePetItem(const Ref<ItemConfig>&, const Ref<MSG::MsgPetInfo>& pet) const {
    const std::optional<std::uint32_t> levelCap = PetOwner::PetLevelCap();
    // Refuses without a hint when no item is in use or the species or cap is unknown. A null pet
    // stops here too, through SpeciesOf, before its level is read.
    if (!CurrentItem() || !SpeciesOf(pet) || !levelCap) {
        return false;
    }
    if (pet->level < *levelCap) {
        return true;
    }
    HintsUI::Instance().ShowByFormatMsgId("ItemUseFailed_AddLv_MaxLimit", PetTool::GetPetName(pet),
                                          *levelCap);
    return false;
}

void AddPetLvItem::OnUseItemReturnHandle(const Ref<MSG::MsgUseItemRes>& reply) const {
    // The species, found by the reply's container and slot, supplies the name in the text; the
    // skills below go by the pet id in the gain.
    const Ref<PetConfig> species = SpeciesOf(RepliedPet(*reply));
    if (!species || !reply->itemUseResult || !reply->itemUseResult->petAddLvInfo) {
        return;
    }
    const MSG::MsgPetAddLvInfo& gain = *reply->itemUseResult->petAddLvInfo;
    // A reply that lowers the level has nothing to tell.
    if (gain.toLv >= gain.fromLv) {
        // From level 10 to 12 the text says 2; equal levels pass the test as well and give 0.
        HintsUI::Instance().ShowByFormatMsgId("ItemUseSccess_AddPetLv", species->Name,
                                              gain.toLv - gain.fromLv);
    }
    // Stands outside the level test, so skills are offered even when no text was shown.
    OfferNewSkills(gain.petId, gain.skillInfoList);
}

}  // namespace wm
