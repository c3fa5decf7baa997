/*
 * Answers skill questions from two sides: the pet's own list of known skills, and the species
 * tables that say what may be learned. GetInvalidSkill() joins them by testing known skills with
 * CheckIsPetCanLearnSkill(), which widens the test from one species to its evolution chain. Skills
 * taught by items come from a list that is filled on demand and then reused.
 */
#include "pets/rules/pet_skill_tool.h"

#include <utility>

#include "config/item_config.h"
#include "core/singleton.h"
#include "engine/base/checked.h"
#include "pets/tables/pet_config.h"
#include "pets/tables/pet_evolution_config.h"
#include "protocol/pets/pet_info.pb.h"

namespace wm {

namespace {

// Gathered from the item table on first use, and forgotten with the game's other state.
struct TmSkills : Singleton<TmSkills> {
    List<std::uint32_t> tmSkillIdList;
};

}  // namespace

bool PetSkillTool::IsHaveSkillItem(std::uint32_t skillId) {
    List<std::uint32_t>& tmSkillIdList = TmSkills::Instance().tmSkillIdList;
    // Empty also means not yet gathered, so an item table without such items is scanned again at
    // each call.
    if (tmSkillIdList.empty()) {
        for (const auto& [id, item] : std::as_const(ItemConfigMgr::Instance().config)) {
            if (item->ItemType == eItemType::eIT_TM) {
                tmSkillIdList.push_back(Truncate<std::uint32_t>(item->Param1));
            }
        }
    }
    return tmSkillIdList.Contains(skillId);
}

bool PetSkillTool::IsHaveSkill(const Ref<MSG::MsgPetInfo>& pet, std::uint32_t skillId) {
    // The pet must be set, as it is read without a check.
    return pet->skillInfo.Any([&](const auto& skill) { return skill->skillId == skillId; });
}

std::uint32_t PetSkillTool::GetInvalidSkill(const Ref<MSG::MsgPetInfo>& pet) {
    for (const Ref<MSG::MsgPetSkillInfo>& skill : pet->skillInfo) {
        // Id 0 is passed over as a blank entry, so a returned 0 can only mean that no listed skill
        // was refused.
        if (skill->skillId != 0 && !CheckIsPetCanLearnSkill(pet->petCfgId, skill->skillId)) {
            return skill->skillId;
        }
    }
    return 0;
}

bool PetSkillTool::CheckIsPetCanLearnSkill(std::uint32_t petCfgId, std::uint32_t skillId) {
    if (!PetConfigMgr::Instance().GetConfig(petCfgId)) {
        return false;
    }
    const auto chain = PetEvolutionConfigMgr::Instance().GetChainPetEvoCfgListByPetCfgId(petCfgId);
    // One form is enough: a skill listed only for another form of the chain still counts for this
    // species.
    return chain.Any(
        [&](const auto& form) { return CheckIsPetCanLearnSkillNoCheckEvolution(form->ID, skillId); });
}

bool PetSkillTool::CheckIsPetCanLearnSkillNoCheckEvolution(std::uint32_t petCfgId, std::uint32_t skillId) {
    const Ref<PetConfig> species = PetConfigMgr::Instance().GetConfig(petCfgId);
    const int skill = static_cast<int>(skillId);
    return species && (species->InitSkill.Contains(skill) || species->HatchSkill.Contains(skill) ||
                       species->LearnSkillId.Contains(skill) || species->TMSkill.Contains(skill) ||
                       species->TutorSkill.Contains(skill));
}

}  // namespace wm
