#pragma once

#include "sandbox/server/session.h"

namespace wm::sandbox {

/// From the payment road: a payment of this price earns a claim of the rewards for it.
void AddSinglePayment(Session& session, float price);

}  // namespace wm::sandbox
