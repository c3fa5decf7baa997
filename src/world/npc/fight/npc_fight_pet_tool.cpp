/*
 * Turns one configured pet slot of an NPC into a complete pet record. Values set in the slot win;
 * unset ones fall back to the species row, a random pick or a fixed default. The defaults for
 * intimacy and training come last and fill only what the slot left empty, so the lists of per-stat
 * values hold six entries whichever way they were filled.
 */
#include "world/npc/fight/npc_fight_pet_tool.h"

#include "core/random_tool.h"
#include "pets/rules/skill_tool.h"
#include "pets/tables/pet_config.h"
#include "pets/tables/pet_intimacy_config.h"
#include "pets/tables/pet_train_config.h"
#include "pets/tables/skill_config.h"
#include "protocol/pets/pet_info.pb.h"
#include "world/npc/fight/npc_pet_config.h"

namespace wm {
namespace {

constexpr int kStatCount = 6;
constexpr int kFirstSex = 1;
constexpr int kLastSex = 2;
constexpr std::uint32_t kPlainNature = 1;

template <class T>
List<T> SixOf(const T& value) {
    return List<T>(kStatCount, value);
}

Ref<MSG::MsgPetTrainInfo> TrainInfo(std::uint32_t level) {
    const auto info = MakeRef<MSG::MsgPetTrainInfo>();
    info->level = level;
    return info;
}

// Each stat gets its own training object with the same level, so changing one later does not
// change the other five.
void SetTraining(MSG::MsgPetInfo& pet, std::uint32_t degree, std::uint32_t subDegree, std::uint32_t level) {
    pet.petTrainDegreeInfo = MakeRef<MSG::MsgPetTrainDegreeInfo>();
    pet.petTrainDegreeInfo->degree = degree;
    pet.petTrainDegreeInfo->subDegree = subDegree;
    pet.petTrainInfo.clear();
    for (int stat = 0; stat < kStatCount; ++stat) {
        pet.petTrainInfo.push_back(TrainInfo(level));
    }
}

std::uint32_t ChooseAbility(const NpcPetFightInfoConfig& slot, const PetConfig& species) {
    // The first entry decides whether the list counts at all: below 1 it means unset, and the
    // species' first ability is used, or 0 if it has none.
    if (!slot.Ability.empty() && slot.Ability.front() >= 1) {
        return static_cast<std::uint32_t>(RandomTool::GetListValue(slot.Ability));
    }
    return species.Ability.empty() ? 0 : static_cast<std::uint32_t>(species.Ability.front());
}

void AddSkill(MSG::MsgPetInfo& pet, std::uint32_t skillId, std::uint32_t slotNumber) {
    // A skill for which no record can be made is left out, so the pet may end up with fewer skills
    // than the slot names.
    if (const Ref<MSG::MsgPetSkillInfo> skill = SkillTool::GetMsgPetSkillInfo(skillId, slotNumber)) {
        pet.skillInfo.push_back(skill);
    }
}

void AddSkills(MSG::MsgPetInfo& pet, const NpcPetFightInfoConfig& slot) {
    // As with abilities, only the first entry is tested: a list of 0, 55 takes the species' set
    // and ignores 55.
    if (slot.SkillId.empty() || slot.SkillId.front() < 1) {
        // The set counts its slots from 0, the record from 1.
        for (const auto& [place, skill] : SkillTool::GetPetCreateSkillList(pet.petCfgId, slot.Level)) {
            AddSkill(pet, skill->ID, place + 1);
        }
        return;
    }
    for (int index = 0; index < slot.SkillId.Count(); ++index) {
        // Gaps keep their place: the list 101, 0, 103 fills slots 1 and 3 and leaves slot 2
        // without a skill.
        const int skillId = slot.SkillId[index];
        if (skillId > 0) {
            AddSkill(pet, static_cast<std::uint32_t>(skillId), static_cast<std::uint32_t>(index + 1));
        }
    }
}

}  // namespace

Ref<MSG::MsgPetInfo> NpcFightPetTool::CreateMsgPetInfo(const NpcPetFightInfoConfig* slot) {
    if (!slot) {
        return nullptr;
    }
    const auto pet = MakeRef<MSG::MsgPetInfo>();
    const Ref<PetConfig> species = PetConfigMgr::Instance().GetConfig(slot->GetPetId());
    if (!species) {
        return pet;
    }
    pet->petCfgId = slot->GetPetId();
    pet->level = slot->Level;
    // An unset sex is drawn anew on each call, so two records built from the same slot can differ.
    pet->sex = static_cast<std::uint32_t>(
        slot->SexType >= kFirstSex ? slot->SexType : RandomTool::GetRandValue(kFirstSex, kLastSex));
    pet->abilityType = ChooseAbility(*slot, *species);
    pet->star = slot->Star != 0 ? slot->Star : static_cast<std::uint32_t>(species->Rank);
    pet->degree = slot->Degree;
    if (slot->Train != 0 && PetTrainConfigMgr::Instance().IsContain(slot->Train)) {
        const Ref<PetTrainConfig> training = PetTrainConfigMgr::Instance().GetConfig(slot->Train);
        // The slot's training number serves twice, as the id of the row that gives the degrees and
        // as the level of all six stats.
        SetTraining(*pet, training->Degree, training->SubDegree, slot->Train);
    }
    if (slot->Intimacy != 0 && PetIntimacyConfigMgr::Instance().IsContain(slot->Intimacy)) {
        const Ref<PetIntimacyConfig> intimacy = PetIntimacyConfigMgr::Instance().GetConfig(slot->Intimacy);
        pet->intimacyLv = intimacy->IntimacyLv;
        pet->intimacyAttrValue = SixOf(intimacy->MinValue);
    }
    AddSkills(*pet, *slot);
    pet->charactersticType = kPlainNature;
    pet->individualValue = SixOf(0U);
    pet->effortValue = SixOf(0U);
    // Must stay after the slot's own intimacy and training were applied; the empty lists are the
    // sign that the slot set none or named a row that does not exist.
    if (pet->intimacyAttrValue.empty()) {
        pet->intimacyLv = 1;
        pet->intimacyAttrValue = SixOf(0U);
    }
    if (pet->petTrainInfo.empty()) {
        SetTraining(*pet, 1, 0, 0);
    }
    return pet;
}

}  // namespace wm
