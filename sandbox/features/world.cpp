/*
 * Keeps each role's place in a saved section and tells the clients who stands in their scene. At
 * login IntroduceRole settles the spot and sends the role's own record, then PlaceInWorld
 * announces the scene and shows the role and its neighbours to each other. Later moves come from
 * walk reports or from MoveRole. No list of who sees whom is kept: neighbours are worked out anew
 * from the stored scene ids, so whether a step runs before or after Store decides which scene it
 * reaches.
 */
#include "sandbox/features/world.h"

#include "protocol/system/player.pb.h"
#include "protocol/world/proxy_player.pb.h"
#include "protocol/world/walk.pb.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/gm_commands.h"
#include "sandbox/server/tables.h"
#include "world/objects/ground.h"

namespace wm::sandbox {
namespace {

constexpr float kWalkSpeed = 5.5F;
// Two players who arrive closer than this would stand inside each other.
// Wide enough that, seen from the camera, one figure does not stand over another.
constexpr float kPersonalSpace = 1.5F;
constexpr float kStepAside = 1.5F;
constexpr int kMostStepsAside = 8;

/// Before the other features, whose objects need a scene to stand in.
constexpr int kEnterOrder = -100;

// The position is kept as three plain numbers beside the scene. The steps are a running total that
// walk reports add to and a change of scene leaves alone.
struct Whereabouts {
    static constexpr char kSection[] = "world";
    int sceneId = 0;
    float x = 0;
    float y = 0;
    float z = 0;
    std::uint32_t steps = 0;
};
WM_SANDBOX_SAVED(Whereabouts, sceneId, x, y, z, steps);

/// The client's row reaches into the client's other tables, so the server has one of its own.
struct SceneRow : ConfigBase {
    void LoadByLine() override { WM_READ_COLUMNS(FlyPosition); }

    Vec3 FlyPosition;
};

Whereabouts& WhereaboutsOf(Session& session) {
    return RoleOf(session).Section<Whereabouts>();
}

Ref<SceneRow> FindScene(GameServer& server, int sceneId) {
    return Table<SceneRow, int>(server, "scene/scene").GetConfig(sceneId, false);
}

void Store(Session& session, Place place) {
    WhereaboutsOf(session).sceneId = place.sceneId;
    WritePosition(WhereaboutsOf(session), place.position);
}

// Those in the scene that is stored now, without the session itself.
List<Ref<Session>> Neighbours(Session& session) {
    return SessionsInScene(session.Server(), PlaceOf(session).sceneId)
        .FindAll([&](const Ref<Session>& other) { return other.Get() != &session; });
}

// The old scene has to be passed in, because by now PlaceOf gives the new one.
void SendSceneChange(Session& session, int previousSceneId) {
    MSG::SceneChange change;
    change.id = ObjectIdOf(session);
    change.dbid = RoleOf(session).id;
    change.cursceneid = previousSceneId;
    change.nextsceneid = PlaceOf(session).sceneId;
    WritePosition(change, PlaceOf(session).position);
    session.Send(MSG_SCENE_CHANGE, change);
}

void SendSelf(Session& session) {
    const Role& role = RoleOf(session);
    MSG::PlayerSelfInfoSync self;
    self.id = ObjectIdOf(session);
    self.dbid = role.id;
    self.name = role.name;
    self.roleType = static_cast<std::uint32_t>(role.sex);
    self.avatarInfo = MakeRef<MSG::MsgPlayerAvatarInfo>(role.avatar);
    self.headImage = role.headImage;
    self.sceneId = PlaceOf(session).sceneId;
    WritePosition(self, PlaceOf(session).position);
    self.speed = LooksOf(session).speed;
    session.Send(MSG_PLAYER_SELFINFO_SYNC, self);
}

// Goes both ways, as neither client has the other's figure yet. The event comes last, when the
// players are already shown.
void EnterScene(Session& session) {
    for (const Ref<Session>& other : Neighbours(session)) {
        SendPlayer(session, LooksOf(*other));
        SendPlayer(*other, LooksOf(session));
    }
    Raise(SessionEvent::EnteredScene, session);
}

// Tells only the others. It is enough by itself when a role leaves the world; a change of scene
// also has to clear the role's own view.
void VanishForNeighbours(Session& session) {
    for (const Ref<Session>& other : Neighbours(session)) {
        SendLeave(*other, eSceneNodeType::eGOT_Player, ObjectIdOf(session));
    }
}

// Must run before the new place is stored: the event's listeners and Neighbours both read the old
// scene from it.
void LeaveScene(Session& session) {
    Raise(SessionEvent::LeavingScene, session);
    for (const Ref<Session>& other : Neighbours(session)) {
        SendLeave(session, eSceneNodeType::eGOT_Player, ObjectIdOf(*other));
    }
    VanishForNeighbours(session);
}

void ShowWalkToNeighbours(Session& session) {
    for (const Ref<Session>& other : Neighbours(session)) {
        SendWalk(*other, ObjectIdOf(session), PlaceOf(session));
    }
}

bool IsTaken(Session& session, const Place& place) {
    return SessionsInScene(session.Server(), place.sceneId).Any([&](const Ref<Session>& other) {
        // The role itself is left out, or its own stored spot would count as taken when it logs
        // in.
        return other.Get() != &session &&
               glm::distance(PlaceOf(*other).position, place.position) < kPersonalSpace;
    });
}

/// Steps aside, to one side and then the other, from a spot where another player stands.
Place FreeSpotNear(Session& session, Place place) {
    const Vec3 wanted = place.position;
    // Stops at the first free spot. After the eighth step the last one is used as it is, so a
    // crowded place cannot hold up the entry.
    for (int step = 1; step <= kMostStepsAside && IsTaken(session, place); ++step) {
        const float side = step % 2 == 0 ? -1.0F : 1.0F;
        // Measured from the wanted spot, not from the last try: +1.5, -1.5, +3, -3 and so on to
        // -6, along x only.
        place.position = wanted + Vec3(side * kStepAside * static_cast<float>((step + 1) / 2), 0, 0);
    }
    return place;
}

/// The role's own record comes before the world entry, which ends the login: the client reports the role
/// to the back end as it enters.
void IntroduceRole(Session& session) {
    // A stored scene that the table does not have sends the role to the village.
    if (!FindScene(session.Server(), PlaceOf(session).sceneId)) {
        Store(session, LandingPlace(session.Server(), kVillageSceneId));
    }
    // Stored before SendSelf, which reads the place back. A saved spot may have been taken while
    // the role was away.
    Store(session, FreeSpotNear(session, PlaceOf(session)));
    SendSelf(session);
}

void PlaceInWorld(Session& session) {
    // There is no scene to come from at login, so the previous one is 0.
    SendSceneChange(session, 0);
    MSG::MsgWalkInfoSync steps;
    steps.walkStep = WhereaboutsOf(session).steps;
    session.Send(MSG_WALK_INFO_SYNC, steps);
    EnterScene(session);
}

void OnWalk(Session& session, const MSG::WalkReq& request) {
    const Place place{static_cast<int>(request.sceneid), PositionOf(request)};
    // A report may cross a scene change on the wire.
    if (place.sceneId != PlaceOf(session).sceneId || !IsFinite(place.position)) {
        return;
    }
    // Stored first, since the neighbours are sent what PlaceOf returns.
    Store(session, place);
    WhereaboutsOf(session).steps += request.stepNumber;
    session.State<MSG::WalkReq>() = request;
    ShowWalkToNeighbours(session);
    // Raised last, so that listeners find the new place and the report that LastWalk returns.
    Raise(SessionEvent::Walked, session);
}

/// "scene 2", or with a spot: "scene 2 -18 4".
void SceneCommand(Session& session, const GmArguments& arguments) {
    // The landing place supplies whichever coordinate is not given; its height is kept in any
    // case.
    Place place = LandingPlace(session.Server(), arguments.Number<int>(0));
    place.position.x = arguments.NumberOr<float>(1, place.position.x);
    place.position.z = arguments.NumberOr<float>(2, place.position.z);
    MoveRole(session, place);
}

WM_SANDBOX_HOOK_AT(BeforeEnterWorld, kEnterOrder, IntroduceRole);
WM_SANDBOX_HOOK_AT(EnterWorld, kEnterOrder, PlaceInWorld);
WM_SANDBOX_HOOK(LeaveWorld, VanishForNeighbours);
WM_SANDBOX_HANDLER(MSG_WALK_REQ, OnWalk);
WM_SANDBOX_GM(scene, SceneCommand);

}  // namespace

// Put together anew at each call, so changing the result does not move the role; Store does that.
Place PlaceOf(Session& session) {
    return {WhereaboutsOf(session).sceneId, PositionOf(WhereaboutsOf(session))};
}

// The id lasts as long as the session, while the role's own id, sent as dbid, is the permanent
// one.
std::uint32_t ObjectIdOf(Session& session) {
    return session.Id();
}

Place LandingPlace(GameServer& server, int sceneId) {
    return {sceneId, FindScene(server, sceneId)->FlyPosition};
}

void MoveRole(Session& session, Place place) {
    const int previousSceneId = PlaceOf(session).sceneId;
    // Within a scene nobody has to appear or vanish, so a walk is enough. The role's own client is
    // told too, as it did not ask for this move. The spot is taken as given, without stepping
    // aside.
    if (place.sceneId == previousSceneId) {
        Store(session, place);
        SendWalk(session, ObjectIdOf(session), place);
        ShowWalkToNeighbours(session);
        return;
    }
    // The order matters: leave while the old scene is stored, store the new place, announce it,
    // and only then meet those who are there.
    LeaveScene(session);
    Store(session, FreeSpotNear(session, place));
    SendSceneChange(session, previousSceneId);
    EnterScene(session);
}

const MSG::WalkReq& LastWalk(Session& session) {
    return session.State<MSG::WalkReq>();
}

MSG::ProxyPlayerObject& LooksOf(Session& session) {
    const Role& role = RoleOf(session);
    // Kept with the session and refreshed at each call. Fields not written here keep what was set
    // through the returned reference.
    auto& looks = session.State<MSG::ProxyPlayerObject>();
    looks.id = ObjectIdOf(session);
    looks.dbid = role.id;
    looks.name = role.name;
    looks.roletype = static_cast<std::uint32_t>(role.sex);
    looks.avatarInfo = MakeRef<MSG::MsgPlayerAvatarInfo>(role.avatar);
    looks.playerLv = role.level;
    // Raises a lower speed to walking pace and keeps a higher one: 0 becomes 5.5 and 8 stays 8.
    looks.speed = std::max(looks.speed, kWalkSpeed);
    WritePosition(looks, PlaceOf(session).position);
    return looks;
}

List<Ref<Session>> SessionsInScene(GameServer& server, int sceneId) {
    return OnlineSessions(server).FindAll(
        [&](const Ref<Session>& session) { return PlaceOf(*session).sceneId == sceneId; });
}

void SendToNeighbours(Session& session, MsgTypes type, const Record& record) {
    for (const Ref<Session>& other : Neighbours(session)) {
        other->Send(type, record);
    }
}

void SendPlayer(Session& viewer, const MSG::ProxyPlayerObject& player) {
    MSG::ProxyPlayerObjectSync sync;
    sync.ppObject = MakeRef<MSG::ProxyPlayerObject>(player);
    viewer.Send(MSG_PROXYPLAYER_OBJECT_SYNC, sync);
}

void SendWalk(Session& viewer, std::uint32_t playerObjectId, Place place) {
    MSG::WalkBrocast walk;
    walk.objid = playerObjectId;
    walk.sceneid = place.sceneId;
    WritePosition(walk, place.position);
    viewer.Send(MSG_WALK_BROCAST, walk);
}

void SendLeave(Session& viewer, eSceneNodeType type, std::uint32_t objectId) {
    MSG::LeaveSync leave;
    leave.objecttype = static_cast<std::uint32_t>(type);
    leave.objid = objectId;
    viewer.Send(MSG_LEAVE_SYNC, leave);
}

}  // namespace wm::sandbox
