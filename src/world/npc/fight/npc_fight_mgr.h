#pragma once

#include <cstdint>

#include "battle/check_can_fight.h"
#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ordered_map.h"
#include "world/movement/walk_checks.h"

namespace MSG {
struct FightFinished;
struct MsgNpcFightInfoRes;
struct MsgNpcFightStateSync;
struct MsgNpcSelectCommandRes;
}  // namespace MSG

namespace wm {

class FightRoom;
class NpcObject;

/// Fights against NPCs outside the special modes: which NPCs want to fight, the last fight info of each, the
/// NPC being fought, and the hold on a begun battle while that NPC's lines are on screen.
class NpcFightMgr : public Singleton<NpcFightMgr>,
                    public IGameModule,
                    public ICheckCanWalk,
                    public ICheckCanFight {
public:
    void Init() override;
    void Release() override;

    bool IsCanWalk() override { return true; }
    bool IsCanFight() override { return !isShowNpcFightTalk; }

    /// `npcId` is the scene object's id.
    void NpcFightStateReq(std::uint32_t npcId);
    bool IsNpcInFightState(std::uint32_t npcId) const { return fightNpcList.Contains(npcId); }
    const Ref<NpcObject>& GetNpcObject() const { return fightNpcObject; }

    /// Null until the server has answered for that NPC row.
    Ref<MSG::MsgNpcFightInfoRes> GetFightInfoRes(std::uint32_t npcCfgId) const;

    /// Nothing during a battle, or for the NPC already being fought.
    void FightWithNpc(const Ref<NpcObject>& npcObject, std::uint32_t param1, std::uint32_t param2);

    /// The radar trigger, for each step of the own player.
    void OnWalkPostionAction(Vec3 position);

    /// Starts the eye-meet show for the NPC being fought.
    void onFightRadarTrigger();

    Event<> OnNpcFightInfoAction;

private:
    void OnFightStateSync(Ref<MSG::MsgNpcFightStateSync> sync);
    void OnFightInfoRes(Ref<MSG::MsgNpcFightInfoRes> res);
    void OnNpcCommandResAction(Ref<MSG::MsgNpcSelectCommandRes> res);
    void OnFinishedAction(Ref<FightRoom> room, Ref<MSG::FightFinished> result);
    void OnDisConnecAction();
    void ShowFightTalk();
    Ref<NpcObject> FindNpcInRadar(Vec3 position) const;

    List<std::uint32_t> fightNpcList;
    OrderedMap<std::uint32_t, Ref<MSG::MsgNpcFightInfoRes>> msgNpcFightInfoDict;
    Ref<NpcObject> fightNpcObject;
    Ref<NpcObject> prevNpcObject;
    std::uint32_t lastFightNpcCfgId = 0;
    bool isShowNpcFightTalk = false;
};

}  // namespace wm
