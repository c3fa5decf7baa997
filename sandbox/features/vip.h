#pragma once

#include "activities/vip/vip_config.h"
#include "sandbox/server/tables.h"

namespace wm::sandbox {

/// Every role has the lowest VIP level, which is also what a client assumes.
inline Ref<VipConfig> VipOf(Session& session) {
    return Table<VipConfig>(session.Server(), "Vip").GetFirstConfig();
}

}  // namespace wm::sandbox
