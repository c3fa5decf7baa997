/*
 * Offers the battle's objects to scripts: the room's pets and trainers, effects, the camera and
 * the shows. Each block ties names to C++ methods, and the strings are what scripts see, so a C++
 * method can be renamed freely as long as its string stays. Lambdas stand in where the script's
 * parameters or result differ from the method's, or where an overload must be picked.
 */
#include "battle/objects/fight_object_room_module.h"
#include "battle/objects/pet_actor.h"
#include "battle/objects/pet_object.h"
#include "battle/objects/trainer_object.h"
#include "battle/room/fight_room.h"
#include "battle/scene/fight_camera_ctrl.h"
#include "battle/scene/fight_resource_pool.h"
#include "battle/scene/fighting_resource_mono.h"
#include "battle/shows/fight_performance.h"
#include "engine/anim/animator.h"
#include "engine/scene/node.h"
#include "engine/script/script_class.h"
#include "pets/tables/pet_config.h"

namespace wm {

WM_SCRIPT_CLASS(FightObjectRoomModule) {
    type.Method("CreatePetObject", &FightObjectRoomModule::CreatePetObject);
    // The lambda has no declared return type and so returns by value, even if the method should
    // return a reference.
    type.Method("GetPetObject",
                [](FightObjectRoomModule& self, std::uint64_t id) { return self.GetPetObject(id); });
    // Scripts get the bare values of the collection, without its keys.
    type.Method("GetAllPetObject",
                [](FightObjectRoomModule& self) { return self.GetAllPetObject().Values(); });
    type.Method("RemovePetObject", &FightObjectRoomModule::RemovePetObject);
    type.Method("GetTrainerObject", &FightObjectRoomModule::GetTrainerObject);
}

WM_SCRIPT_CLASS(IFightObject) {
    type.Method("SetVisible", &IFightObject::SetVisible);
    type.Method("GetSceneNode", &IFightObject::GetSceneNode);
    type.Method("GetPosition", &IFightObject::GetPosition);
    type.Method("GetId", &IFightObject::GetId);
}

WM_SCRIPT_CLASS(TrainerObject) {
    type.Method("SetBool", &TrainerObject::SetBool);
    type.Method("GetAnimator", &TrainerObject::GetAnimator);
}

WM_SCRIPT_CLASS(PetObject) {
    // Spelled `GetID` here but `GetId` in `IFightObject`. The strings differ in case, so they are
    // two separate names and neither may be dropped for the other.
    type.Method("GetID", &PetObject::GetID);
    type.Method("GetPetInfo", &PetObject::GetPetInfo);
    type.Method("GetPetCfg", &PetObject::GetPetCfg);
    type.Method("GetPetActor", &PetObject::GetPetActor);
    type.Method("GetBodyAnimator", &PetObject::GetBodyAnimator);
    type.Method("GetCampType", &PetObject::GetCampType);
    type.Method("IsPlayerCampPet", &PetObject::IsPlayerCampPet);
    type.Method("IsShiny", &PetObject::IsShiny);
    type.Method("GetName", &PetObject::GetName);
    type.Method("GetHp", &PetObject::GetHp);
    type.Method("GetMaxHp", &PetObject::GetMaxHp);
    type.Method("IsDeath", &PetObject::IsDeath);
    type.Method("SubHp", &PetObject::SubHp);
    type.Method("AddHp", &PetObject::AddHp);
    type.Method("SetColor", &PetObject::SetColor);
    type.Method("SetColorCO", &PetObject::SetColorCO);
    type.Method("SetRenderVisible", &PetObject::SetRenderVisible);
    type.Method("GetEffectPosGO", &PetObject::GetEffectPosGO);
    type.Enum<eSkillEffectPos>("eSkillEffectPos");
}

WM_SCRIPT_CLASS(PetActor) {
    type.Method("Trigger", &PetActor::Trigger);
    type.Method("Pause", &PetActor::Pause);
    type.Method("Resume", &PetActor::Resume);
    type.Method("GetAnimator", &PetActor::GetAnimator);
    type.Enum<ePetAnimationType>("ePetAnimationType");
}

// The way from the room to the pool, the camera and the shows, whose own methods are registered in
// the blocks below.
WM_SCRIPT_CLASS(FightReourceMonoRoomModule) {
    type.Method("GetResourcePool", &FightReourceMonoRoomModule::GetResourcePool);
    type.Method("GetCameraCtrl", &FightReourceMonoRoomModule::GetCameraCtrl);
    type.Method("GetFightPerformance", &FightReourceMonoRoomModule::GetFightPerformance);
}

WM_SCRIPT_CLASS(FightResourcePool) {
    // Fixes what a script passes: folder, name and place.
    type.Method("PlayEffect", [](FightResourcePool& self, const std::string& folder, const std::string& name,
                                 Vec3 at) { return self.PlayEffect(folder, name, at); });
    // The fourth argument is filled with an empty value, so a script cannot choose it; its
    // callback goes into the fifth.
    type.Method("PlayOnceEffect",
                [](FightResourcePool& self, const std::string& folder, const std::string& name, Vec3 at,
                   const Action<>& finished) { return self.PlayOnceEffect(folder, name, at, {}, finished); });
    type.Method("DespawnEffect", &FightResourcePool::DespawnEffect);
}

WM_SCRIPT_CLASS(FightCameraCtrl) {
    type.Method("SetTrigger", &FightCameraCtrl::SetTrigger);
    type.Method("ResetTrigger", &FightCameraCtrl::ResetTrigger);
    type.Method("GetAnimationTime", &FightCameraCtrl::GetAnimationTime);
    type.Method("ResetCameraPosition", &FightCameraCtrl::ResetCameraPosition);
    type.Method("PlayCameraEffect", &FightCameraCtrl::PlayCameraEffect);
}

// Scripts can start a show and wait for its end. `Run` and `Release` are not among the names, so
// driving and clearing the shows stays with C++.
WM_SCRIPT_CLASS(FightPerformance) {
    // `SkillPerformance` is overloaded, so its bare address would be ambiguous. The lambda picks
    // the version that takes a skill's id and pets, not the one with a prefab.
    type.Method("SkillPerformance", [](FightPerformance& self, int skillId, const Ref<PetObject>& caster,
                                       const List<Ref<PetObject>>& targets, bool isStockpile) {
        self.SkillPerformance(skillId, caster, targets, isStockpile);
    });
    // A method pointer does not carry default arguments, so the C++ default for `finished` plays
    // no part in this binding.
    type.Method("SkillPerformanceWithName", &FightPerformance::SkillPerformanceWithName);
    // `SkillPerformance` takes no callback, so a script that must go on after such a show
    // registers here.
    type.Method("AddPerformanFinishAction", &FightPerformance::AddPerformanFinishAction);
}

}  // namespace wm
