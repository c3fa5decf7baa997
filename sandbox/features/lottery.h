#pragma once

#include <cstdint>

#include "protocol/activity/activity.pb.h"

namespace wm::sandbox {

/// The four egg machines, for the activity list.
void AddEggMachines(MSG::MsgActivityInfoRes& list, std::uint32_t firstId, std::uint32_t now);

}  // namespace wm::sandbox
