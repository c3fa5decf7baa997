#pragma once

#include "sandbox/server/session.h"

namespace wm::sandbox {

/// From the payment road: today counts as a paid day of the five-day event.
void AddPaidDay(Session& session);

}  // namespace wm::sandbox
