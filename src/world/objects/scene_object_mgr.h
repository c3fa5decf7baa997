#pragma once

#include <array>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "world/game_stage.h"
#include "world/objects/scene_object.h"

namespace MSG {
struct MsgScenePetObject;
struct PlayerSelfInfoSync;
struct ProxyPlayerObject;
}  // namespace MSG

namespace wm {

class BerrySoftSoilObject;
class DropItemObject;
class NpcObject;
class PlayerObject;
class ProxyPlayerObject;
class ScenePetObject;
struct BerrySoftSoilConfig;
struct DropItemConfig;
struct NpcConfig;

/// Owns and runs every object in the world, and hides them while the world is covered. When an object comes
/// and goes is up to the manager of its kind.
class SceneObjectMgr : public Singleton<SceneObjectMgr>, public IGameModule {
public:
    using ObjectTable = OrderedMap<std::uint32_t, Ref<SceneObject>>;

    void Init() override;
    void Release() override;
    void Run() override;

    // Each gives nothing when its kind already has that id, and throws when there is no such model.
    Ref<PlayerObject> CreatePlayerObject(const MSG::PlayerSelfInfoSync& info);
    Ref<ProxyPlayerObject> CreateProxyPlayerObject(const Ref<MSG::ProxyPlayerObject>& info);
    Ref<DropItemObject> CreateDropItemObject(std::uint32_t id, const Ref<DropItemConfig>& row, Vec3 position);
    Ref<NpcObject> CreateNpcObject(std::uint32_t id, const Ref<NpcConfig>& row, Vec3 position);
    Ref<BerrySoftSoilObject> CreateBerrySoftSoilObject(std::uint32_t id, const Ref<BerrySoftSoilConfig>& row,
                                                       Vec3 position);
    Ref<ScenePetObject> CreateScenePetObject(std::uint32_t id, const Ref<MSG::MsgScenePetObject>& record);

    /// In the order of creation; empty for what is not a kind.
    const ObjectTable& GetAllObjects(eSceneNodeType type) const;
    Ref<SceneObject> GetObject(eSceneNodeType type, std::uint32_t id) const;
    Ref<NpcObject> GetNpcObject(std::uint32_t id) const;

    /// The first NPC, in the order of creation, of that row.
    Ref<NpcObject> GetNpcObjectByCfgId(std::uint32_t npcCfgId) const;

    void RemoveObject(eSceneNodeType type, std::uint32_t id);

    /// Releases every object, and raises no event.
    void ClearAll();

    Event<Ref<SceneObject>> OnCreateObjectAction;

    /// Before the object is released.
    Event<Ref<SceneObject>> OnRemoveObjectAction;

private:
    ObjectTable& TableOf(eSceneNodeType type) { return objectDict.at(static_cast<std::size_t>(type)); }
    void Register(const Ref<SceneObject>& object);

    template <class F>
    void ForEachObject(F&& action);

    void StopAndHideAll();
    void OnStartSwitchGameStageAction(eGameStage target, eGameStage current);
    void OnSwitchGameStageSuccessAction(eGameStage current, eGameStage previous);

    std::array<ObjectTable, static_cast<std::size_t>(eSceneNodeType::eGOT_Cnt)> objectDict;
};

}  // namespace wm
