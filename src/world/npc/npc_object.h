#pragma once

#include <cstdint>

#include "world/objects/scene_object.h"

namespace MSG {
struct MsgNpcStatusSync;
}  // namespace MSG

namespace wm {

class NpcConfigInfo;
class NpcInTheWay;
class NpcWalkAround;
struct NpcConfig;

/// A townsperson in the world. Its model comes from the NPC pool and goes back there.
class NpcObject : public SceneObject {
public:
    /// Only `SceneObjectMgr` makes them.
    NpcObject(std::uint32_t objId, eSceneNodeType eGOT, Ref<NpcConfig> npcCfg, Vec3 pos);

    void Release() override;

    /// Only for rows that turn to whoever talks to them.
    void FaceTo(Vec3 targetPos) override;
    void StopWalk() override;

    const Ref<NpcConfig>& GetNpcConfig() const { return npcCfg; }
    const Handle<NpcConfigInfo>& GetNpcConfigInfo() const { return npcConfigInfo; }
    const Handle<NpcWalkAround>& GetNpcWalkAround() const { return npcWalkAround; }

    /// Empty unless the row has an in-the-way row.
    const Handle<NpcInTheWay>& GetNpcInTheWay() const { return npcInTheWay; }

    void SetMsgStatusInfo(Ref<MSG::MsgNpcStatusSync> status) { msgNpcStatus = std::move(status); }
    const Ref<MSG::MsgNpcStatusSync>& GetMsgStatusInfo() const { return msgNpcStatus; }

    /// An invisible trigger point: no plate, no map mark, no walking.
    bool IsEmptyNpc() const;

private:
    void BuildModel(Vec3 pos);
    void AddComponents(Vec3 pos);
    void AddHeadWidgets();

    Ref<NpcConfig> npcCfg;
    Ref<MSG::MsgNpcStatusSync> msgNpcStatus;
    Handle<NpcConfigInfo> npcConfigInfo;
    Handle<NpcWalkAround> npcWalkAround;
    Handle<NpcInTheWay> npcInTheWay;
};

}  // namespace wm
