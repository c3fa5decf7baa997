#pragma once

#include "sandbox/server/session.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm::sandbox {
class Role;
}

// The dex lists the species that the role has ever owned; meeting one does not count.
namespace wm::sandbox {

void RecordCatch(Session& session, const MSG::MsgPetInfo& pet);
void SendDex(Session& session);
bool HasCaught(Session& session, std::uint32_t species);

/// The species in the role's dex, as the client counts them.
std::uint32_t DexCount(Role& role);

/// What the dex list and the trainer card show for a player: a role's own count, and for a wanderer one made
/// up from his level and id.
std::uint32_t ShownDexCount(Role* role, std::uint64_t playerId, std::uint32_t level);

}  // namespace wm::sandbox
