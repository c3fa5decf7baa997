/*
 * Gives the player's commands and names a fainted pet's successor when `FightMgr` raises the
 * matching event and auto fight is on. For a command it draws a random living enemy, gathers the
 * skills the pet may use, sorts them by kind and by their effect on that enemy, and draws one from
 * the narrowed list. A record for each own pet, found by pet id, remembers the run of commands
 * against one enemy and the balance of attacks and status skills. It steers the narrowing and is
 * updated along the way. `Release` must follow `Init`, because the events belong to a manager that
 * outlasts the room.
 */
#include "battle/modules/fight_auto_room_module.h"

#include "battle/fight_mgr.h"
#include "battle/fight_send_command_tool.h"
#include "battle/objects/pet_object.h"
#include "battle/room/fight_room.h"
#include "core/random_tool.h"
#include "pets/pet_tool.h"
#include "pets/tables/skill_config.h"
#include "protocol/battle/fight_pet.pb.h"
#include "world/players/player_mgr.h"

namespace wm {

namespace {

using enum ePetSkillEffect;
using Skills = List<Ref<MSG::FightPetSkill>>;

constexpr std::uint32_t kCommandedPos = 1;
constexpr std::uint32_t kSkillSlots = 4;
// Skipped even when they have PP. A pet whose only PP is in these skills still counts as able to
// act, so it gets no substitute either: its list is empty and no command is sent.
constexpr std::array<std::uint32_t, 2> kManualSkillIds = {7009, 13016};
constexpr std::uint32_t kSubstituteSkillId = 1057;

/// After so many commands against one target, each attack makes a status skill likelier.
constexpr std::uint32_t kPatientCommands = 3;
// In percent for each attack counted; see `RollStatusSkill`.
constexpr int kFirstStatusStep = 30;
constexpr int kLeastStatusStep = 10;

struct SortedSkills {
    Skills status;
    /// The attacks that do something.
    Skills effective;
    // Also holds the attacks without effect, so it is empty only when no attack was sorted at all.
    OrderedMap<ePetSkillEffect, Skills> attacksByEffect;
};

/// A pet without PP in any slot falls back on the substitute, which the command names as slot 1.
Skills UsableSkills(const PetObject& pet) {
    Skills skills;
    if (!pet.IsHaveSkillCanUse()) {
        const auto substitute = MakeRef<MSG::FightPetSkill>();
        substitute->skillId = kSubstituteSkillId;
        if (const Ref<SkillConfig> config = SkillConfigMgr::Instance().GetConfig(kSubstituteSkillId)) {
            substitute->maxPP = substitute->curentPP = static_cast<std::uint32_t>(config->PP);
        }
        substitute->skillIndex = 1;
        skills.push_back(substitute);
        return skills;
    }
    for (std::uint32_t slot = 1; slot <= kSkillSlots; ++slot) {
        const Ref<MSG::FightPetSkill> skill = pet.GetPetSkill(slot);
        if (skill && skill->curentPP > 0 && std::ranges::count(kManualSkillIds, skill->skillId) == 0) {
            skills.push_back(skill);
        }
    }
    return skills;
}

// A skill without a table row lands in none of the groups, though it stays in the caller's own
// list.
SortedSkills SortSkills(const Skills& skills, const PetObject& target) {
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
            PetTool::GetPetSkillEffect(skill->skillId, target.GetPetInfo()->GetFightPet()->petCfgId);
        sorted.attacksByEffect[effect].push_back(skill);
        if (effect != ePSE_NoEffect) {
            sorted.effective.push_back(skill);
        }
    }
    return sorted;
}

// The chance in percent is the step times the attacks counted. The step is 30 at first and falls
// by 10 with each status skill rolled, down to 10. After one status skill and two attacks it is 20
// * 2 = 40, so a draw above 60 wins. With no attack counted the draw would have to exceed 100,
// which rules out two rolled status skills in a row. The cast to signed lets 30 - 40 go below
// zero, so that the lower limit takes hold.
bool RollStatusSkill(const PetObjectAutoFightInfo& info) {
    const int step = std::max(kFirstStatusStep - kLeastStatusStep * static_cast<int>(info.useStatusSkillCnt),
                              kLeastStatusStep);
    return RandomTool::GetRandValue(1, 100) > 100 - step * static_cast<int>(info.useAtkSkillCnt);
}

/// For a pet that has skills of both kinds.
Skills Shortlist(const SortedSkills& skills, PetObjectAutoFightInfo& info, std::uint32_t commandsInARow) {
    // The count leaves out the command being chosen now, so the fourth command against the same
    // target is the first that can roll.
    if (commandsInARow >= kPatientCommands && RollStatusSkill(info)) {
        info.useAtkSkillCnt = 0;
        ++info.useStatusSkillCnt;
        return skills.status;
    }
    ++info.useAtkSkillCnt;
    // The pet has attacks, but none of them does anything to this target.
    if (skills.effective.empty()) {
        return skills.status;
    }
    // From the third command against the same target on, weaker attacks join the draw, for more
    // variety.
    if (commandsInARow > 1) {
        return skills.effective;
    }
    // The first two commands take the best group there is: good effect, then normal, then whatever
    // still has an effect. A pet with one normal and one weak attack is left with the normal one.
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

// Switching off while the player chooses also reaches the handler, which then stops at its own
// check of `isAuto`.
void FightAutoRoomModule::SetIsAuto(bool value) {
    isAuto = value;
    if (fightRoom->GetRoomState() == eFightRoomState::eFRS_SelectCommand) {
        OnReadyUseCommandAction();
    }
}

void FightAutoRoomModule::OnReadyUseCommandAction() {
    if (!isAuto) {
        return;
    }
    const Ref<PetObject> pet = fightRoom->GetPlayerCamp()->GetPetObjectByFightPos(kCommandedPos);
    if (!pet || pet->IsPassSelectCommand()) {
        return;
    }
    OrderedMap<std::uint32_t, Ref<PetObject>> targets;
    for (std::uint32_t fightPos = 1; fightPos <= fightRoom->GetFightPosCount(); ++fightPos) {
        const Ref<PetObject> enemy = fightRoom->GetEnemyCamp()->GetPetObjectByFightPos(fightPos);
        if (enemy && !enemy->IsDeath()) {
            targets.Set(fightPos, enemy);
        }
    }
    if (targets.empty()) {
        return;
    }
    // Drawing the key keeps position and pet together, as the command needs the position and the
    // record needs the pet's id. The map must not be empty here, which the check above ensures.
    const std::uint32_t targetPos = RandomTool::GetDictKey(targets);
    const Ref<PetObject> target = targets.At(targetPos);
    // Slots count from 1, so 0 is free to mean that there is no skill. In that case nothing is
    // sent and the run against this target does not grow.
    if (const std::uint32_t skillIndex = getSelectSkillIndex(pet, target)) {
        FightSendCommandTool::UseBattleCommand(kCommandedPos, skillIndex, targetPos);
        // Raised only after the skill was chosen, so three commands in a row against one enemy see
        // the counts 0, 1 and 2. The key is the pet's id: another enemy in the same position
        // starts a new run.
        addOrgetPetObjAutoFightInfo(pet->GetID()).AddFightTargetCnt(target->GetID());
    }
}

std::uint32_t FightAutoRoomModule::getSelectSkillIndex(const Ref<PetObject>& pet,
                                                       const Ref<PetObject>& target) {
    if (!pet || !target) {
        return 0;
    }
    Skills skills = UsableSkills(*pet);
    const SortedSkills sorted = SortSkills(skills, *target);
    // With only one kind of skill there is nothing to weigh. The draw then covers all usable
    // skills, even attacks without effect, and the counters stay as they are.
    if (!sorted.status.empty() && !sorted.attacksByEffect.empty()) {
        PetObjectAutoFightInfo& info = addOrgetPetObjAutoFightInfo(pet->GetID());
        skills = Shortlist(sorted, info, info.GetFightTargetCnt(target->GetID()));
    }
    return skills.empty() ? 0 : RandomTool::GetListValue(skills)->skillIndex;
}

// The list holds `Ref`s, so the returned reference stays good when later records make the list
// grow.
PetObjectAutoFightInfo& FightAutoRoomModule::addOrgetPetObjAutoFightInfo(std::uint64_t petId) {
    Ref<PetObjectAutoFightInfo> info =
        petObjAutoFightInfoList.Find([&](const auto& record) { return record->petId == petId; });
    if (!info) {
        info = MakeRef<PetObjectAutoFightInfo>(petId);
        petObjAutoFightInfoList.push_back(info);
    }
    return *info;
}

// Sends one choice at most: for the first of the player's positions that has a pet object, the
// first listed pet with HP left. With a first position of 2 and a count of 1, only position 2 is
// looked at. If no listed pet has HP, nothing is sent.
void FightAutoRoomModule::OnSelectDeathPetAction() {
    const Ref<FightCamp> camp = fightRoom->GetCampByPlayerId(PlayerMgr::Instance().GetDBID());
    if (!isAuto || !camp) {
        return;
    }
    const std::uint32_t firstPos = fightRoom->GetPlayerFightIndex();
    const List<std::uint64_t> petIds = camp->GetPetIdListByPlayerFightPos(firstPos);
    const auto count = static_cast<std::uint32_t>(fightRoom->GetPetNumberType());
    for (std::uint32_t fightPos = firstPos; fightPos < firstPos + count; ++fightPos) {
        if (!camp->GetPetObjectByFightPos(fightPos)) {
            continue;
        }
        for (const std::uint64_t petId : petIds) {
            const Ref<PetInfo> pet = fightRoom->GetPetByPetId(petId);
            if (pet && pet->GetHP() > 0) {
                FightSendCommandTool::ChooseDeathPet(fightPos, pet->GetBagIndex());
                return;
            }
        }
    }
}

}  // namespace wm
