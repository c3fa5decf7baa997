#pragma once

#include "sandbox/server/session.h"

// A repel item keeps wild pets away for its number of steps, counted from the client's walk reports.
namespace wm::sandbox {

bool IsRepelled(Session& session);

}  // namespace wm::sandbox
