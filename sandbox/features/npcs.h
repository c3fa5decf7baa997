#pragma once

#include <cstdint>

#include "sandbox/server/session.h"
#include "world/npc/npc_enums.h"

namespace MSG {
struct MsgNpcSelectCommandReq;
struct MsgNpcSelectCommandRes;
}  // namespace MSG

// The townsfolk of each scene, their talks and the commands they answer. Each kind of command is answered in
// the file of its feature, which registers it here.
namespace wm::sandbox {

/// Fills `reply.errorCode`, and may send what the command brings first; the reply goes out after.
using NpcCommandRule = void (*)(Session&, const MSG::MsgNpcSelectCommandReq&, MSG::MsgNpcSelectCommandRes&);

bool RegisterNpcCommand(eNpcCommandType type, NpcCommandRule rule);

#define WM_SANDBOX_NPC_COMMAND(type, rule) \
    [[maybe_unused]] static const bool kNpcCommand##rule = ::wm::sandbox::RegisterNpcCommand(type, rule)

/// The object id that the NPC of a table row has in every scene.
std::uint32_t ObjectIdOfNpc(std::uint32_t npcCfgId);

/// The table row of an NPC that stands in the role's scene, by its object id; 0 for none.
std::uint32_t NpcCfgIdOf(Session& session, std::uint32_t npcObjectId);

/// What the client is told of the NPC again: its one-time events once they are used.
void SendNpcStatus(Session& session, std::uint32_t npcCfgId);

// The one-time events of the role, by event-trigger row.
bool IsNpcItemGiven(Session& session, std::uint32_t triggerId);
void MarkNpcItemGiven(Session& session, std::uint32_t triggerId);
void MarkNpcForceTalked(Session& session, std::uint32_t triggerId);
bool IsNpcForceTalked(Session& session, std::uint32_t triggerId);

}  // namespace wm::sandbox
