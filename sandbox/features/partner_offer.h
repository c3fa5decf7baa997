#pragma once

#include <cstdint>

#include "sandbox/server/session.h"

namespace wm::sandbox {

/// From the payment road: the partner bundle's product was paid, so today's bundle is the role's.
void BuyPartnerBundle(Session& session, std::uint32_t chargeId);

}  // namespace wm::sandbox
