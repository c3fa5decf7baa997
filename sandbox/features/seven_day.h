#pragma once

#include <cstdint>

#include "sandbox/server/session.h"

namespace wm::sandbox {

/// From the payment road: the opening week's goods sold for that product are the role's.
void BuyOpeningWeekGoods(Session& session, std::uint32_t chargeId);

}  // namespace wm::sandbox
