#include "protocol/system/player.pb.h"
#include "sandbox/features/level.h"
#include "sandbox/roles/online.h"

namespace wm::sandbox {
namespace {

constexpr std::uint32_t kHeadCount = 16;

void OnChangeHead(Session& session, const MSG::MsgPlayerChangeHeadImageReq& request) {
    MSG::MsgPlayerChangeHeadImageRes reply;
    reply.headImage = RoleOf(session).headImage = std::clamp(request.headImage, 1U, kHeadCount);
    session.Send(MSG_PLAYER_CHANGE_HEADIMAGE_RES, reply);
    // The HUD redraws the head only with the next news of the player.
    SendLevel(session);
}

WM_SANDBOX_HANDLER(MSG_PLAYER_CHANGE_HEADIMAGE_REQ, OnChangeHead);

}  // namespace
}  // namespace wm::sandbox
