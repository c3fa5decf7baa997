#pragma once

#include "activities/vip/vip_config.h"
#include "sandbox/server/game_server.h"
#include "sandbox/server/tables.h"

namespace wm::sandbox {

/// The highest level whose amount the role has paid; the lowest for one who never paid.
Ref<VipConfig> VipOf(Session& session);

}  // namespace wm::sandbox
