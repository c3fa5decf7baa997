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

}  // namespace wm::sandbox
