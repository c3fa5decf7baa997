/*
 * Decides whether a power-point item may be used on a skill or a pet, and shows the message after
 * a use. Restoring items accept a skill that is below its present maximum; maximum-raising items
 * accept one whose maximum is below a top computed from the skill's config. A full or topped value
 * is refused with a hint, whereas a null skill or a missing config row is refused silently. The
 * messages after a use depend on the item's parameters.
 */
#include "pets/items/pp_items.h"

#include <cmath>

#include "config/item_config.h"
#include "engine/base/checked.h"
#include "pets/tables/pet_config.h"
#include "pets/tables/skill_config.h"
#include "protocol/battle/fight_pet.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "ui/boxes/hints_ui.h"
#include "ui/boxes/system_tips_ui.h"

namespace wm {
namespace {

// A second parameter of about 0 means the item acts on one skill.
constexpr float kOneSkillLimit = 0.01F;
constexpr float kTopPPStep = 60;

bool IsForOneSkill(const ItemConfig& item) {
    // The parameter is a float, so it is compared with a small limit instead of exact zero: 0 and
    // 0.005 mean one skill, 1 means all.
    return std::abs(item.Param2) < kOneSkillLimit;
}

Ref<SkillConfig> SkillOf(std::uint32_t skillId) {
    return SkillConfigMgr::Instance().GetConfig(static_cast<int>(skillId));
}

}  // namespace

bool PPValueItem::CheckCanUseSkillItem(const Ref<MSG::MsgPetSkillInfo>& skill) const {
    return skill && CheckSkill(skill->skillId, skill->curentPP, skill->maxPP);
}

bool PPValueItem::CheckCanUseSkillItem(const Ref<MSG::FightPetSkill>& skill) const {
    return skill && CheckSkill(skill->skillId, skill->curentPP, skill->maxPP);
}

bool PPValueItem::CheckSkill(std::uint32_t skillId, std::uint32_t curPP, std::uint32_t maxPP) const {
    const Ref<SkillConfig> skillCfg = SkillOf(skillId);
    return skillCfg && isCanUsePPItem(*skillCfg, curPP, maxPP);
}

bool PPValueItem::isCanUsePPItem(const SkillConfig& skill, std::uint32_t curPP, std::uint32_t maxPP) const {
    // With a maximum of 30, 29 points pass, while 30 show the hint and fail.
    if (curPP < maxPP) {
        return true;
    }
    HintsUI::Instance().ShowByFormatMsgId("ItemUseFailed_PPFullCantAdd", skill.Name);
    return false;
}

void PPValueItem::onUseItemReturnForPetSkill(const ItemConfig& item, const PetConfig& species,
                                             const MSG::MsgPetSkillInfo&, const SkillConfig& skillCfg) const {
    // The keys were set by the constructor, so the percent item reuses this code with its own
    // texts. Param1 supplies the number in both branches.
    if (IsForOneSkill(item)) {
        SystemTipsUI::Instance().ShowByFormatMsgId(oneSkillKey, species.Name, skillCfg.Name, item.Param1);
    } else {
        SystemTipsUI::Instance().ShowByFormatMsgId(allSkillsKey, species.Name, item.Param1);
    }
}

std::uint32_t PPAddSkillMaxItem::getMaxTopPP(std::uint32_t skillId) {
    const Ref<SkillConfig> skill = SkillOf(skillId);
    // The fraction is cut off: a skill with 12 points has a top of 19, not 19.2. A skill without a
    // config row gives 0, a top that any maximum already meets, so callers check the row first.
    return skill ? Truncate<std::uint32_t>(static_cast<float>(skill->PP) * kTopFactor) : 0;
}

bool PPAddSkillMaxItem::CheckCanUsePetItem(const Ref<ItemConfig>&, const Ref<MSG::MsgPetInfo>& pet) const {
    // The item passed in is ignored; the answer depends on the item that is current at the time of
    // the call.
    const Ref<ItemConfig> item = CurrentItem();
    if (!item) {
        return false;
    }
    // An item with another use type passes here without a look at the pet, which leaves the limit
    // to the check of the single skill.
    if (item->UseType != eItemUseType::eIUST_ForPet) {
        return true;
    }
    const Ref<PetConfig> species = SpeciesOf(pet);
    if (!species) {
        return false;
    }
    // One skill below its top is enough to allow the item: with tops of 19 and 25, maxima of 19
    // and 24 pass. A pet with no skills leaves the flag true and is refused with the hint.
    bool isAllTop = true;
    for (const Ref<MSG::MsgPetSkillInfo>& skill : pet->skillInfo) {
        if (!SkillOf(skill->skillId)) {
            return false;
        }
        isAllTop = isAllTop && skill->maxPP >= getMaxTopPP(skill->skillId);
    }
    if (isAllTop) {
        HintsUI::Instance().ShowByFormatMsgId("ItemUseFailed_PPAllSkillMaxPPIsTop", species->Name);
        return false;
    }
    return true;
}

bool PPAddSkillMaxItem::CheckCanUsePetItem(const Ref<PetInfo>&) const {
    return false;
}

bool PPAddSkillMaxItem::CheckCanUseSkillItem(const Ref<MSG::MsgPetSkillInfo>& skill) const {
    return skill && checkOneSkillMaxIsTop(skill->skillId, skill->maxPP);
}

bool PPAddSkillMaxItem::CheckCanUseSkillItem(const Ref<MSG::FightPetSkill>&) const {
    return false;
}

// True means that the maximum can still rise, not that it is at the top. With a top of 19, a
// maximum of 18 passes, while 19 shows the hint and returns false.
bool PPAddSkillMaxItem::checkOneSkillMaxIsTop(std::uint32_t skillId, std::uint32_t maxPP) {
    const Ref<SkillConfig> skill = SkillOf(skillId);
    if (!skill) {
        return false;
    }
    if (maxPP < getMaxTopPP(skillId)) {
        return true;
    }
    HintsUI::Instance().ShowByFormatMsgId("ItemUseFailed_PPOneSkillMaxPPIsTop", skill->Name);
    return false;
}

void PPAddSkillMaxItem::onUseItemReturnForPet(const ItemConfig&, const Ref<MSG::MsgPetInfo>&,
                                              const PetConfig& species) const {
    SystemTipsUI::Instance().ShowByFormatMsgId("ItemUseSccess_MAXPP_Potion_All_UpMaxPP", species.Name);
}

void PPAddSkillMaxItem::onUseItemReturnForPetSkill(const ItemConfig& item, const PetConfig&,
                                                   const MSG::MsgPetSkillInfo&,
                                                   const SkillConfig& skillCfg) const {
    // An item for all skills stays silent here, which avoids a message for a single skill;
    // onUseItemReturnForPet has the text for the whole pet.
    if (!IsForOneSkill(item)) {
        return;
    }
    // The limit itself counts as the larger step: 20 gives the "Little" text, 60 gives the "Top"
    // text.
    const bool isLittle = item.Param1 < kTopPPStep;
    SystemTipsUI::Instance().ShowByFormatMsgId(
        isLittle ? "ItemUseSccess_MAXPP_Potion_UpMaxPP_Little" : "ItemUseSccess_MAXPP_Potion_UpMaxPP_Top",
        skillCfg.Name);
}

}  // namespace wm
