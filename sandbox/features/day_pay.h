#pragma once

#include "sandbox/server/session.h"

namespace wm::sandbox {

/// From the payment road: counts a paid price towards today's payment rewards.
void AddTodaysPayment(Session& session, float price);

}  // namespace wm::sandbox
