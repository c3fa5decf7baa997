/*
 * Peoples the scenes with made-up players, who are sent to clients in the same form as real ones.
 * The first call of AllWanderers builds them from a table into state shared by the whole server
 * and starts a chain of timers that walks each along his route. Scene hooks show and hide them for
 * a session that enters or leaves, while other features look them up by id or list them. Those
 * added by `createplayer` join the same list but get no timer, so they stand still.
 */
#include "sandbox/features/wanderers.h"

#include "protocol/pets/pet_info.pb.h"
#include "protocol/world/proxy_player.pb.h"
#include "sandbox/features/pet_rules.h"
#include "sandbox/features/world.h"
#include "sandbox/server/gm_commands.h"
#include "sandbox/server/tables.h"
#include "world/model/avatar_tool.h"
#include "world/objects/ground.h"

namespace wm::sandbox {
namespace {

// Sent to the client as the figure's speed and also used to time the next leg, so that both agree
// on when he arrives.
constexpr float kStrollSpeed = 3.6F;

// The players that `createplayer` adds stand in rows behind the one who called them, a step apart.
constexpr std::uint32_t kFirstCalledId = 910'000'001;
constexpr int kCalledInARow = 10;
constexpr float kCalledSpacing = 2.5F;
constexpr std::uint32_t kMostCalledAtOnce = 200;
constexpr std::uint32_t kCalledLowestLevel = 5;
constexpr std::uint32_t kCalledLevelSpan = 36;
constexpr std::uint32_t kCalledLevelStep = 7;
constexpr const char* kCalledNames[] = {"Alder",  "Briony", "Corran", "Dahlia", "Emrys",
                                        "Fallow", "Greta",  "Hollis", "Isolde", "Jory"};

struct WandererRow : ConfigBase {
    void LoadByLine() override { WM_READ_COLUMNS(ID, Name, Sex, Level, Outfit, Pet, SceneId, Route, Rest); }

    std::uint32_t ID = 0;
    std::string Name;
    ePlayerRoleType Sex{};
    std::uint32_t Level = 0;

    /// By `eStylishType`.
    List<std::uint32_t> Outfit;

    /// The species that follows, or 0.
    std::uint32_t Pet = 0;
    int SceneId = 0;

    /// Walked round and round, with `Rest` seconds at each stop.
    List<Vec3> Route;
    float Rest = 0;
};

/// The pet that walks beside him, and two companions.
constexpr std::uint32_t kCompanionSpecies[] = {7, 1, 10};

// A wanderer's moving state, kept apart from the row that describes him. The stop is an index into
// the row's route.
struct Wanderer {
    Ref<WandererRow> row;
    int stop = 0;
    /// Made when first shown, so that his card and the rank lists always show the same pets.
    List<Ref<MSG::MsgPetInfo>> team;
};

// One per server, not per session. The count only rises, so a called player's id, name and spot
// are not given out twice.
struct Wanderers {
    List<Ref<Wanderer>> all;
    /// How many `createplayer` has added.
    int called = 0;
};

MSG::ProxyPlayerObject Describe(const Wanderer& wanderer) {
    const WandererRow& row = *wanderer.row;
    MSG::ProxyPlayerObject player;
    player.dbid = player.id = row.ID;
    player.name = row.Name;
    player.roletype = static_cast<std::uint32_t>(row.Sex);
    player.playerLv = row.Level;
    player.speed = kStrollSpeed;
    // The stop moves on when a leg begins, so someone who arrives while he walks sees him already
    // at the place he is heading for.
    WritePosition(player, row.Route[wanderer.stop]);
    player.avatarInfo = MakeRef<MSG::MsgPlayerAvatarInfo>();
    for (int slot = 0; slot < row.Outfit.Count(); ++slot) {
        // A 0 in the outfit leaves that slot unset.
        if (row.Outfit[slot] != 0) {
            AvatarTool::SetAvatarInfo(*player.avatarInfo, row.Sex, kStylishTypes.at(slot), row.Outfit[slot]);
        }
    }
    if (row.Pet != 0) {
        player.followPetInfo = MakeRef<MSG::MsgPPObjectFollowPetInfo>();
        // The pet borrows its owner's id, which is enough to tell it apart because each has one
        // follower at most.
        player.followPetInfo->petId = row.ID;
        player.followPetInfo->petCfgId = row.Pet;
    }
    return player;
}

// Each firing arms the next, so one call keeps him walking; a second call for the same wanderer
// would run two chains at once. The timer holds its own reference to him.
void WalkOnAfter(GameServer& server, double seconds, Ref<Wanderer> wanderer) {
    server.After(seconds, [&server, wanderer] {
        const WandererRow& row = *wanderer->row;
        const Vec3 from = row.Route[wanderer->stop];
        // After the last stop comes the first: with three stops the index runs 0, 1, 2, 0. The
        // route must have at least one stop.
        wanderer->stop = (wanderer->stop + 1) % row.Route.Count();
        const Vec3 to = row.Route[wanderer->stop];
        for (const Ref<Session>& viewer : SessionsInScene(server, row.SceneId)) {
            SendWalk(*viewer, row.ID, {row.SceneId, to});
        }
        // Walking time plus the rest: 18 units at 3.6 a second and a rest of 4 make 9 seconds.
        // Without the walking time he would be sent on before he arrived.
        WalkOnAfter(server, glm::distance(from, to) / kStrollSpeed + row.Rest, wanderer);
    });
}

/// They set out when they are first asked for.
List<Ref<Wanderer>>& AllWanderers(GameServer& server) {
    List<Ref<Wanderer>>& all = server.State<Wanderers>().all;
    // An empty list means that the table has not been read yet. Whoever adds to the list must come
    // through here first, or the table's wanderers would never be made.
    if (all.empty()) {
        for (const auto& [id, row] : Table<WandererRow>(server, "sandbox/wanderer").config) {
            all.push_back(MakeRef<Wanderer>(row));
            WalkOnAfter(server, row->Rest, all.back());
        }
    }
    return all;
}

/// The n-th called player, dressed as one of the table's wanderers and standing on a spot of his own.
Ref<WandererRow> CalledPlayer(GameServer& server, int number, Place around) {
    // The looks are used in turn and start again when the table runs out.
    const List<Ref<WandererRow>> looks = Table<WandererRow>(server, "sandbox/wanderer").config.Values();
    const WandererRow& look = *looks[number % looks.Count()];
    const int names = std::ssize(kCalledNames);
    const auto row = MakeRef<WandererRow>();
    row->ID = kFirstCalledId + static_cast<std::uint32_t>(number);
    // The first ten get a bare name, later ones a number as well: 10 is "Alder 2" and 23 is
    // "Dahlia 3".
    row->Name = number < names ? kCalledNames[number]
                               : Format("{0} {1}", kCalledNames[number % names], number / names + 1);
    row->Sex = look.Sex;
    row->Outfit = look.Outfit;
    row->Pet = look.Pet;
    // Spreads the levels over 5 to 40: players 0, 1 and 2 get 5, 12 and 19, and player 6 wraps
    // round to 11. As 7 and 36 share no factor, 36 players in a row all differ.
    row->Level =
        kCalledLowestLevel + static_cast<std::uint32_t>(number) * kCalledLevelStep % kCalledLevelSpan;
    row->SceneId = around.sceneId;
    const int column = number % kCalledInARow;
    const int rank = number / kCalledInARow;
    // Centres each row on the caller: column 0 stands at -11.25 and column 9 at +11.25. The first
    // row is 2.5 behind him, the second 5.
    const Vec3 offset((static_cast<float>(column) - (kCalledInARow - 1) / 2.0F) * kCalledSpacing, 0,
                      -static_cast<float>(rank + 1) * kCalledSpacing);
    row->Route.push_back(around.position + offset);
    return row;
}

/// `createplayer COUNT`: players who stand about the caller's scene, show on the rank lists and take friend
/// requests, as the wanderers do. They last until the sandbox stops.
void CreatePlayerCommand(Session& session, const GmArguments& arguments) {
    GameServer& server = session.Server();
    const std::uint32_t count = arguments.NumberOr(0, 1);
    const Place around = PlaceOf(session);
    // Checked before anyone is made, so a refused call adds nobody.
    if (count > kMostCalledAtOnce) {
        throw Error(Format("{0} players are more than one call makes", count));
    }
    List<Ref<Wanderer>>& all = AllWanderers(server);
    int& called = server.State<Wanderers>().called;
    for (std::uint32_t made = 0; made < count; ++made) {
        all.push_back(MakeRef<Wanderer>(CalledPlayer(server, called++, around)));
        // Those already in the scene must be told here; later arrivals get the new players from
        // the EnteredScene hook.
        for (const Ref<Session>& viewer : SessionsInScene(server, around.sceneId)) {
            SendPlayer(*viewer, Describe(*all.back()));
        }
    }
}

WM_SANDBOX_GM(createplayer, CreatePlayerCommand);

List<Ref<Wanderer>> WanderersNear(Session& session) {
    return AllWanderers(session.Server()).FindAll([&](const Ref<Wanderer>& wanderer) {
        return wanderer->row->SceneId == PlaceOf(session).sceneId;
    });
}

void ShowWanderers(Session& session) {
    for (const Ref<Wanderer>& wanderer : WanderersNear(session)) {
        SendPlayer(session, Describe(*wanderer));
    }
}

// Works because LeavingScene is raised while the role's old scene is still stored; afterwards this
// would look for the new scene's wanderers.
void HideWanderers(Session& session) {
    for (const Ref<Wanderer>& wanderer : WanderersNear(session)) {
        SendLeave(session, eSceneNodeType::eGOT_Player, wanderer->row->ID);
    }
}

WM_SANDBOX_HOOK(EnteredScene, ShowWanderers);
WM_SANDBOX_HOOK(LeavingScene, HideWanderers);

}  // namespace

Ref<MSG::ProxyPlayerObject> FindWanderer(GameServer& server, std::uint64_t playerId) {
    const Ref<Wanderer> found = AllWanderers(server).Find(
        [&](const Ref<Wanderer>& wanderer) { return wanderer->row->ID == playerId; });
    return found ? MakeRef<MSG::ProxyPlayerObject>(Describe(*found)) : nullptr;
}

List<Ref<MSG::MsgPetInfo>> WandererTeam(GameServer& server, std::uint64_t playerId) {
    const Ref<Wanderer> found = AllWanderers(server).Find(
        [&](const Ref<Wanderer>& wanderer) { return wanderer->row->ID == playerId; });
    if (!found) {
        return {};
    }
    // Made at the first request and kept. The pet that follows him comes first, and all are of his
    // own level.
    if (found->team.empty()) {
        const WandererRow& row = *found->row;
        if (row.Pet != 0) {
            found->team.push_back(MakePet(server, row.Pet, row.Level));
        }
        for (const std::uint32_t species : kCompanionSpecies) {
            found->team.push_back(MakePet(server, species, row.Level));
        }
    }
    return found->team;
}

List<Ref<MSG::ProxyPlayerObject>> AllWandererObjects(GameServer& server) {
    List<Ref<MSG::ProxyPlayerObject>> objects;
    for (const Ref<Wanderer>& wanderer : AllWanderers(server)) {
        objects.push_back(MakeRef<MSG::ProxyPlayerObject>(Describe(*wanderer)));
    }
    return objects;
}

}  // namespace wm::sandbox
