#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "world/npc/npc_enums.h"
#include "world/npc/npc_object_mgr.h"

namespace MSG {
struct MSgNpcAutoFightRes;
struct MsgNpcBuyFightCntRes;
struct MsgNpcFightInfoRes;
struct MsgNpcMapNpcRes;
struct MsgNpcSelectCommandRes;
struct MsgNpcStoreBuyRes;
struct MsgNpcStylishStoreBuyRes;
}  // namespace MSG

namespace wm {

class NpcObject;
class SceneObject;
struct NpcFightConfig;

/// The NPCs of the world: their presence, the walk up to one that is touched, and every NPC request with
/// the events that pass its reply on.
class NpcMgr : public Singleton<NpcMgr>, public IGameModule {
public:
    /// How near a touch must be, and how near the quest check, when the row gives no reach.
    static constexpr float kTouchTalkReach = 1.8F;
    static constexpr float kQuestTalkReach = 4;

    /// A reach not above this is none.
    static constexpr float kNoTalkRange = 0.1F;

    /// The walk up stops this short of the point touched.
    static constexpr float kWalkShortOfHit = 0.3F;

    void Init() override;
    void Release() override;
    void Run() override;

    NpcObjectMgr& GetNpcObjectMgr() { return npcObjMgr; }

    /// Sends nothing during a battle. `npcId` is the scene object's id, not the row's.
    void UseNpcCommand(std::uint32_t npcId, eNpcCommandType commandType, std::uint32_t unParam1,
                       std::uint32_t unParam2);
    void RequireNpcFightInfo(std::uint32_t npcCfgId);
    void SweepReq(const Ref<NpcFightConfig>& npcFightCfg, bool isTen);
    void RequireNpcMapNpc(std::uint32_t mapId);
    void BuyFightCnt(std::uint32_t npcCfgId);

    /// Whether the player stands near the NPC of that row, by the quest check's reach.
    bool IsTalkNpcInRankge(std::uint32_t npcCfgId) const;

    /// The NPC being walked up to; empty when there is none.
    const Ref<SceneObject>& GetTargetObject() const { return targetObject; }

    Event<Ref<MSG::MsgNpcSelectCommandRes>> OnNpcCommandResAction;
    Event<Ref<MSG::MsgNpcStoreBuyRes>> OnNpcStoreBuyResAction;
    Event<Ref<MSG::MsgNpcStylishStoreBuyRes>> OnNpcStylishBuyResAction;
    Event<Ref<MSG::MsgNpcFightInfoRes>> OnNpcFightResAction;
    Event<Ref<MSG::MSgNpcAutoFightRes>> OnNpcAutoFightResAction;
    Event<Ref<MSG::MsgNpcMapNpcRes>> OnNpcMapNpcResAction;
    Event<Ref<MSG::MsgNpcBuyFightCntRes>> OnNpcBuyFightCntResAction;

    // Also the callback of the walk up.
    void onWalkFinishedAction(bool isFinished, bool fromClick);

private:
    void OnDisConnecAction();
    void OnClickedEmptyAction();
    void OnSelectedTargetAction(Ref<SceneObject> sceneObj, Vec3 hitPos);
    void OnRemoveObjectAction(Ref<SceneObject> sceneObject);

    void OnNpcCommandRes(Ref<MSG::MsgNpcSelectCommandRes> res);
    void OnNpcStoreBuyRes(Ref<MSG::MsgNpcStoreBuyRes> res);
    void OnNpcStylishBuyRes(Ref<MSG::MsgNpcStylishStoreBuyRes> res);
    void onNpcFightInfoRes(Ref<MSG::MsgNpcFightInfoRes> res);
    void onNpcAutoFightRes(Ref<MSG::MSgNpcAutoFightRes> res);
    void onNpcMapRes(Ref<MSG::MsgNpcMapNpcRes> res);
    void onNpcBuyFightCntRes(Ref<MSG::MsgNpcBuyFightCntRes> res);

    /// The touch's test: flat positions, and the edge is in reach.
    bool IsNpcInRange() const;

    /// The quest check's: at the player's height, and the edge is out of reach.
    static bool isInNpcRange(const Ref<NpcObject>& npc);

    NpcObjectMgr npcObjMgr;
    Ref<SceneObject> targetObject;
};

}  // namespace wm
