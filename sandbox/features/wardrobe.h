#pragma once

#include <cstdint>

#include "engine/base/list.h"
#include "sandbox/server/session.h"

namespace wm::sandbox {

/// The pieces of clothing that the role owns.
List<std::uint32_t>& OwnedClothes(Session& session);

/// What the role wears it owns, the outfit chosen at its creation included.
void OwnWornPieces(Session& session);

/// What the role wears, to the client and to those around.
void SendWorn(Session& session);

}  // namespace wm::sandbox
