#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "engine/base/ordered_map.h"
#include "engine/base/task.h"
#include "world/game_stage.h"

namespace MSG {
struct LeaveSync;
struct MsgNpcStatusSync;
struct NpcObject;
struct NpcObjectSync;
}  // namespace MSG

namespace wm {

class ICheckDeleteNpc;

/// When the NPCs the server announces come into the scene and leave it. One is built at a time, the
/// nearest first; one that leaves waits while a battle runs or a veto holds it.
class NpcObjectMgr : public Tracked {
public:
    static constexpr float CREATE_NPC_OBJECT_INTERVAL = 0.35F;

    struct NpcObjectMsgInfo {
        Ref<MSG::NpcObject> msgNpcObject;
        Ref<MSG::MsgNpcStatusSync> npcStatusSync;
        TaskHandle createTask;
    };

    void Init();
    void Release();
    void Run();

    /// Forgets every announced NPC and stops their creation; the objects in the scene stay.
    void Clear();

    // They register deletion vetoes, whatever the names say.
    void RegCheckCanWalk(ICheckDeleteNpc* check);
    void UnRegCheckCanWalk(ICheckDeleteNpc* check);

    bool IsCanDeleteNpc(std::uint32_t npcId) const;

    /// Announced and not yet deleted.
    bool IsAnnounced(std::uint32_t npcId) const { return npcObjectDict.Contains(npcId); }
    std::size_t QueueSize() const { return npcObjMsgList.size(); }
    const List<std::uint32_t>& DeleteList() const { return deleteNpcIdList; }

private:
    void OnNpcObjectSync(Ref<MSG::NpcObjectSync> sync);
    void OnNpcStatusSync(Ref<MSG::MsgNpcStatusSync> sync);
    void OnLeaveSync(Ref<MSG::LeaveSync> sync);
    void OnStartSwitchGameStageAction(eGameStage targetStage, eGameStage curStage);

    void CreateStep();
    std::size_t NearestEntry(Vec3 playerPos) const;
    void DeletePass();
    void RemoveNpc(std::uint32_t npcId);
    void AddToDeleteList(std::uint32_t npcId);
    void RemoveFromDeleteList(std::uint32_t npcId);
    void RemoveQueueEntries(std::uint32_t npcId);

    Task createNpcObjectCO(std::uint32_t npcId);
    void createNpcObject(const Ref<NpcObjectMsgInfo>& info) const;

    List<Ref<NpcObjectMsgInfo>> npcObjMsgList;
    OrderedMap<std::uint32_t, Ref<NpcObjectMsgInfo>> npcObjectDict;
    List<std::uint32_t> deleteNpcIdList;
    List<ICheckDeleteNpc*> checkCanDeleteList;
    float lastCreateNpcObjTime = 0;
};

}  // namespace wm
