/*
 * Joins a pet's battle record, its status modules and its scene model. `RoundInfoUpdate`
 * overwrites record and statuses with what the server reports for a round, while `SubHp` and
 * `AddHp` move the same HP value within its bounds. `SetPetObject` takes in a model, has it placed
 * and makes a new actor for it, so it also serves to swap the model during a battle. The names
 * shown to the player depend on the pet's camp and the kind of battle.
 */
#include "battle/objects/pet_object.h"

#include "battle/fight_tool.h"
#include "battle/modules/scripted_room_modules.h"
#include "battle/objects/pet_actor.h"
#include "battle/room/fight_room.h"
#include "battle/shows/skill_pet_info.h"
#include "config/msg_cfg_tool.h"
#include "core/string_tool.h"
#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "pets/looks/pet_color.h"
#include "pets/looks/pet_twinkle.h"
#include "pets/pet_tool.h"
#include "pets/tables/pet_config.h"
#include "protocol/battle/fight_pet.pb.h"
#include "protocol/battle/fight_round.pb.h"
#include "world/npc/npc_config.h"

namespace wm {
namespace {

constexpr std::uint32_t kSkillSlots = 4;

}  // namespace

// The base reads the id from `pet` before the member takes it over. This order is certain, as a
// base is always initialised before the members.
PetObject::PetObject(Handle<FightRoom> room, Ref<PetInfo> pet)
    : IFightObject(std::move(room), pet->GetPetID(), eFightObjectType::eFOT_Pet),
      petInfo(std::move(pet)),
      objectMdlDict{MakeRef<PetStatusObjectModule>(this), MakeRef<PetFightStatusObjectModule>(this)} {
    // The species gives the types to start with; a round may replace them later.
    if (const Ref<PetConfig> species = GetPetCfg()) {
        petAttrType = species->Type;
    }
}

void PetObject::Init() {
    SetPetObject(
        PetTool::CreatePetObjectSkin(petInfo->GetFightPet()->petCfgId, petInfo->GetSex(), IsShiny()));
    // The model starts hidden, so someone has to make the pet visible when it enters.
    SetVisible(false);
}

void PetObject::SetPetObject(Handle<Node> model) {
    // Passing the current model again must not destroy it, hence the comparison.
    if (sceneNode && sceneNode != model) {
        sceneNode->Destroy();
    }
    sceneNode = model;
    bodyAnimator = model ? model->Get<Animator>() : nullptr;
    if (model) {
        // A model that is set again keeps the components it has and gets no second set.
        model->GetOrAdd<PetColor>();
        model->GetOrAdd<PetTwinkle>();
        if (const auto sceneInfo = fightRoom->GetRoomModule<FightBattlSceneInfoRoomModule>()) {
            sceneInfo->HanlePetPos(RefOf(this), model);
        }
    }
    // Comes last because the actor reads `sceneNode` in its constructor. It is made even without a
    // model, so callers find an actor whose triggers finish at once.
    petActor = MakeRef<PetActor>(this);
}

eFightCampType PetObject::GetCampType() const {
    return petInfo->GetCamp()->GetCampType();
}

bool PetObject::IsPlayerCampPet() const {
    return GetCampType() == fightRoom->GetPlayerCampType();
}

std::uint32_t PetObject::GetAbilityType() const {
    return petInfo->GetFightPet()->abilityType;
}

bool PetObject::IsHaveSkillCanUse() const {
    for (std::uint32_t slot = 1; slot <= kSkillSlots; ++slot) {
        const Ref<MSG::FightPetSkill> skill = GetPetSkill(slot);
        if (skill && skill->curentPP > 0) {
            return true;
        }
    }
    return false;
}

// Only a given name is stripped of BB codes. Without a given name the species name is used, and
// without a species row the result is empty.
std::string PetObject::BareName() const {
    const std::string& given = petInfo->GetFightPet()->petName;
    return given.empty() && GetPetCfg() ? GetPetCfg()->Name : StringTool::RemoveBBCode(given);
}

std::string PetObject::GetName(bool isWithTitle) const {
    const std::string name = BareName();
    if (!isWithTitle || IsPlayerCampPet()) {
        return name;
    }
    // Checked before the room type, so an enemy pet with a trainer is named after the trainer in
    // any kind of battle.
    if (const Ref<NpcConfig> trainer = fightRoom->GetNpcConfig()) {
        return MsgCfgTool::GetMsgCfgFormat("FightInfoUI_NpcPetName", trainer->Name, name);
    }
    const eFightRoomType type = fightRoom->GetFightRoomType();
    if (type == eFightRoomType::eFRT_Arena || FightTool::IsPvpType(RefOf(fightRoom.Get()))) {
        return MsgCfgTool::GetMsgCfgFormat("FightInfoUI_PvpPetName", name);
    }
    if (type == eFightRoomType::eFRT_FieldPet) {
        return MsgCfgTool::GetMsgCfgFormat("FightInfoUI_FieldPetName", name);
    }
    return name;
}

void PetObject::RoundInfoUpdate(const MSG::FightRoundPetInfo& round) {
    MSG::FightPet& pet = *petInfo->GetFightPet();
    pet.hp = round.hp;
    if (round.petSkill.Count() > pet.skillInfo.Count()) {
        Log::Warning("A round gives the pet {0} more skills than it has", GetID());
    }
    // Copies only as many slots as both sides have. If the round brings two skills for a pet with
    // four, slots three and four keep their old state; if it brings five, the fifth is ignored.
    for (int index = 0; index < std::min(round.petSkill.Count(), pet.skillInfo.Count()); ++index) {
        pet.skillInfo[index] = round.petSkill[index];
    }
    GetObjectModule<PetStatusObjectModule>()->SetPetStatus(static_cast<ePetStatus>(round.petStatus));

    const auto statuses = GetObjectModule<PetFightStatusObjectModule>();
    // The round carries the whole list. Without clearing, statuses that have ended would stay and
    // the others would be added again.
    statuses->Clear();
    for (const Ref<MSG::FightPetFightStatusInfo>& status : round.statusInfos) {
        statuses->AddPetFightStatus(status);
    }
    // An empty list means that the types have not changed, not that the pet has none. A filled one
    // replaces them all.
    if (!round.petType.empty()) {
        petAttrType.clear();
        for (const std::uint32_t type : round.petType) {
            petAttrType.push_back(static_cast<ePetAttributeType>(type));
        }
    }
    // Auto fight reads this and sends no command for a pet that passes.
    isPassSelectCommand = round.isPassSelectCommand;
}

void PetObject::SubHp(std::uint32_t amount) {
    // HP is unsigned, so the loss is capped at what is left: 50 damage to a pet with 30 HP takes
    // 30 and ends at 0 instead of wrapping round to a huge number.
    petInfo->GetFightPet()->hp -= std::min(amount, GetHp());
}

void PetObject::AddHp(std::uint32_t amount) {
    if (amount > 0) {
        // Added in 64 bits, so a very large amount cannot overflow before the cap applies. With 90
        // of 100 HP, healing 30 gives 100.
        const std::uint64_t sum = std::uint64_t{GetHp()} + amount;
        petInfo->GetFightPet()->hp = static_cast<std::uint32_t>(std::min<std::uint64_t>(sum, GetMaxHp()));
    }
}

void PetObject::SetColor(Color color) {
    // The wrapper is made anew for each call, so it acts on the model the pet has at that moment.
    SkillPetInfo(sceneNode).SetColor(color);
}

void PetObject::SetColorCO(Color from, Color to, float seconds) {
    SkillPetInfo(sceneNode).SetColorCO(from, to, seconds);
}

void PetObject::SetRenderVisible(bool visible) {
    SkillPetInfo(sceneNode).SetVisible(visible);
}

Handle<Node> PetObject::GetEffectPosGO(eSkillEffectPos pos) const {
    return PetTool::GetPetEffectPosGO(sceneNode, pos);
}

}  // namespace wm
