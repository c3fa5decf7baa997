#pragma once

#include <cstdint>

#include "sandbox/server/session.h"

namespace wm::sandbox {

/// The stars won against the normal fights of the trainers of a world map's scenes.
std::uint32_t MapNpcStars(Session& session, std::uint32_t mapId);

}  // namespace wm::sandbox
