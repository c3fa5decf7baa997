#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ordered_map.h"
#include "engine/base/task.h"

namespace MSG {
struct LeaveSync;
struct MsgScenePetObject;
struct MsgScenePetObjectSync;
struct MsgScenePetSelectCommandRes;
struct MsgScenePetStatusSync;
}  // namespace MSG

namespace wm {

class SceneObject;
class ScenePetObject;

enum class eScenePetCommandType : std::uint32_t { eSPCT_None = 0, eSPCT_Fight = 1 };

/// The pets that the server stands in the world: their records, their objects once visible, and the walk up
/// to one that is touched.
class ScenePetMgr : public Singleton<ScenePetMgr>, public IGameModule {
public:
    /// The walk up ends within this many talk ranges of the pet.
    static constexpr float kInRangeScale = 1.5F;

    /// ... and stops this short of the point touched.
    static constexpr float kWalkShortOfHit = 0.1F;

    void Init() override;
    void Release() override;
    void Run() override {}

    void UseScenePetCommand(std::uint32_t scenePetId, eScenePetCommandType commandType,
                            std::uint32_t unParam1, std::uint32_t unParam2);

    /// Every reply to a command.
    Event<Ref<MSG::MsgScenePetSelectCommandRes>> OnScenePetCommandResAction;

    /// Empty while no pet is being walked up to.
    const Ref<SceneObject>& GetTargetObject() const { return targetObject; }

private:
    void onScenePetSync(Ref<MSG::MsgScenePetObjectSync> sync);
    void onStatusSync(Ref<MSG::MsgScenePetStatusSync> sync);
    void onScecePetCommandRes(Ref<MSG::MsgScenePetSelectCommandRes> res);
    void OnLeaveSync(Ref<MSG::LeaveSync> sync);
    void onDisConnecAction();

    Task createScenePetObjectCO(Ref<MSG::MsgScenePetObject> record);
    void createScenePetObject(const Ref<MSG::MsgScenePetObject>& record) const;

    void OnSelectedTargetAction(Ref<SceneObject> sceneObj, Vec3 hitPos);
    void OnClickedEmptyAction();
    void OnRemoveObjectAction(Ref<SceneObject> sceneObject);
    void onWalkFinishedAction(bool isFinished, bool fromClick);
    bool isScenePetInRange() const;

    OrderedMap<std::uint32_t, Ref<MSG::MsgScenePetObject>> msgScenePetDict;
    Ref<SceneObject> targetObject;
};

}  // namespace wm
