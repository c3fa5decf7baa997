#pragma once

#include "sandbox/server/session.h"

namespace MSG {
struct MsgCommonRewardInfoSync;
}

namespace wm::sandbox {

/// Gives the role the notice's stamina, currencies, items and pets, and sends it, so that the client shows
/// them as its `showType` says. Experience, eggs and runes are shown only: giving those is up to the caller.
void GrantRewards(Session& session, const MSG::MsgCommonRewardInfoSync& notice);

}  // namespace wm::sandbox
