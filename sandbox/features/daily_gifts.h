#pragma once

#include <cstdint>

#include "sandbox/server/session.h"

namespace wm::sandbox {

/// From the payment road: a daily gift's product was paid, so its contents are the role's for today.
void BuyDailyGift(Session& session, std::uint32_t chargeId);

}  // namespace wm::sandbox
