#pragma once

#include <cstdint>

#include "protocol/activity/activity.pb.h"

namespace wm::sandbox {

/// The luck wheel, for the activity list.
void AddLuckWheel(MSG::MsgActivityInfoRes& list, std::uint32_t id, std::uint32_t now);

}  // namespace wm::sandbox
