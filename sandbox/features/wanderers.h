#pragma once

#include "sandbox/server/game_server.h"

namespace MSG {
struct MsgPetInfo;
struct ProxyPlayerObject;
}  // namespace MSG

namespace wm::sandbox {

/// The made-up player of that permanent id, who strolls about so that the world is not empty; or nothing.
Ref<MSG::ProxyPlayerObject> FindWanderer(GameServer& server, std::uint64_t playerId);

/// The pets his card shows; empty for an id that is no wanderer's.
List<Ref<MSG::MsgPetInfo>> WandererTeam(GameServer& server, std::uint64_t playerId);

/// All of them, as they stand now.
List<Ref<MSG::ProxyPlayerObject>> AllWandererObjects(GameServer& server);

}  // namespace wm::sandbox
