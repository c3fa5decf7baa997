#pragma once

#include <cstdint>

#include "activities/activity_type.h"
#include "activities/info/activity_tool.h"
#include "protocol/activity/activity.pb.h"
#include "sandbox/server/session.h"

namespace wm::sandbox {

/// A feature that runs an activity adds it, with its reward entries, to each list that a role is sent.
using ActivityFiller = void (*)(Session&, MSG::MsgActivityInfoRes&);
bool RegisterActivityFiller(ActivityFiller filler);

#define WM_SANDBOX_ACTIVITY(filler) \
    [[maybe_unused]] static const bool kActivity##filler = ::wm::sandbox::RegisterActivityFiller(filler)

/// Open for a year from now.
Ref<MSG::MsgActivityInfo> MakeYearActivity(Session& session, eActivityType type);

/// A thing of an activity's reward entry, such as an item and its count.
Ref<MSG::MsgActivityThingRewardItem> MakeActivityThing(eActivityRewardType type, std::uint32_t first,
                                                       std::uint32_t second = 0);

/// Tells the role of a change in the list.
void SendActivities(Session& session);

}  // namespace wm::sandbox
