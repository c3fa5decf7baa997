/*
 * Builds a show from a prefab and plays it to its end. The entry methods gather caster, targets
 * and side into one info, and Build turns the records found on the show's node into steps. Run,
 * called each frame, starts the steps that are due, advances those in progress and goes to Finish
 * once all are finished. Finish returns the node and runs the waiting actions. A show asked for
 * while another is playing is ignored.
 */
#include "battle/shows/fight_performance.h"

#include "assets/local_asset_mgr.h"
#include "battle/objects/pet_object.h"
#include "battle/room/fight_room.h"
#include "battle/scene/fight_camera_ctrl.h"
#include "battle/scene/fight_resource_pool.h"
#include "battle/scene/fighting_resource_mono.h"
#include "battle/shows/camera_steps.h"
#include "battle/shows/effect_steps.h"
#include "battle/shows/pet_steps.h"
#include "core/co_delegator.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/prefab.h"
#include "pets/tables/skill_config.h"

namespace wm {
namespace {

using enum eSkillPerformanceState;

constexpr Vec3 kShowPosition{1, 1, 1};

Ref<Prefab> LoadShow(const std::string& name, bool isSecond = false) {
    // The name is both the folder and the start of the prefab's name: "Fire" loads
    // "Fire_PERFORMANCE" from the folder "Fire", or "Fire_PERFORMANCE2" for the second show.
    const std::string assetName = name + (isSecond ? "_PERFORMANCE2" : "_PERFORMANCE");
    const Ref<Prefab> asset = LocalAssetMgr::Instance().LoadSkillEffect(name, assetName);
    if (!asset) {
        Log::Warning("There is no show {0}", assetName);
    }
    return asset;
}

// A step that fails must not keep the battle waiting.
void Attempt(ISkillPerformance& step, void (ISkillPerformance::*operation)()) {
    if (!Guard("A show's step", [&] { (step.*operation)(); })) {
        step.End();
    }
}

}  // namespace

void FightPerformance::SkillPerformance(int skillId, const Ref<PetObject>& caster,
                                        const List<Ref<PetObject>>& targets, bool isStockpile) {
    const Ref<SkillConfig> skill = SkillConfigMgr::Instance().GetConfig(skillId);
    // Without a config row, a caster or its room nothing is played, and finish actions already
    // waiting are not touched.
    if (!skill || !caster || !caster->GetFightRoom()) {
        return;
    }
    SkillPerformanceInfo info;
    info.fightRoom = caster->GetFightRoom();
    info.casterPetObject = caster->GetSceneNode();
    info.isOurPerformance = caster->IsPlayerCampPet();
    for (const Ref<PetObject>& target : targets) {
        // Empty targets are left out, so a place in the new list need not match the place in the
        // one passed in.
        if (target) {
            info.targetPetObjectList.push_back(target->GetSceneNode());
        }
    }
    // A skill with Stockpile set has two shows: the call with isStockpile plays the first, the
    // call without it the second. Other skills use the first in both cases.
    Build(LoadShow(skill->Resource, skill->Stockpile && !isStockpile), std::move(info));
}

// Works from bare scene nodes, without pet objects. The info has no fight room here, so steps of
// such a show cannot count on one.
void FightPerformance::SkillPerformance(const Ref<Prefab>& asset, Handle<Node> caster, bool isOur,
                                        const List<Handle<Node>>& targets) {
    SkillPerformanceInfo info;
    info.casterPetObject = std::move(caster);
    info.isOurPerformance = isOur;
    info.targetPetObjectList = targets;
    Build(asset, std::move(info));
}

void FightPerformance::SkillPerformanceWithName(const std::string& name, const Action<>& finished) {
    Build(LoadShow(name), {});
    // If nothing was built and no other show has steps, the list is empty and the action runs in
    // the next frame. If another show is playing, the action waits for the end of that one.
    AddPerformanFinishAction(finished);
}

// Mono and Record are deduced from the member pointer, so a call names only the step's type. A
// show without the named child adds no steps; a child with three records adds three.
template <class Step, class Mono, class Record>
void FightPerformance::AddSteps(const SkillPerformanceInfo& info, std::string_view child,
                                List<Record> Mono::* records) {
    if (const Handle<Mono> settings = effectPerformanceGO->Get<Mono>(child)) {
        for (const Record& record : (*settings).*records) {
            skillPerformanceList.push_back(MakeRef<Step>(info, record));
        }
    }
}

void FightPerformance::Build(const Ref<Prefab>& asset, SkillPerformanceInfo info) {
    if (!asset || IsPlaying() || !fightResMono) {
        return;
    }
    effectPerformanceGO = fightResMono->fightResourcePool->SpawnSceneNode(asset, kShowPosition, {});
    // The info must be complete before the first AddSteps, because each step receives it when it
    // is made. The order of the calls below is also the order in which steps due in the same frame
    // start.
    info.performanceGO = effectPerformanceGO;
    info.fightingResMono = fightResMono;
    AddSteps<EffectSkillPerformance>(info, "EffectInfoMono", &SkillEffectInfoMono::effectInfo);
    AddSteps<FlyEffectSkillPerformance>(info, "FlyEffectInfoMono", &SkillFlyEffectInfoMono::flyEffectInfo);
    AddSteps<PetBodyMoveSkillPerformance>(info, "PetBodyMoveInfoMono",
                                          &SkillPetBodyMoveInfoMono::bodyMoveInfo);
    AddSteps<PetColorSkillPerformance>(info, "PetColorInfoMono", &SkillPetColorInfoMono::petColorInfo);
    AddSteps<PetStopSkillPerformance>(info, "PetStopInfoMono", &SkillPetStopInfoMono::petStopInfo);
    AddSteps<PetVisibleSkillPerformance>(info, "PetVisibleInfoMono",
                                         &SkillPetVisibleInfoMono::petVisibleInfo);
    AddSteps<CameraEffectSkillPerformance>(info, "CameraEffectInfoMono",
                                           &SkillCameraEffectInfoMono::cameraEffectInfo);
    AddSteps<CameraPositionSkillPerformance>(info, "CameraPositionInfoMono",
                                             &SkillCameraPositionInfoMono::cameraMoveInfo);
    AddSteps<CameraMoveSkillPerformance>(info, "CameraMoveInfoMono",
                                         &SkillCameraMoveInfoMono::cameraMoveInfo);
    AddSteps<CameraShakeSkillPerformance>(info, "CameraShakeInfoMono",
                                          &SkillCameraShakeInfoMono::cameraShakeInfo);
    AddSteps<NoShowSceneSkillPerformance>(info, "NoShowSceneInfoMono",
                                          &SkillNoShowSceneInfoMono::noShowSceneInfo);
}

void FightPerformance::AddPerformanFinishAction(const Action<>& finished) {
    // Binds the action to this object, so that one still waiting for the next frame ends with the
    // battle.
    const Action<> withinBattle{this, finished};
    if (skillPerformanceList.empty()) {
        CoDelegator::DelayFrameAction(withinBattle);
    } else {
        finishActions.push_back(withinBattle);
    }
}

void FightPerformance::Run() {
    if (!IsPlaying()) {
        return;
    }
    // Starting comes in a loop of its own before the running, so a step that starts in this frame
    // also gets its first Run in it. A step that finished at once is skipped there.
    for (const Ref<ISkillPerformance>& step : skillPerformanceList) {
        if (step->GetCurrentPerformanceState() == eSPS_UnPerformance &&
            Time::Now() >= step->GetPerformanceTime()) {
            Attempt(*step, &ISkillPerformance::Performance);
        }
    }
    bool isOver = true;
    for (const Ref<ISkillPerformance>& step : skillPerformanceList) {
        if (step->GetCurrentPerformanceState() == eSPS_InPerformancing) {
            Attempt(*step, &ISkillPerformance::Run);
        }
        // The state is read again after Run, which may have finished the step. A step that is not
        // yet due keeps the show open; with no steps at all isOver stays true.
        isOver = isOver && step->GetCurrentPerformanceState() == eSPS_Finished;
    }
    if (isOver) {
        Finish();
    }
}

void FightPerformance::Finish() {
    // Taken first, since an action may end the battle.
    const Ref<FightCameraCtrl> camera = fightResMono->fightCameraCtrl;
    // The old show's steps and node are gone before the actions run, so an action that starts the
    // next show does not mix with it.
    skillPerformanceList.clear();
    fightResMono->fightResourcePool->DespawnObject(std::exchange(effectPerformanceGO, nullptr));
    // The actions are moved out first, so one that adds another does not change the list being
    // walked. Each is guarded, so a failure does not stop the rest.
    for (const Action<>& action : std::exchange(finishActions, {})) {
        Guard("The end of a show", action);
    }
    // Uses the Ref taken above, since Release may have emptied fightResMono by now. If an action
    // built a new show, its steps start only in a later Run, after this reset.
    camera->ResetCameraPosition();
}

void FightPerformance::Release() {
    // Waiting actions are dropped without being run.
    skillPerformanceList.clear();
    finishActions.clear();
    effectPerformanceGO = nullptr;
    // From here on Build returns at once, so no new show can start.
    fightResMono = nullptr;
    EndLifetime();
}

}  // namespace wm
