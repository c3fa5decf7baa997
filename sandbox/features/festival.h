#pragma once

#include "sandbox/server/session.h"

namespace wm::sandbox {

/// From the payment road: a payment of this price earns a collection of the festival's points for it.
void AddFestivalPayment(Session& session, float price);

}  // namespace wm::sandbox
