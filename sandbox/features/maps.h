#pragma once

#include <cstdint>

#include "sandbox/server/session.h"

// The world map's entries as the role has them: open, found, and their rewards taken.
namespace wm::sandbox {

/// The role finds the way to each entry that the paid quest shows it, and the client is told.
void FindWaysShownBy(Session& session, std::uint32_t questId);

}  // namespace wm::sandbox
