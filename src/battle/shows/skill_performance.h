#pragma once

#include "battle/shows/skill_pet_info.h"
#include "engine/base/callback.h"

namespace wm {

class FightingResrouceMono;
class FightRoom;

/// What a show is about. A named show has no room, caster or targets.
struct SkillPerformanceInfo {
    Handle<FightRoom> fightRoom;
    Handle<Node> casterPetObject;
    /// The caster is on the player's side.
    bool isOurPerformance = false;
    List<Handle<Node>> targetPetObjectList;
    Handle<FightingResrouceMono> fightingResMono;
    Handle<Node> performanceGO;
};

/// Finds the pets and the points that a step names. "Self" is the caster's side, whoever casts.
namespace SkillEffectPos {

/// In a show of the other side, caster and targets change places, and so do their camps.
eSkillEffectPosType GetActualPosType(const SkillPerformanceInfo& info, eSkillEffectPosType type);

List<SkillPetInfo> GetPetObjectByPosType(const SkillPerformanceInfo& info, eSkillEffectPosType type);
List<Handle<Node>> GetEffectPos(const SkillPerformanceInfo& info, eSkillEffectPosType type,
                                eSkillEffectPos pos);

}  // namespace SkillEffectPos

enum class eSkillPerformanceState : int {
    eSPS_UnPerformance = 0,
    eSPS_InPerformancing = 1,
    eSPS_Finished = 2
};

/// One step of a show. It dies with its show, and so does whatever it has put off.
class ISkillPerformance : public Tracked {
public:
    /// Starts the step.
    void Performance();
    /// In every frame from its start to its end.
    virtual void Run() {}
    /// Ends it, whatever it still waits for.
    void End() { currentState = eSkillPerformanceState::eSPS_Finished; }

    eSkillPerformanceState GetCurrentPerformanceState() const { return currentState; }
    double GetPerformanceTime() const { return performanTime; }

protected:
    ISkillPerformance(SkillPerformanceInfo info, float delay);

    virtual void Begin() = 0;

    /// One more thing to wait for, which calls the result when it is over. The last to do so ends the step.
    Action<> Completion();

    List<SkillPetInfo> Pets(eSkillEffectPosType type) const;
    List<Handle<Node>> Points(eSkillEffectPosType type, eSkillEffectPos pos) const;
    FightingResrouceMono& Resources() const;

    SkillPerformanceInfo performanceInfo;

private:
    void Finished();

    eSkillPerformanceState currentState = eSkillPerformanceState::eSPS_UnPerformance;
    double performanTime;
    int totalFinishCount = 0;
};

/// A step of the kind that `Record` describes.
template <class Record>
class SkillStep : public ISkillPerformance {
public:
    SkillStep(const SkillPerformanceInfo& info, const Record& record)
        : ISkillPerformance(info, record.Time), record(record) {}

protected:
    Record record;
};

}  // namespace wm
