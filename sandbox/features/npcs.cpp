/*
 * Shows the NPCs of the role's scene, answers talks and passes chosen commands to rules that other
 * features have registered. NpcsNear is the common source: it decides what is shown and hidden,
 * and which object ids NpcCfgIdOf accepts, so a role can only deal with NPCs of the scene it is
 * in. Used-up gifts and forced talks are saved per role and sent to the client with each NPC's
 * status.
 */
#include "sandbox/features/npcs.h"

#include "protocol/world/npc.pb.h"
#include "sandbox/features/world.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/gm_commands.h"
#include "sandbox/server/tables.h"
#include "world/objects/ground.h"

// Every row of the NPC table stands in its scene for every role, under an object id of its own.
namespace wm::sandbox {
namespace {

// Object ids differ from table ids, as the real server's do.
constexpr std::uint32_t kNpcObjectBase = 700000000;

/// What the townsfolk answer to a service that they do not give.
constexpr std::uint32_t kRefused = 1;

struct NpcRow : ConfigBase {
    void LoadByLine() override { WM_READ_COLUMNS(ID, SceneId, Position); }

    std::uint32_t ID = 0;
    int SceneId = 0;
    Vec3 Position;
};

// Keyed by NpcId instead of the usual ID column, which is why the key name is overridden. An NPC
// may have no row here.
struct NpcServiceRow : ConfigBase {
    std::string_view GetFirstKeyName() const override { return "NpcId"; }
    void LoadByLine() override { WM_READ_COLUMNS(NpcId, SysFlag); }

    std::uint32_t NpcId = 0;
    List<std::uint32_t> SysFlag;
};

// Both lists hold ids of trigger rows, not of NPCs.
struct UsedNpcEvents {
    static constexpr char kSection[] = "npcs";
    List<std::uint32_t> givenItems;
    List<std::uint32_t> forcedTalks;
};
WM_SANDBOX_SAVED(UsedNpcEvents, givenItems, forcedTalks);

/// The NPCs that a GM command has added to a scene for this session.
struct SpawnedNpcs {
    List<Ref<NpcRow>> rows;
};

// The map lives inside the function so that it is built on first use. Other source files may
// register their rules during static initialisation, whose order across files is not fixed, and a
// plain global might not exist yet.
OrderedMap<eNpcCommandType, NpcCommandRule>& CommandRules() {
    static OrderedMap<eNpcCommandType, NpcCommandRule> rules;
    return rules;
}

// Reads the scene from the role's place at the time of the call, so the result changes as soon as
// the role has moved.
List<Ref<NpcRow>> NpcsNear(Session& session) {
    const int sceneId = PlaceOf(session).sceneId;
    List<Ref<NpcRow>> rows =
        Table<NpcRow>(session.Server(), "scene/npc").config.Values().FindAll([&](const Ref<NpcRow>& row) {
            return row->SceneId == sceneId;
        });
    for (const Ref<NpcRow>& spawned : session.State<SpawnedNpcs>().rows) {
        if (spawned->SceneId == sceneId) {
            rows.push_back(spawned);
        }
    }
    return rows;
}

void AnnounceNpc(Session& session, const NpcRow& row) {
    MSG::NpcObjectSync announcement;
    announcement.npcObject = MakeRef<MSG::NpcObject>();
    announcement.npcObject->id = ObjectIdOfNpc(row.ID);
    announcement.npcObject->cfgId = row.ID;
    WritePosition(*announcement.npcObject, row.Position);
    session.Send(MSG_NPC_OBJECT_SYNC, announcement);
    // The status follows the object, so the client knows the NPC before it hears about its state.
    SendNpcStatus(session, row.ID);
}

void ShowNpcs(Session& session) {
    for (const Ref<NpcRow>& row : NpcsNear(session)) {
        AnnounceNpc(session, *row);
    }
}

// Has to run while the role's place is still the old scene; afterwards NpcsNear would list the
// NPCs of the new one.
void HideNpcs(Session& session) {
    for (const Ref<NpcRow>& row : NpcsNear(session)) {
        SendLeave(session, eSceneNodeType::eGOT_Npc, ObjectIdOfNpc(row->ID));
    }
}

void OnTalk(Session& session, const MSG::MsgNpcTalkReq& request) {
    const std::uint32_t cfgId = NpcCfgIdOf(session, request.npcid);
    if (cfgId == 0) {
        return;
    }
    MSG::MsgNpcTalkRes reply;
    reply.npcid = request.npcid;
    const auto& services = Table<NpcServiceRow>(session.Server(), "sandbox/npcservice");
    // An NPC without a service row still gets a reply, with sysFlag left at its default.
    if (const Ref<NpcServiceRow> row = services.GetConfig(cfgId, false)) {
        reply.sysFlag = row->SysFlag;
    }
    session.Send(MSG_NPC_TALK_RES, reply);
}

// Copies the request's fields so that the client can match the answer. The error code is left for
// the caller or the rule to set.
MSG::MsgNpcSelectCommandRes ReplyTo(const MSG::MsgNpcSelectCommandReq& request) {
    MSG::MsgNpcSelectCommandRes reply;
    reply.npcId = request.npcId;
    reply.commandType = request.commandType;
    reply.param1 = request.param1;
    reply.param2 = request.param2;
    return reply;
}

void OnCommand(Session& session, const MSG::MsgNpcSelectCommandReq& request) {
    MSG::MsgNpcSelectCommandRes reply = ReplyTo(request);
    const NpcCommandRule rule = CommandRules().Get(static_cast<eNpcCommandType>(request.commandType));
    // A command without a registered rule gives an empty rule, which must not be called. The
    // second test spares the rules from handling an NPC that is not here.
    if (!rule || NpcCfgIdOf(session, request.npcId) == 0) {
        // No such service here: refused, as the real server would.
        reply.errorCode = kRefused;
    } else {
        rule(session, request, reply);
    }
    session.Send(MSG_NPC_SELECT_COMMAND_RES, reply);
}

void RefuseCommand(Session& session, const MSG::MsgNpcSelectCommandReq& request) {
    MSG::MsgNpcSelectCommandRes reply = ReplyTo(request);
    reply.errorCode = kRefused;
    session.Send(MSG_NPC_SELECT_COMMAND_RES, reply);
}

void OnTalkFinished(Session&, const MSG::MsgNpcTalkFinishedReq&) {
    // The sample game has no event that waits for a finished talk.
}

/// "spawnnpc 100002 x z": one more of that row, next to the role, until the scene changes.
void SpawnNpcCommand(Session& session, const GmArguments& arguments) {
    const auto& npcs = Table<NpcRow>(session.Server(), "scene/npc");
    const Ref<NpcRow> model = npcs.GetConfig(arguments.Number(0));
    if (!model) {
        return;
    }
    // Copied because the scene and position are changed below, and the table's row is shared by
    // all roles.
    const auto row = MakeRef<NpcRow>(*model);
    row->SceneId = PlaceOf(session).sceneId;
    // Without arguments the NPC stands one unit along x from the role.
    row->Position =
        PlaceOf(session).position + Vec3(arguments.NumberOr<float>(1, 1), 0, arguments.NumberOr<float>(2, 0));
    session.State<SpawnedNpcs>().rows.push_back(row);
    AnnounceNpc(session, *row);
}

WM_SANDBOX_HOOK(EnteredScene, ShowNpcs);
WM_SANDBOX_HOOK(LeavingScene, HideNpcs);
WM_SANDBOX_HANDLER(MSG_NPC_TALK_REQ, OnTalk);
WM_SANDBOX_HANDLER(MSG_NPC_SELECT_COMMAND_REQ, OnCommand);
WM_SANDBOX_REFUSAL(MSG_NPC_SELECT_COMMAND_REQ, RefuseCommand);
WM_SANDBOX_HANDLER(MSG_NPC_TALK_FINISHED_REQ, OnTalkFinished);
WM_SANDBOX_GM(spawnnpc, SpawnNpcCommand);

}  // namespace

// NPC 100002 gets object id 700100002. NpcCfgIdOf is the way back.
std::uint32_t ObjectIdOfNpc(std::uint32_t cfgId) {
    return kNpcObjectBase + cfgId;
}

// The constant result lets a registration serve as the initialiser of a static variable.
bool RegisterNpcCommand(eNpcCommandType type, NpcCommandRule rule) {
    CommandRules().Set(type, rule);
    return true;
}

// Searches instead of subtracting the base, so an id that belongs to no NPC of the scene gives 0.
// Callers take 0 as not found.
std::uint32_t NpcCfgIdOf(Session& session, std::uint32_t npcObjectId) {
    for (const Ref<NpcRow>& row : NpcsNear(session)) {
        if (ObjectIdOfNpc(row->ID) == npcObjectId) {
            return row->ID;
        }
    }
    return 0;
}

void SendNpcStatus(Session& session, std::uint32_t npcCfgId) {
    const UsedNpcEvents& used = RoleOf(session).Section<UsedNpcEvents>();
    MSG::MsgNpcStatusSync status;
    status.npcId = ObjectIdOfNpc(npcCfgId);
    status.isVisible = true;
    // The role's whole lists go out whichever NPC the status is for, so the client must look up
    // the trigger ids it cares about.
    status.giveItemState = used.givenItems;
    status.foceTalkState = used.forcedTalks;
    session.Send(MSG_NPC_STATUS_SYNC, status);
}

bool IsNpcItemGiven(Session& session, std::uint32_t triggerId) {
    return RoleOf(session).Section<UsedNpcEvents>().givenItems.Contains(triggerId);
}

void MarkNpcItemGiven(Session& session, std::uint32_t triggerId) {
    List<std::uint32_t>& given = RoleOf(session).Section<UsedNpcEvents>().givenItems;
    // Keeps the saved list free of duplicates when an event is marked again.
    if (!given.Contains(triggerId)) {
        given.push_back(triggerId);
    }
}

void MarkNpcForceTalked(Session& session, std::uint32_t triggerId) {
    List<std::uint32_t>& forced = RoleOf(session).Section<UsedNpcEvents>().forcedTalks;
    if (!forced.Contains(triggerId)) {
        forced.push_back(triggerId);
    }
}

bool IsNpcForceTalked(Session& session, std::uint32_t triggerId) {
    return RoleOf(session).Section<UsedNpcEvents>().forcedTalks.Contains(triggerId);
}

}  // namespace wm::sandbox
