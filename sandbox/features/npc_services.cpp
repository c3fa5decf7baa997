/*
 * Holds the rules for four NPC commands, which npcs.cpp calls from its command handler. Each rule
 * only fills in the error code, and the handler sends the reply when the rule returns. The handler
 * has already refused an NPC that is not in the role's scene. The two events that come from the
 * trigger table share TriggerOf, and their marks are kept in the role's NPC section.
 */
#include "protocol/world/npc.pb.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/npcs.h"
#include "sandbox/features/pets.h"
#include "sandbox/features/world.h"
#include "sandbox/server/tables.h"
#include "world/npc/npc_config.h"

// The services of the townsfolk: a rest for the team, an item once, a forced talk once, and a trip.
namespace wm::sandbox {
namespace {

constexpr std::uint32_t kRefused = 1;

// Here param1 is the id of a trigger row chosen by the client. The row must belong to the NPC
// spoken to and be of the wanted type; otherwise one NPC could be asked for another's item, or a
// talk row could be used as a gift.
Ref<NpcEventTriggerConfig> TriggerOf(Session& session, const MSG::MsgNpcSelectCommandReq& request,
                                     eNpcEventType type) {
    const auto& triggers = Table<NpcEventTriggerConfig>(session.Server(), "scene/npceventtrigger");
    const Ref<NpcEventTriggerConfig> row = triggers.GetConfig(request.param1, false);
    const bool isTheNpcs = row && row->NpcId == NpcCfgIdOf(session, request.npcId) && row->EventType == type;
    return isTheNpcs ? row : nullptr;
}

void Heal(Session& session, const MSG::MsgNpcSelectCommandReq&, MSG::MsgNpcSelectCommandRes& reply) {
    HealTeam(session);
    reply.errorCode = 0;
}

void GiveEventItem(Session& session, const MSG::MsgNpcSelectCommandReq& request,
                   MSG::MsgNpcSelectCommandRes& reply) {
    const Ref<NpcEventTriggerConfig> row = TriggerOf(session, request, eNpcEventType::eNET_GetItem);
    // The mark is kept per trigger row, so an NPC with two gift rows can give both, each once.
    if (!row || IsNpcItemGiven(session, row->ID)) {
        reply.errorCode = kRefused;
        return;
    }
    GiveItem(session, row->EventParam1, row->EventParam2);
    MarkNpcItemGiven(session, row->ID);
    // Sent after the mark, because the status carries the list of items already given.
    SendNpcStatus(session, row->NpcId);
    reply.errorCode = 0;
}

void ForceTalk(Session& session, const MSG::MsgNpcSelectCommandReq& request,
               MSG::MsgNpcSelectCommandRes& reply) {
    const Ref<NpcEventTriggerConfig> row = TriggerOf(session, request, eNpcEventType::eNET_ForceTalk);
    if (!row) {
        reply.errorCode = kRefused;
        return;
    }
    // A repeated talk is not refused: marking a row twice changes nothing, and the answer is again
    // 0.
    MarkNpcForceTalked(session, row->ID);
    SendNpcStatus(session, row->NpcId);
    reply.errorCode = 0;
}

void Convey(Session& session, const MSG::MsgNpcSelectCommandReq& request,
            MSG::MsgNpcSelectCommandRes& reply) {
    const auto& conveys = Table<NpcConveyConfig>(session.Server(), "scene/npcconvey");
    const Ref<NpcConveyConfig> row = conveys.GetConfig(NpcCfgIdOf(session, request.npcId), false);
    if (!row) {
        reply.errorCode = kRefused;
        return;
    }
    reply.errorCode = 0;
    // After the reply, so that the talk is over before the scene changes.
    const Place destination{static_cast<int>(row->SceneId), row->ScenePosition};
    // The destination is captured by value, since the move runs when this function has returned.
    session.After(0, [destination](Session& self) { MoveRole(self, destination); });
}

WM_SANDBOX_NPC_COMMAND(eNpcCommandType::eNCT_VKNurse, Heal);
WM_SANDBOX_NPC_COMMAND(eNpcCommandType::eNCT_GetEventItem, GiveEventItem);
WM_SANDBOX_NPC_COMMAND(eNpcCommandType::eNCT_ForceTalk, ForceTalk);
WM_SANDBOX_NPC_COMMAND(eNpcCommandType::eNCT_Convey, Convey);

}  // namespace
}  // namespace wm::sandbox
