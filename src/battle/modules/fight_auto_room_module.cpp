#include "battle/modules/fight_auto_room_module.h"

#include "battle/fight_mgr.h"
#include "battle/fight_send_command_tool.h"
#include "battle/objects/pet_object.h"
#include "battle/room/fight_room.h"
#include "core/random_tool.h"
#include "pets/pet_tool.h"
#include "pets/tables/skill_config.h"
#include "protocol/battle/fight_pet.pb.h"

namespace wm {

namespace {

using enum ePetSkillEffect;
using Skills = List<Ref<MSG::FightPetSkill>>;

constexpr std::uint32_t kCommandedPos = 1;
constexpr std::uint32_t kSkillSlots = 4;
constexpr std::array<std::uint32_t, 2> kManualSkillIds = {7009, 13016};

/// After so many commands against one target, each attack makes a status skill likelier.
constexpr std::uint32_t kPatientCommands = 3;
constexpr int kFirstStatusStep = 30;
constexpr int kLeastStatusStep = 10;

struct SortedSkills {
    Skills status;
    /// The attacks that do something.
    Skills effective;
    OrderedMap<ePetSkillEffect, Skills> attacksByEffect;
};

Skills SkillsWithPP(const PetInfo& pet) {
    Skills skills;
    for (std::uint32_t slot = 1; slot <= kSkillSlots; ++slot) {
        const Ref<MSG::FightPetSkill> skill = pet.GetSkill(slot);
        if (skill && skill->curentPP > 0) {
            skills.push_back(skill);
        }
    }
    return skills;
}

SortedSkills SortSkills(const Skills& skills, const PetInfo& target) {
    SortedSkills sorted;
    for (const Ref<MSG::FightPetSkill>& skill : skills) {
        const Ref<SkillConfig> config = SkillConfigMgr::Instance().GetConfig(skill->skillId);
        if (!config) {
            continue;
        }
        if (config->DamageClass == eSkillDamageClass::eSDC_Status) {
            sorted.status.push_back(skill);
            continue;
        }
        const ePetSkillEffect effect =
            PetTool::GetPetSkillEffect(skill->skillId, target.GetFightPet()->petCfgId);
        sorted.attacksByEffect[effect].push_back(skill);
        if (effect != ePSE_NoEffect) {
            sorted.effective.push_back(skill);
        }
    }
    return sorted;
}

bool RollStatusSkill(const PetObjectAutoFightInfo& info) {
    const int step = std::max(kFirstStatusStep - kLeastStatusStep * static_cast<int>(info.useStatusSkillCnt),
                              kLeastStatusStep);
    return RandomTool::GetRandValue(1, 100) > 100 - step * static_cast<int>(info.useAtkSkillCnt);
}

/// For a pet that has skills of both kinds.
Skills Shortlist(const SortedSkills& skills, PetObjectAutoFightInfo& info, std::uint32_t commandsInARow) {
    if (commandsInARow >= kPatientCommands && RollStatusSkill(info)) {
        info.useAtkSkillCnt = 0;
        ++info.useStatusSkillCnt;
        return skills.status;
    }
    ++info.useAtkSkillCnt;
    if (skills.effective.empty()) {
        return skills.status;
    }
    if (commandsInARow > 1) {
        return skills.effective;
    }
    return skills.attacksByEffect.Get(ePSE_GoodEffect,
                                      skills.attacksByEffect.Get(ePSE_Normal, skills.effective));
}

}  // namespace

void FightAutoRoomModule::Init() {
    FightMgr::Instance().OnReadyUseCommandAction.Add(this, &FightAutoRoomModule::OnReadyUseCommandAction);
    FightMgr::Instance().OnSelectDeathPetAction.Add(this, &FightAutoRoomModule::OnSelectDeathPetAction);
}

void FightAutoRoomModule::Release() {
    FightMgr::Instance().OnReadyUseCommandAction.RemoveAll(this);
    FightMgr::Instance().OnSelectDeathPetAction.RemoveAll(this);
}

void FightAutoRoomModule::SetIsAuto(bool value) {
    isAuto = value;
    if (fightRoom->GetRoomState() == eFightRoomState::eFRS_SelectCommand) {
        OnReadyUseCommandAction();
    }
}

void FightAutoRoomModule::OnReadyUseCommandAction() {
    const Ref<PetInfo> pet = fightRoom->GetPlayerCamp()->GetPetInfoByFightPos(kCommandedPos);
    const Ref<PetObject> onField = fightRoom->GetPlayerCampPetObject(kCommandedPos);
    if (!isAuto || !pet || (onField && onField->IsPassSelectCommand())) {
        return;
    }
    OrderedMap<std::uint32_t, Ref<PetInfo>> targets;
    for (std::uint32_t fightPos = 1; fightPos <= fightRoom->GetFightPosCount(); ++fightPos) {
        const Ref<PetInfo> enemy = fightRoom->GetEnemyCamp()->GetPetInfoByFightPos(fightPos);
        if (enemy && !enemy->IsDeath()) {
            targets.Set(fightPos, enemy);
        }
    }
    if (targets.empty()) {
        return;
    }
    const std::uint32_t targetPos = RandomTool::GetDictKey(targets);
    const PetInfo& target = *targets.At(targetPos);
    if (const std::uint32_t skillIndex = getSelectSkillIndex(*pet, target)) {
        FightSendCommandTool::UseBattleCommand(kCommandedPos, skillIndex, targetPos);
        autoFightInfos[pet->GetPetID()].AddFightTargetCnt(target.GetPetID());
    }
}

std::uint32_t FightAutoRoomModule::getSelectSkillIndex(const PetInfo& pet, const PetInfo& target) {
    Skills skills = SkillsWithPP(pet);
    if (skills.empty()) {
        // The slot of the last resort.
        return 1;
    }
    skills.RemoveAll(
        [](const auto& skill) { return std::ranges::count(kManualSkillIds, skill->skillId) > 0; });
    const SortedSkills sorted = SortSkills(skills, target);
    if (!sorted.status.empty() && !sorted.attacksByEffect.empty()) {
        PetObjectAutoFightInfo& info = autoFightInfos[pet.GetPetID()];
        skills = Shortlist(sorted, info, info.GetFightTargetCnt(target.GetPetID()));
    }
    return skills.empty() ? 0 : RandomTool::GetListValue(skills)->skillIndex;
}

void FightAutoRoomModule::OnSelectDeathPetAction() {
    const Ref<PetInfo> successor =
        fightRoom->GetPlayerPetList().Find([](const Ref<PetInfo>& pet) { return !pet->IsDeath(); });
    if (!isAuto || !successor) {
        return;
    }
    const auto count = static_cast<std::uint32_t>(fightRoom->GetPetNumberType());
    for (std::uint32_t offset = 0; offset < count; ++offset) {
        const std::uint32_t fightPos = fightRoom->GetPlayerFightIndex() + offset;
        if (fightRoom->GetPlayerCamp()->GetPetInfoByFightPos(fightPos)) {
            FightSendCommandTool::ChooseDeathPet(fightPos, successor->GetBagIndex());
            return;
        }
    }
}

}  // namespace wm
