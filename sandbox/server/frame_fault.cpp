#include "sandbox/server/frame_fault.h"

#include "sandbox/server/game_server.h"

namespace wm::sandbox::FrameFault {
namespace {

struct Plan {
    int framesLeft = 0;
    FrameHit hit = FrameHit::Drop;
    /// Only requests of this type count.
    std::optional<MsgTypes> requestType;
    std::optional<MsgTypes> hitType;
    /// The session whose next message is damaged.
    std::optional<int> corruptSession;
};

/// True when this frame is the one.
bool Count(Plan& plan, MsgTypes type, bool isRequest) {
    const bool isCounted = !plan.requestType || (isRequest && plan.requestType == type);
    if (plan.framesLeft <= 0 || !isCounted || --plan.framesLeft > 0) {
        return false;
    }
    plan.hitType = type;
    return true;
}

}  // namespace

void At(GameServer& server, int frameNumber, FrameHit hit) {
    server.State<Plan>() = {.framesLeft = frameNumber, .hit = hit};
}

void AtNextRequest(GameServer& server, MsgTypes type, FrameHit hit) {
    server.State<Plan>() = {.framesLeft = 1, .hit = hit, .requestType = type};
}

std::optional<MsgTypes> HitType(GameServer& server) {
    return server.State<Plan>().hitType;
}

std::optional<FrameHit> HitOnRequest(Session& session, const Frame& request) {
    Plan& plan = session.Server().State<Plan>();
    if (!Count(plan, request.Type(), true)) {
        return std::nullopt;
    }
    if (plan.hit == FrameHit::Corrupt) {
        plan.corruptSession = session.Id();
    }
    return plan.hit;
}

std::optional<FrameHit> HitOnMessage(Session& session, MsgTypes type) {
    Plan& plan = session.Server().State<Plan>();
    if (plan.corruptSession == session.Id()) {
        plan.corruptSession.reset();
        return FrameHit::Corrupt;
    }
    return Count(plan, type, false) ? std::optional(plan.hit) : std::nullopt;
}

}  // namespace wm::sandbox::FrameFault
