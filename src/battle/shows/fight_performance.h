#pragma once

#include <string>

#include "engine/base/callback.h"
#include "engine/base/handle.h"
#include "engine/base/list.h"

namespace wm {

class FightingResrouceMono;
class ISkillPerformance;
class Node;
class PetObject;
class Prefab;
struct SkillPerformanceInfo;

/// Plays a battle's shows, one at a time: a request during a show is dropped. A show that is missing is
/// logged, and whoever waits for it goes on in the next frame.
class FightPerformance : public Tracked {
public:
    explicit FightPerformance(Handle<FightingResrouceMono> owner) : fightResMono(std::move(owner)) {}

    /// A skill that stores up has a second show, for when `isStockpile` is false.
    void SkillPerformance(int skillId, const Ref<PetObject>& caster, const List<Ref<PetObject>>& targets,
                          bool isStockpile);
    void SkillPerformance(const Ref<Prefab>& asset, Handle<Node> caster, bool isOur,
                          const List<Handle<Node>>& targets);
    void SkillPerformanceWithName(const std::string& name, const Action<>& finished = {});

    /// Runs when the current show ends, or without one in the next frame; never after the battle.
    void AddPerformanFinishAction(const Action<>& finished);
    bool IsPlaying() const { return static_cast<bool>(effectPerformanceGO); }

    void Run();
    void Release();

private:
    void Build(const Ref<Prefab>& asset, SkillPerformanceInfo info);
    template <class Step, class Mono, class Record>
    void AddSteps(const SkillPerformanceInfo& info, std::string_view child, List<Record> Mono::* records);
    void Finish();

    Handle<FightingResrouceMono> fightResMono;
    List<Ref<ISkillPerformance>> skillPerformanceList;
    List<Action<>> finishActions;
    Handle<Node> effectPerformanceGO;
};

}  // namespace wm
