/*
 * Turns the sides and places named in a step's record into nodes of the scene, and keeps count of
 * what a running step waits for. `Models` picks the pets' nodes, from which come the pets to act
 * on and the points for effects; scene points are looked up by name. Steps reach all this through
 * `Pets` and `Points`. A step starts in `Performance` and ends when each `Completion` it took has
 * been called, or at once through `End`.
 */
#include "battle/shows/skill_performance.h"

#include "battle/objects/pet_object.h"
#include "battle/room/fight_room.h"
#include "battle/scene/fighting_resource_mono.h"
#include "engine/base/clock.h"
#include "engine/scene/node.h"

namespace wm {
namespace {

using enum eSkillEffectPosType;

// Used for shows of the player's side. If pet A hits A and B, only B is left; if A targets just
// itself, A stays, so the step still has a pet to act on.
List<Handle<Node>> Targets(const SkillPerformanceInfo& info) {
    List<Handle<Node>> targets = info.targetPetObjectList;
    if (targets.Count() > 1) {
        targets.Remove(info.casterPetObject);
    }
    return targets;
}

// Once mirrored, `eSEPT_CasterCamp` stands for the player's camp.
Handle<Node> FirstOfCamp(const SkillPerformanceInfo& info, bool isPlayers) {
    if (!info.fightRoom) {
        return nullptr;
    }
    const Ref<FightCamp> camp = isPlayers ? info.fightRoom->GetPlayerCamp() : info.fightRoom->GetEnemyCamp();
    const List<Ref<PetObject>> pets = camp->GetPetAllObject();
    // One pet stands for the whole camp. An empty camp gives null, which `GetPetObjectByPosType`
    // drops.
    return pets.empty() ? nullptr : pets.front()->GetSceneNode();
}

List<Handle<Node>> Models(const SkillPerformanceInfo& info, eSkillEffectPosType type) {
    const bool isOur = info.isOurPerformance;
    // Mirrored twice for the enemy: `eSEPT_Caster` becomes `eSEPT_Targeter`, and that branch then
    // returns the caster as `isOur` is false. A change to one half needs the same change in the
    // other.
    switch (const eSkillEffectPosType actual = SkillEffectPos::GetActualPosType(info, type)) {
        case eSEPT_Caster:
            return isOur ? List<Handle<Node>>{info.casterPetObject} : info.targetPetObjectList;
        case eSEPT_Targeter:
            return isOur ? Targets(info) : List<Handle<Node>>{info.casterPetObject};
        case eSEPT_CasterCamp:
        case eSEPT_TargeterCamp:
            return {FirstOfCamp(info, actual == eSEPT_CasterCamp)};
        // Scene types and `eSEPT_None` select no pets; `GetEffectPos` counts on this to add
        // nothing to a scene point.
        default:
            return {};
    }
}

const char* SideName(const SkillPerformanceInfo& info, eSkillEffectPosType type) {
    if (type == eSEPT_SceneMiddle) {
        return "Center";
    }
    // In an enemy show `eSEPT_SceneSelf` gives true == false, hence "Enemy", and
    // `eSEPT_SceneEnemy` gives false == false, hence "Self".
    return (type == eSEPT_SceneSelf) == info.isOurPerformance ? "Self" : "Enemy";
}

Handle<Node> ScenePoint(const SkillPerformanceInfo& info, eSkillEffectPosType type, eSkillEffectPos pos) {
    const Handle<Node> points = Node::FindInScenes("BattleSceneEffectPos");
    const Handle<Node> side = points ? points->Find(SideName(info, type)) : nullptr;
    if (!side) {
        return nullptr;
    }
    Handle<Node> point;
    if (pos == eSkillEffectPos::eSEP_Top) {
        point = side->Find("Top");
    } else if (pos == eSkillEffectPos::eSEP_Foot) {
        point = side->Find("Bottom");
    }
    // Serves the other positions as well as a side that lacks its "Top" or "Bottom". It can still
    // be null.
    return point ? point : side->Find("Middle");
}

}  // namespace

eSkillEffectPosType SkillEffectPos::GetActualPosType(const SkillPerformanceInfo& info,
                                                     eSkillEffectPosType type) {
    if (info.isOurPerformance) {
        return type;
    }
    switch (type) {
        case eSEPT_Caster:
            return eSEPT_Targeter;
        case eSEPT_Targeter:
            return eSEPT_Caster;
        case eSEPT_CasterCamp:
            return eSEPT_TargeterCamp;
        case eSEPT_TargeterCamp:
            return eSEPT_CasterCamp;
        // Scene types pass unchanged, since `SideName` does their mirroring.
        default:
            return type;
    }
}

List<SkillPetInfo> SkillEffectPos::GetPetObjectByPosType(const SkillPerformanceInfo& info,
                                                         eSkillEffectPosType type) {
    List<SkillPetInfo> pets;
    for (const Handle<Node>& model : Models(info, type)) {
        if (model) {
            pets.push_back(SkillPetInfo(model));
        }
    }
    return pets;
}

List<Handle<Node>> SkillEffectPos::GetEffectPos(const SkillPerformanceInfo& info, eSkillEffectPosType type,
                                                eSkillEffectPos pos) {
    List<Handle<Node>> points;
    // Relies on the scene types being consecutive values, with these two as the ends.
    if (type >= eSEPT_SceneMiddle && type <= eSEPT_SceneEnemy) {
        points.push_back(ScenePoint(info, type, pos));
    }
    for (const SkillPetInfo& pet : GetPetObjectByPosType(info, type)) {
        points.push_back(pet.GetEffectPosGO(pos));
    }
    // Both sources can yield null, so callers get a list that may be empty but holds no null
    // points.
    points.RemoveAll([](const Handle<Node>& point) { return !point; });
    return points;
}

// The start is kept as a clock time: built at 100 with a delay of 1.5, the step is due at 101.5.
ISkillPerformance::ISkillPerformance(SkillPerformanceInfo info, float delay)
    : performanceInfo(std::move(info)), performanTime(Time::Now() + delay) {}

void ISkillPerformance::Performance() {
    // Set before `Begin`, so a step that ends itself in there is not marked as running again.
    currentState = eSkillPerformanceState::eSPS_InPerformancing;
    // The start is waited for too, so a step that finds nothing to do ends here.
    const Action<> begun = Completion();
    Begin();
    begun();
}

Action<> ISkillPerformance::Completion() {
    // Counts when taken, not when called. Each result must be called exactly once: a forgotten one
    // keeps the step running, and a second call ends it too early.
    ++totalFinishCount;
    return {this, &ISkillPerformance::Finished};
}

void ISkillPerformance::Finished() {
    if (--totalFinishCount <= 0) {
        End();
    }
}

List<SkillPetInfo> ISkillPerformance::Pets(eSkillEffectPosType type) const {
    return SkillEffectPos::GetPetObjectByPosType(performanceInfo, type);
}

List<Handle<Node>> ISkillPerformance::Points(eSkillEffectPosType type, eSkillEffectPos pos) const {
    return SkillEffectPos::GetEffectPos(performanceInfo, type, pos);
}

// Needs `fightingResMono` to be set and alive, as a reference cannot express that there is none.
FightingResrouceMono& ISkillPerformance::Resources() const {
    return *performanceInfo.fightingResMono;
}

}  // namespace wm
