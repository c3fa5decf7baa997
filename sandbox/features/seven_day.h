#pragma once

#include <cstdint>

#include "activities/events/open_serv/open_serv_config.h"
#include "sandbox/server/session.h"

namespace wm::sandbox {

/// Counts towards the opening week's tasks of that kind, and tells the client.
void CountOpeningWeek(Session& session, eOpenServAtyType type, std::uint32_t amount = 1);

/// For the tasks that ask for a standing, such as the dex's size: the count becomes at least that.
void ReachOpeningWeek(Session& session, eOpenServAtyType type, std::uint32_t standing);

/// From the payment road: the opening week's goods sold for that product are the role's.
void BuyOpeningWeekGoods(Session& session, std::uint32_t chargeId);

}  // namespace wm::sandbox
