/*
 * Counts the frames of a game server and picks the one to be hit. The server's state holds a
 * single `Plan`; `At` and `AtNextRequest` replace it whole, which also clears the earlier results.
 * `HitOnRequest` and `HitOnMessage` count down on it, and `Refuse` records what a refusal sent and
 * whether it changed the role.
 */
#include "sandbox/server/frame_fault.h"

#include <nlohmann/json.hpp>

#include "sandbox/roles/online.h"
#include "sandbox/server/game_server.h"

namespace wm::sandbox::FrameFault {
namespace {

struct Plan {
    int framesLeft = 0;
    FrameHit hit = FrameHit::Drop;
    /// Only requests of this type count.
    std::optional<MsgTypes> requestType;
    // Empty until the countdown has reached its frame.
    std::optional<MsgTypes> hitType;
    /// The session whose next message is damaged.
    std::optional<int> corruptSession;
    bool hasRefusalChangedRole = false;
    bool isRefusing = false;
    /// What the refusal sent.
    List<MsgTypes> refusalTypes;
};

nlohmann::json StateOf(const Ref<Role>& role) {
    nlohmann::json state;
    if (role) {
        role->Write(state);
    }
    return state;
}

bool IsCounted(const Plan& plan, MsgTypes type, bool isRequest) {
    if (plan.requestType) {
        return isRequest && plan.requestType == type;
    }
    if (plan.hit == FrameHit::Refuse) {
        // `Refuse` calls the refusal without checking for one, so requests that have none must not
        // be hit.
        return isRequest && FindRefusal(type) != nullptr;
    }
    return true;
}

/// True when this frame is the one.
bool Count(Plan& plan, MsgTypes type, bool isRequest) {
    // The countdown comes last, so frames that do not count leave it alone. From 3, two counted
    // frames give 2 and 1, and the third gives 0 and is hit; at 0 the plan is spent.
    if (plan.framesLeft <= 0 || !IsCounted(plan, type, isRequest) || --plan.framesLeft > 0) {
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
    if (hit == FrameHit::Refuse && !FindRefusal(type)) {
        throw Error(Format("The sandbox has no refusal for {0}", type));
    }
    server.State<Plan>() = {.framesLeft = 1, .hit = hit, .requestType = type};
}

std::optional<MsgTypes> HitType(GameServer& server) {
    return server.State<Plan>().hitType;
}

bool HasRefusalChangedRole(GameServer& server) {
    return server.State<Plan>().hasRefusalChangedRole;
}

int CountInRefusal(GameServer& server, MsgTypes type) {
    return static_cast<int>(std::ranges::count(server.State<Plan>().refusalTypes, type));
}

void Refuse(Session& session, const Frame& request) {
    Plan& plan = session.Server().State<Plan>();
    const Ref<Role> role = FindRole(session);
    const nlohmann::json before = StateOf(role);
    // While this is set, `HitOnMessage` notes the type of each message.
    plan.isRefusing = true;
    Guard("sandbox refusal", [&] { (*FindRefusal(request.Type()))(session, request); });
    plan.isRefusing = false;
    // Once true, it stays so until the next plan.
    plan.hasRefusalChangedRole = plan.hasRefusalChangedRole || StateOf(role) != before;
}

std::optional<FrameHit> HitOnRequest(Session& session, const Frame& request) {
    Plan& plan = session.Server().State<Plan>();
    if (!Count(plan, request.Type(), true)) {
        return std::nullopt;
    }
    if (plan.hit == FrameHit::Corrupt) {
        // The damage falls on the next message to this session, not on the request.
        plan.corruptSession = session.Id();
    }
    return plan.hit;
}

std::optional<FrameHit> HitOnMessage(Session& session, MsgTypes type) {
    Plan& plan = session.Server().State<Plan>();
    if (plan.isRefusing) {
        plan.refusalTypes.push_back(type);
    }
    if (plan.corruptSession == session.Id()) {
        // Forgotten at once, so only one message is damaged.
        plan.corruptSession.reset();
        return FrameHit::Corrupt;
    }
    return Count(plan, type, false) ? std::optional(plan.hit) : std::nullopt;
}

}  // namespace wm::sandbox::FrameFault
