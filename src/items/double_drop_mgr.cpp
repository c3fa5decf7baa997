/*
 * Tells whether NPC drops are multiplied now: the double-drop activity must be present and its
 * first parameter above 1, so exactly 1 counts as plain.
 */
#include "items/double_drop_mgr.h"

#include "activities/activity_type.h"
#include "activities/info/activity_info_mgr.h"
#include "protocol/activity/activity.pb.h"

namespace wm {

bool DoubleDropMgr::IsDoubleNpcDrop() const {
    constexpr float kPlainDrop = 1;
    const Ref<MSG::MsgActivityInfo> activity = ActivityInfoMgr::Instance().GetMsgActivityInfo(
        static_cast<std::uint32_t>(eActivityType::eATT_DoubleDrop));
    return activity && activity->param1 > kPlainDrop;
}

}  // namespace wm
