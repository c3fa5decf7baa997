#pragma once

#include <cstdint>

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/list.h"
#include "engine/base/math.h"
#include "engine/base/task.h"
#include "quests/talk/npc_talk_injector.h"
#include "world/game_stage.h"
#include "world/movement/walk_checks.h"

namespace MSG {
struct MsgNpcSelectCommandRes;
struct MsgNpcTalkRes;
}  // namespace MSG

namespace wm {

class NpcObject;
class SpecificNpcTalkMgr;
struct NpcEventTriggerConfig;

/// Every talk with an NPC starts here: it asks the server what the NPC offers and hands the talk to an
/// injector's entry, or else to the talk window. It also starts an NPC's forced talk when the player walks
/// into its radar, and holds the player still while that is pending.
class NpcTalkMgr : public Singleton<NpcTalkMgr>, public IGameModule, public ICheckCanWalk {
public:
    /// A forced talk whose reply never comes frees the player after this long.
    static constexpr float kForceTalkTimeOut = 10;

    void Init() override;
    void Release() override;
    bool IsCanWalk() override;

    /// `_fromClick` says the player touched the NPC or the talk button; it changes nothing.
    void TalkToNpc(const Ref<NpcObject>& npc, bool _fromClick);

    void RegInjector(INpcTalkInjector* injector);
    void UnRegInjector(INpcTalkInjector* injector);

    /// Injector by injector, each in its own order.
    List<Ref<NpcTalkItem>> GetTalkItems(std::uint32_t npcObjectId) const;

    /// Carries out the first entry offered for the NPC; false when there is none.
    bool RunFirstTalkItem(const Ref<NpcObject>& npc) const;

    /// The hatch, egg and fossil NPCs.
    SpecificNpcTalkMgr& GetSpecificNpcMgr();

    /// Just before a talk request goes out.
    Event<> OnPreMsgAction;

    /// A talk reply that no entry and no special NPC claimed.
    Event<std::uint32_t, Ref<MSG::MsgNpcTalkRes>> OnNpcTalkedAction;

private:
    void OnNpcTalkRes(Ref<MSG::MsgNpcTalkRes> res);
    void OnWalkPostionAction(Vec3 position);
    void OnNpcCommandResAction(Ref<MSG::MsgNpcSelectCommandRes> res);
    void OnDisConnecAction();
    void OnStartSwitchGameStageAction(eGameStage targetStage, eGameStage curStage);

    void StartForceTalk(const Ref<NpcObject>& npc, Ref<NpcEventTriggerConfig> trigger);
    void ClearForceTalk();

    Ref<SpecificNpcTalkMgr> specificNpcMgr;
    List<INpcTalkInjector*> talkInjectorList;
    Ref<NpcObject> forceTalkNpcObject;
    Ref<NpcEventTriggerConfig> npcEvtTriggerCfg;
    TaskHandle forceTalkTimeOut;
};

}  // namespace wm
