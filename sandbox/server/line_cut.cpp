/*
 * Counts down the frames of all sessions in one plan, kept in the server's state, and closes the
 * session that carries the last.
 */
#include "sandbox/server/line_cut.h"

#include <optional>

#include "sandbox/server/game_server.h"

namespace wm::sandbox::LineCut {
namespace {

struct Plan {
    int framesLeft = 0;
    std::optional<int> cutSession;
};

}  // namespace

void After(GameServer& server, int frameNumber) {
    server.State<Plan>() = {.framesLeft = frameNumber};
}

bool HasHappened(GameServer& server) {
    return server.State<Plan>().cutSession.has_value();
}

void CountFrame(Session& session) {
    Plan& plan = session.Server().State<Plan>();
    // From 2, the first frame leaves 1 and the second cuts. At 0 nothing is planned.
    if (plan.framesLeft > 0 && --plan.framesLeft == 0) {
        plan.cutSession = session.Id();
        session.After(0, [](Session& cut) { cut.Close(); });
    }
}

bool IsCut(Session& session) {
    return session.Server().State<Plan>().cutSession == session.Id();
}

}  // namespace wm::sandbox::LineCut
