/*
 * Builds the skills of a new pet in a ring of four slots. Initial skills go in first, then learned
 * ones in table order up to the pet's level; once the ring is full, the next skill overwrites the
 * slot under the cursor, except that a status skill may not push out the last attack. If nothing
 * was found, one fallback skill is tried. The other methods test such a slot map or turn a skill's
 * table row into a message.
 */
#include "pets/rules/skill_tool.h"

#include "pets/tables/pet_config.h"
#include "pets/tables/skill_config.h"
#include "protocol/pets/pet_info.pb.h"

namespace wm {

namespace {

constexpr std::uint32_t kTopLevel = 100;
constexpr int kFallbackSkill = 1039;
constexpr std::uint32_t kFallbackSlot = 1;

Ref<SkillConfig> FindSkill(int skillId) {
    // Blank ids of 0 or less give null. Callers drop nulls before storing, so the slot map holds
    // none, which IsAttack() relies on.
    return skillId > 0 ? SkillConfigMgr::Instance().GetConfig(skillId) : nullptr;
}

bool IsAttack(const Ref<SkillConfig>& skill) {
    return skill->DamageClass != eSkillDamageClass::eSDC_Status;
}

/// Fills the slots in turn, starting over after the last.
struct SlotFiller {
    // Slot 3 is followed by slot 0, so a fifth skill lands on the first.
    void Skip() { cursor = (cursor + 1) % SkillTool::kSlotCount; }

    void Put(const Ref<SkillConfig>& skill) {
        skills.Set(cursor, skill);
        Skip();
    }

    SkillTool::SkillsBySlot skills;
    std::uint32_t cursor = 0;
};

void AddInitialSkills(SlotFiller& slots, const PetConfig& species) {
    const int count = std::min<int>(species.InitSkill.Count(), SkillTool::kSlotCount);
    for (int index = 0; index < count; ++index) {
        // An unknown id uses up no slot: if only the middle one of {7, 8, 9} is unknown, 7 and 9
        // land in slots 0 and 1.
        if (const Ref<SkillConfig> skill = FindSkill(species.InitSkill[index])) {
            slots.Put(skill);
        }
    }
}

void AddLearnedSkills(SlotFiller& slots, const PetConfig& species, int level) {
    // Stops at the first level above the pet's, so the levels must ascend: {1, 5, 9} at level 6
    // yields entries 0 and 1.
    for (int index = 0; index < species.LearnSkillLv.Count() && species.LearnSkillLv[index] <= level;
         ++index) {
        if (!species.LearnSkillId.HasIndex(index)) {
            Log::Error("Species {0} has more learning levels than skills", species.ID);
            return;
        }
        const Ref<SkillConfig> skill = FindSkill(species.LearnSkillId[index]);
        if (!skill) {
            continue;
        }
        // With the only attack in slot 0 and the cursor there, a new status skill goes to slot 1
        // and the cursor ends at 2. One step is enough, since the next slot cannot hold the only
        // attack too.
        if (!IsAttack(skill) && SkillTool::IsOnlyAttackSkill(slots.skills, slots.cursor)) {
            slots.Skip();
        }
        slots.Put(skill);
    }
}

}  // namespace

SkillTool::SkillsBySlot SkillTool::GetPetCreateSkillList(std::uint32_t petCfgId, std::uint32_t lv) {
    if (lv < 1 || lv > kTopLevel) {
        return {};
    }
    const Ref<PetConfig> species = PetConfigMgr::Instance().GetConfig(petCfgId);
    if (!species) {
        return {};
    }
    SlotFiller slots;
    AddInitialSkills(slots, *species);
    AddLearnedSkills(slots, *species, static_cast<int>(lv));
    // The fallback may itself be absent from the table; the result then stays empty.
    if (const Ref<SkillConfig> fallback = slots.skills.empty() ? FindSkill(kFallbackSkill) : nullptr) {
        slots.skills.Set(kFallbackSlot, fallback);
    }
    return slots.skills;
}

bool SkillTool::IsOnlyAttackSkill(const SkillsBySlot& skills, std::uint32_t index) {
    // False for an empty slot and for a slot with a status skill, even when just one attack is
    // known.
    return skills.Contains(index) && IsAttack(skills.At(index)) &&
           skills.Values().FindAll(IsAttack).size() == 1;
}

bool SkillTool::IsHaveSkillId(const SkillsBySlot& skills, const Ref<SkillConfig>& skill) {
    return skill &&
           skills.Values().Any([&](const Ref<SkillConfig>& known) { return known->ID == skill->ID; });
}

Ref<MSG::MsgPetSkillInfo> SkillTool::GetMsgPetSkillInfo(std::uint32_t skillId, std::uint32_t index) {
    const Ref<SkillConfig> skill = SkillConfigMgr::Instance().GetConfig(skillId);
    if (!skill) {
        return nullptr;
    }
    const auto info = MakeRef<MSG::MsgPetSkillInfo>();
    // Stored as given, so the caller chooses the numbering.
    info->skillIndex = index;
    info->skillId = skill->ID;
    info->curentPP = skill->PP;
    info->maxPP = skill->PP;
    return info;
}

}  // namespace wm
