#include "sandbox/features/repel.h"

#include <algorithm>

#include "config/status_config.h"
#include "protocol/system/value.pb.h"
#include "protocol/world/walk.pb.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/world.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/tables.h"

namespace wm::sandbox {
namespace {

// The status ends after its `ExpiredParam` steps.
constexpr std::uint32_t kEndsBySteps = 1;
// After the report's wild pets are kept away, so that the report that ends the repel is still covered.
constexpr int kCountOrder = 10;

struct Repel {
    static constexpr char kSection[] = "repel";
    std::uint32_t stepsLeft = 0;
};
WM_SANDBOX_SAVED(Repel, stepsLeft);

std::uint32_t& StepsLeft(Session& session) {
    return RoleOf(session).Section<Repel>().stepsLeft;
}

// A second repel does not shorten the one that is working.
bool UseRepel(Session& session, const ItemConfig& item, const MSG::MsgUseItemReq&, MSG::MsgItemUseResult&) {
    const auto statusId = static_cast<std::uint32_t>(item.Param1);
    const Ref<StatusConfig> status =
        Table<StatusConfig>(session.Server(), "Status").GetConfig(statusId, false);
    if (!status || status->StatusType != eStatusType::eST_Repel || status->ExpiredType != kEndsBySteps) {
        return false;
    }
    StepsLeft(session) = std::max(StepsLeft(session), status->ExpiredParam);
    return true;
}

void CountSteps(Session& session) {
    std::uint32_t& left = StepsLeft(session);
    if (left == 0) {
        return;
    }
    left -= std::min(left, LastWalk(session).stepNumber);
    if (left == 0) {
        MSG::MsgStatusExpiredSync expired;
        expired.statusType = static_cast<std::uint32_t>(eStatusType::eST_Repel);
        session.Send(MSG_STATUS_EXPIRED_SYNC, expired);
    }
}

WM_SANDBOX_ITEM_USE(eIT_Status, UseRepel);
WM_SANDBOX_HOOK_AT(Walked, kCountOrder, CountSteps);

}  // namespace

bool IsRepelled(Session& session) {
    return StepsLeft(session) > 0;
}

}  // namespace wm::sandbox
