#pragma once

#include <typeindex>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"
#include "engine/base/task.h"
#include "world/movement/walk_checks.h"

namespace MSG {
struct MsgRuneTowerFightNextLayerRes;
}

namespace wm {

enum class eGameStage : int;
class IRuneTowerSceneAction;
class RuneTowerNpcObject;

/// The tower scene during a series: the keeper standing there and the steps of its visit.
class RuneTowerSceneMgr : public Singleton<RuneTowerSceneMgr>, public IGameModule, public ICheckChangeScene {
public:
    RuneTowerSceneMgr();

    void Init() override;
    void Release() override;

    const Ref<RuneTowerNpcObject>& GetRuneTowerNpcObject() const { return runeTowerNpcObject; }

    template <class T>
    T& GetSceneAction() const {
        return static_cast<T&>(*sceneActionDict.At(typeid(T)));
    }

    /// Releases the keeper.
    void Clear();

    bool IsCanChangeScene() override;

    /// After a lost connection has ended the visit: whatever waits on it lets go too.
    Event<> OnVisitDroppedAction;

private:
    void OnDisConnecAction();
    void OnStagePreSuccess(eGameStage entered, eGameStage left);
    void OnStageSuccess(eGameStage entered, eGameStage left);
    void OnPreStartFight();
    void onFightNextLayerRes(Ref<MSG::MsgRuneTowerFightNextLayerRes> reply);
    void CreateNextNpc();
    void ReleaseNpc();
    void StartFightControls();
    template <class T>
    void AddSceneAction();

    Ref<RuneTowerNpcObject> runeTowerNpcObject;
    OrderedMap<std::type_index, Ref<IRuneTowerSceneAction>> sceneActionDict;
    TaskHandle fightControls;
};

}  // namespace wm
