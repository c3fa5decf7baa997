#pragma once

#include "engine/base/math.h"
#include "sandbox/server/game_server.h"
#include "world/objects/scene_node_type.h"

namespace MSG {
struct ProxyPlayerObject;
struct WalkReq;
}  // namespace MSG

// Where the roles are, and how they see each other. Features join in at the events `EnteredScene`, `Walked`
// and `LeavingScene`.
namespace wm::sandbox {

inline constexpr int kVillageSceneId = 1;

struct Place {
    int sceneId = 0;
    Vec3 position;
};

Place PlaceOf(Session& session);

/// The id of the role's object in the world.
std::uint32_t ObjectIdOf(Session& session);

/// The scene's `FlyPosition`. Throws when there is no such scene.
Place LandingPlace(GameServer& server, int sceneId);

/// Takes the role to another scene, or to another spot of its own, and tells everyone who is concerned.
void MoveRole(Session& session, Place place);

/// For `Walked` hooks: the report that has just been taken.
const MSG::WalkReq& LastWalk(Session& session);

/// What others are told of the role. Features keep their own fields of it up to date: the bike, the pet.
MSG::ProxyPlayerObject& LooksOf(Session& session);

List<Ref<Session>> SessionsInScene(GameServer& server, int sceneId);

/// To the other roles in the session's scene.
void SendToNeighbours(Session& session, MsgTypes type, const Record& record);

// The messages that every kind of player or object shares.
void SendPlayer(Session& viewer, const MSG::ProxyPlayerObject& player);
void SendWalk(Session& viewer, std::uint32_t playerObjectId, Place place);
void SendLeave(Session& viewer, eSceneNodeType type, std::uint32_t objectId);

}  // namespace wm::sandbox
