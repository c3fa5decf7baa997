/*
 * Holds the rules of three item kinds that do not follow the common path: skill scrolls,
 * friendship items and items that convert a pet. The CheckCanUsePetItem overrides decide before a
 * use and mostly explain a refusal with a hint. The reply handlers run afterwards and build their
 * messages from the reply and the config tables. When a piece of that data is missing, the scroll
 * and convert handlers end without a message.
 */
#include "pets/items/pet_special_items.h"

#include "config/item_config.h"
#include "pets/pet_mgr.h"
#include "pets/skills/learn_new_skill_mgr.h"
#include "pets/tables/pet_config.h"
#include "pets/tables/pet_convert_config.h"
#include "pets/tables/skill_config.h"
#include "protocol/pets/item.pb.h"
#include "protocol/pets/item_use_result.pb.h"
#include "protocol/pets/pet_growth.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "ui/boxes/hints_ui.h"
#include "ui/boxes/system_tips_ui.h"

namespace wm {
namespace {

constexpr std::uint32_t kMaxFriendship = 255;

Ref<PetConfig> SpeciesById(std::uint32_t petCfgId) {
    return PetConfigMgr::Instance().GetConfig(static_cast<int>(petCfgId), false);
}

}  // namespace

// Refuses whatever pet and item it is given, so a scroll never gets past this check.
bool TMItem::CheckCanUsePetItem(const Ref<ItemConfig>&, const Ref<MSG::MsgPetInfo>&) const {
    HintsUI::Instance().ShowByMsgId("TMItem_0");
    return false;
}

void TMItem::OnUseItemReturnHandle(const Ref<MSG::MsgUseItemRes>& reply) const {
    // The reply's second parameter is used as the team slot of the pet that learns.
    const Ref<MSG::MsgPetInfo> pet = PetMgr::Instance().GetTeamPetInfo(reply->param2);
    const Ref<PetConfig> species = SpeciesOf(pet);
    // A reply without a result or without skill data turns into a null skill here, and the check
    // below then ends the handler.
    const Ref<MSG::MsgPetLearnSkillInfo> learned =
        reply->itemUseResult ? reply->itemUseResult->petLeanSkillInfo : nullptr;
    const Ref<SkillConfig> skill =
        learned ? SkillConfigMgr::Instance().GetConfig(static_cast<int>(learned->skillId), false) : nullptr;
    if (!species || !skill) {
        return;
    }
    // When a skill has to give way, the pet and the new skill go to LearnNewSkillMgr and no
    // success tip appears here. The braces make a list of one skill.
    if (learned->isNeedReplace) {
        return LearnNewSkillMgr::Instance().NewLearnSkill(pet, {learned});
    }
    SystemTipsUI::Instance().ShowByFormatMsgId("ItemUseSccess_TMLearnSuccess", species->Name, skill->Name);
}

bool FriendshipItem::CheckCanUsePetItem(const Ref<ItemConfig>&, const Ref<MSG::MsgPetInfo>& pet) const {
    // 254 still passes and 255 is refused. A null pet is refused as well, with the same hint.
    if (pet && pet->friendShip < kMaxFriendship) {
        return true;
    }
    HintsUI::Instance().ShowByMsgId("FriendshipItem_0");
    return false;
}

// Battle pets are refused without a hint, unlike the refusal above.
bool FriendshipItem::CheckCanUsePetItem(const Ref<PetInfo>&) const {
    return false;
}

void FriendshipItem::onUseItemReturnForPet(const ItemConfig& item, const Ref<MSG::MsgPetInfo>&,
                                           const PetConfig&) const {
    SystemTipsUI::Instance().ShowByFormatMsgId("ItemUseSccess_Common", item.Name);
}

// The item checked is the one offered, not the router's.
bool ConvertPetItem::CheckCanUsePetItem(const Ref<ItemConfig>& item, const Ref<MSG::MsgPetInfo>& pet) const {
    // The table is searched by the pet's species together with the item, so both must be present
    // before the lookup.
    const Ref<PetConvertConfig> row =
        pet && item ? PetConvertConfigTool::GetCfgByPetIdAndItemId(pet->petCfgId, item->ID) : nullptr;
    if (row && row->ConverItemId == item->ID) {
        return true;
    }
    // The hint needs the item's name, so without an item the refusal is silent.
    if (item) {
        HintsUI::Instance().ShowByFormatMsgId("ItemUseFailed_CantUse", item->Name);
    }
    return false;
}

void ConvertPetItem::OnUseItemReturnHandle(const Ref<MSG::MsgUseItemRes>& reply) const {
    const Ref<ItemConfig> item = ItemConfigMgr::Instance().GetConfig(reply->itemId, false);
    const Ref<MSG::MsgItemConvertPetInfo> converted =
        reply->itemUseResult ? reply->itemUseResult->convertPetInfo : nullptr;
    // Both species come from ids in the reply, so the message does not depend on what the pet's
    // record holds by now.
    const Ref<PetConfig> from = converted ? SpeciesById(converted->srcPetCfgId) : nullptr;
    const Ref<PetConfig> to = converted ? SpeciesById(converted->convertPetCfgId) : nullptr;
    if (item && from && to) {
        SystemTipsUI::Instance().ShowByFormatMsgId("ItemUseSccess_ConvertPet", item->Name, from->Name,
                                                   to->Name);
    }
}

}  // namespace wm
