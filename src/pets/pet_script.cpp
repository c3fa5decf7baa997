/*
 * Exposes the pet code to scripts: the collection and its requests, the extra values, the maths,
 * the display helpers and two config tables. Each block binds one class, pairing a script name
 * with a C++ member. The quoted names are what scripts write, so renaming a C++ member is free
 * while changing its string breaks the scripts that use it. Lambdas stand where a function is
 * overloaded or where a call has to go through a manager's instance.
 */
#include "engine/gui/sprite.h"
#include "engine/script/script_class.h"
#include "pets/pet_mgr.h"
#include "pets/pet_tool.h"
#include "pets/stats/pet_extra_value_mgr.h"
#include "pets/stats/pet_math.h"
#include "pets/tables/pet_config.h"
#include "pets/tables/skill_config.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/pets/pet_pos.pb.h"
#include "protocol/pets/reset.pb.h"

namespace wm {

// Scripts build a position with New and can then only read it, so another slot takes a new object.
WM_SCRIPT_CLASS(PetContainerPos) {
    type.Static("New", [](ePetContainerType container, std::uint32_t slot) {
        return PetContainerPos(container, slot);
    });
    type.ReadOnly("ePCT", &PetContainerPos::ePCT);
    type.ReadOnly("index", &PetContainerPos::index);
    // Registered with the position, but the PetMgr methods that take a container use the same
    // enum.
    type.Enum<ePetContainerType>("ePetContainerType");
}

WM_SCRIPT_CLASS(PetMgr) {
    // These two hand out the records by slot as they are stored, without the refresh of extra
    // values that the lookups by slot or id make.
    type.Method("GetTeamAllPetInfo", &PetMgr::GetTeamAllPetInfo);
    type.Method("GetBagAllPetInfo", &PetMgr::GetBagAllPetInfo);
    type.Method("GetAllPetInfo", &PetMgr::GetAllPetInfo);
    type.Method("GetTeamPetInfo", &PetMgr::GetTeamPetInfo);
    type.Method("GetBagPetInfo", &PetMgr::GetBagPetInfo);
    type.Method("GetTeamPetInfoByPetId", &PetMgr::GetTeamPetInfoByPetId);
    type.Method("GetBagPetInfoByPetId", &PetMgr::GetBagPetInfoByPetId);
    type.Method("GetPetInfoByPetId", &PetMgr::GetPetInfoByPetId);
    type.Method("GetTeamPetByPetCfgId", &PetMgr::GetTeamPetByPetCfgId);
    // The record comes back without refreshed extra values, unlike those of the lookups bound just
    // above.
    type.Method("GetHaveSkillId", &PetMgr::GetHaveSkillId);
    type.Method("GetPetContainerPosByPetId", &PetMgr::GetPetContainerPosByPetId);
    type.Method("IsHavePetCfgId", &PetMgr::IsHavePetCfgId);
    type.Method("GetPetNumber", &PetMgr::GetPetNumber);
    type.Method("IsPetFull", &PetMgr::IsPetFull);
    type.Method("GetBagCapacity", &PetMgr::GetBagCapacity);
    type.Method("GetMaxBagCapacity", &PetMgr::GetMaxBagCapacity);
    type.Method("GetFightPower", &PetMgr::GetFightPower);
    // A guard registered from a script is held as a bare pointer, so it has to be unregistered
    // while it still exists.
    type.Method("RegCheckPetCanDelete", &PetMgr::RegCheckPetCanDelete);
    type.Method("UnRegCheckPetCanDelete", &PetMgr::UnRegCheckPetCanDelete);
    // IsCanDeleteTeamPet is not bound. Its verdict reaches scripts as ePCDT_TeamPet in the result
    // of this method.
    type.Method("IsCanDeletePet", &PetMgr::IsCanDeletePet);
    type.Method("GetFollowPetInstId", &PetMgr::GetFollowPetInstId);
    type.Method("OnEvolutionFinish", &PetMgr::OnEvolutionFinish);
    // Two overloads share this name, so a plain member pointer would be ambiguous. The lambda
    // picks the one that takes a container and a slot.
    type.Method("GetPetPosInfo", [](PetMgr& pets, ePetContainerType container, std::uint32_t slot) {
        return pets.GetPetPosInfo(container, slot);
    });

    // The requests return nothing. A script learns of the outcome from the events below, and
    // learns nothing if a request was dropped for want of a pet.
    type.Method("Rename", &PetMgr::Rename);
    type.Method("ReleasePet", &PetMgr::ReleasePet);
    type.Method("BatchReleasePet", &PetMgr::BatchReleasePet);
    type.Method("LockPet", &PetMgr::LockPet);
    type.Method("SwitchPet", &PetMgr::SwitchPet);
    type.Method("MovePetToBag", &PetMgr::MovePetToBag);
    type.Method("MovePetToTeam", &PetMgr::MovePetToTeam);
    type.Method("RequireResetInfo", &PetMgr::RequireResetInfo);
    type.Method("ResetPet", &PetMgr::ResetPet);
    // The spelling is part of the script interface, so correcting it means changing the scripts as
    // well.
    type.Method("PetBagUnlcokReq", &PetMgr::PetBagUnlcokReq);
    type.Method("SwitchPetSkillPos", &PetMgr::SwitchPetSkillPos);
    type.Method("UpStarLv", &PetMgr::UpStarLv);
    type.Method("IntimacyConvert", &PetMgr::IntimacyConvert);
    type.Method("FollowPetInfoChangePetReq", &PetMgr::FollowPetInfoChangePetReq);
    type.Method("NewSkillSelect", &PetMgr::NewSkillSelect);
    // Of the two overloads scripts get the one with pet ids, so they need not build position
    // messages. The lambda settles which one is meant.
    type.Method("PetExchangeItem",
                [](PetMgr& pets, const List<std::uint64_t>& petIds) { pets.PetExchangeItem(petIds); });

    type.Subscribable("OnPetDeathReviveAction", &PetMgr::OnPetDeathReviveAction);
    // The sync events carry no arguments, so a subscriber reads the collection again. One sync
    // raises its event once, however many slots it changed.
    type.Subscribable("OnTeamPetInfoSyncAction", &PetMgr::OnTeamPetInfoSyncAction);
    type.Subscribable("OnBagPetInfoSyncAction", &PetMgr::OnBagPetInfoSyncAction);
    type.Subscribable("OnPetUpgrateStarAction", &PetMgr::OnPetUpgrateStarAction);
    type.Subscribable("OnFollowPetChangeAction", &PetMgr::OnFollowPetChangeAction);
    // Passes the container and the slot, not the pet, so a subscriber looks the record up itself.
    type.Subscribable("OnPetLockStateAction", &PetMgr::OnPetLockStateAction);
    type.Subscribable("OnEvolutionAction", &PetMgr::OnEvolutionAction);
    type.Subscribable("OnGetNewPetAction", &PetMgr::OnGetNewPetAction);
    type.Subscribable("OnResetInfoAction", &PetMgr::OnResetInfoAction);
    type.Subscribable("OnResetResAction", &PetMgr::OnResetResAction);
    // Needed to read the result of IsCanDeletePet, where ePCDT_None stands for no objection.
    type.Enum<ePetCanDeleteType>("ePetCanDeleteType");
}

// Both kinds of registration come with their counterpart, so a script can undo what it registered.
WM_SCRIPT_CLASS(PetExtraValueMgr) {
    type.Method("RegAddValueEvent", &PetExtraValueMgr::RegAddValueEvent);
    type.Method("UnRegAddValueEvent", &PetExtraValueMgr::UnRegAddValueEvent);
    type.Method("RegAttrSystemEvent", &PetExtraValueMgr::RegAttrSystemEvent);
    type.Method("UnRegAttrSystemEvent", &PetExtraValueMgr::UnRegAttrSystemEvent);
    // Lets a script refresh a record that it got from a call that does not, such as GetAllPetInfo.
    type.Method("FillPetExtraVal", &PetExtraValueMgr::FillPetExtraVal);
    type.Enum<ePetExtraEventType>("ePetExtraEventType");
}

WM_SCRIPT_CLASS(PetMath) {
    type.Static("GetPetFightPower",
                [](const Ref<MSG::MsgPetInfo>& pet) { return PetMath::GetPetFightPower(pet); });
    // The lambda fixes the argument list that scripts see, with the stat first and the pet second.
    type.Static("GetAttrValue", [](ePetValueType stat, const Ref<MSG::MsgPetInfo>& pet) {
        return PetMath::GetAttrValue(stat, pet);
    });
    type.Enum<ePetValueType>("ePetValueType");
}

WM_SCRIPT_CLASS(PetTool) {
    // PetTool has three overloads of this name. Scripts get the one that takes a record and a
    // colour switch; without colour the name has no degree suffix either.
    type.Static("GetPetName", [](const Ref<MSG::MsgPetInfo>& pet, bool isChangeColor) {
        return PetTool::GetPetName(pet, isChangeColor);
    });
    type.Static("GetPetSkillEffect", &PetTool::GetPetSkillEffect);
    type.Static("GetAttributeNameSuffix", &PetTool::GetAttributeNameSuffix);
    type.Static("GetPetEffectPosGO", &PetTool::GetPetEffectPosGO);
    type.Static("SetPetStarSprite", &PetTool::SetPetStarSprite);
    // The handle arrives by value, so it can be moved on into PetTool without another copy.
    type.Static("SetPetRankSprite",
                [](Handle<Sprite> sprite, const Ref<PetConfig>& species, bool fullRankName) {
                    PetTool::SetPetRankSprite(std::move(sprite), species, fullRankName);
                });
    type.Enum<eSkillEffectPos>("eSkillEffectPos");
}

WM_SCRIPT_CLASS(PetConfig) {
    // The lookup belongs to PetConfigMgr but is bound under PetConfig, so scripts need one name
    // for the row and its lookup. PetTool tests its result for null, and a script should expect
    // null too.
    type.Static("GetConfig", [](int id) { return PetConfigMgr::Instance().GetConfig(id); });
    type.ReadOnly("ID", &PetConfig::ID);
    type.ReadOnly("Name", &PetConfig::Name);
    type.ReadOnly("ResourceName", &PetConfig::ResourceName);
    type.ReadOnly("Rank", &PetConfig::Rank);
    // A list, since a pet can have more than one type. Its entries are values of the
    // ePetAttributeType bound below.
    type.ReadOnly("Type", &PetConfig::Type);
    type.ReadOnly("PetCry", &PetConfig::PetCry);
    type.Enum<ePetAttributeType>("ePetAttributeType");
}

// Follows the pattern of PetConfig: a lookup through the manager's instance and fields that
// scripts can read but not set.
WM_SCRIPT_CLASS(SkillConfig) {
    type.Static("GetConfig", [](int id) { return SkillConfigMgr::Instance().GetConfig(id); });
    type.ReadOnly("ID", &SkillConfig::ID);
    type.ReadOnly("Name", &SkillConfig::Name);
    type.ReadOnly("Resource", &SkillConfig::Resource);
    type.ReadOnly("Type", &SkillConfig::Type);
    type.ReadOnly("DamageClass", &SkillConfig::DamageClass);
    type.ReadOnly("Target", &SkillConfig::Target);
    type.Enum<eSkillDamageClass>("eSkillDamageClass");
    // Also the result type of GetPetSkillEffect, which is bound under PetTool.
    type.Enum<ePetSkillEffect>("ePetSkillEffect");
}

}  // namespace wm
