#include "protocol/world/walk.pb.h"
#include "sandbox/features/world.h"
#include "sandbox/server/tables.h"
#include "world/movement/convey_config.h"
#include "world/movement/walk_fly_mgr.h"

namespace wm::sandbox {
namespace {

/// A client reports where its step ended, which an obstacle may have left short of the rectangle.
constexpr float kStepTolerance = 0.5F;

const ConfigTable<int, ConveyConfig>& Conveyances(Session& session) {
    return Table<ConveyConfig, int>(session.Server(), "scene/convey");
}

bool IsAt(const ConveyConfig& convey, Place place) {
    const Vec3 stepFurther = MoveTowards(place.position, convey.CenterPosition, kStepTolerance);
    return convey.SceneId == place.sceneId && convey.IsEntered(stepFurther, stepFurther);
}

void CarryToOtherScene(Session& session) {
    for (const auto& [id, convey] : Conveyances(session).config) {
        if (convey->ToScene != convey->SceneId && IsAt(*convey, PlaceOf(session))) {
            MoveRole(session, {convey->ToScene, convey->ToPosition});
            return;
        }
    }
}

// Always answered, since the player stands still until then.
void OnForceConvey(Session& session, const MSG::MsgWalkForceConveyReq& request) {
    MSG::MsgWalkForceConveyRes reply;
    reply.conveyId = request.conveyId;
    session.Send(MSG_WALK_FORCE_CONVEY_RES, reply);
    const auto convey = Conveyances(session).GetConfig(static_cast<int>(request.conveyId), false);
    if (convey && convey->SceneId == PlaceOf(session).sceneId && convey->ToScene == convey->SceneId) {
        MoveRole(session, {convey->ToScene, convey->ToPosition});
    }
}

void OnFly(Session& session, const MSG::MsgWalkFlySceneReq& request) {
    const bool toEggs = static_cast<eWalkFlyType>(request.flyType) == eWalkFlyType::eWFT_Egg;
    const int sceneId = toEggs ? WalkFlyMgr::kEggSceneId : static_cast<int>(request.param2);
    const Place landing = LandingPlace(session.Server(), sceneId);
    session.Send(MSG_WALK_FLYSCENE_RES, MSG::MsgWalkFlySceneRes());
    MoveRole(session, landing);
}

// After the other hooks, which are about the scene that the role still is in.
WM_SANDBOX_HOOK_AT(Walked, 100, CarryToOtherScene);
WM_SANDBOX_HANDLER(MSG_WALK_FORCE_CONVEY_REQ, OnForceConvey);
WM_SANDBOX_HANDLER(MSG_WALK_FLYSCENE_REQ, OnFly);

}  // namespace
}  // namespace wm::sandbox
