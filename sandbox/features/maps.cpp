/*
 * Keeps what each role has done with the world map's entries and answers its requests to fly, to
 * take an entry's reward and to open star boxes. The table says what an entry is and offers, while
 * the role's `MapRewards` holds what was taken or found, and the two meet in `IsOpenTo` and
 * `HasRewardLeft`. Each change to that section is followed by `SendMaps`, which sends every entry
 * afresh. Requests that fail a check are dropped without a reply.
 */
#include "sandbox/features/maps.h"

#include "items/currency/currency_type.h"
#include "protocol/world/map.pb.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/npc_fights.h"
#include "sandbox/features/wallet.h"
#include "sandbox/features/world.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/gm_commands.h"
#include "sandbox/server/tables.h"
#include "world/map/world_map_config.h"

// Flights are free. An entry's reward is given once, on the client's word that its pets are caught. An entry
// that the table keeps shut is open to a role that has found its way there.
namespace wm::sandbox {
namespace {

constexpr std::uint32_t kStarBoxes = 3;

// One quest and one entry that it opens; a quest that shows several ways takes several rows.
struct WayShown {
    std::uint32_t questId = 0;
    std::uint32_t entryId = 0;
};

// "The Nursery Road" ends at Hollis, who shows the way to the nursery that the egg button flies to.
constexpr WayShown kWaysShown[] = {{11, 3020}};

// `taken` and `found` hold entry ids. `starBoxesTaken` maps an entry id to the box indexes opened
// there, counted from 0, so the first box of one map is apart from the first box of another.
struct MapRewards {
    static constexpr char kSection[] = "maps";
    List<std::uint32_t> taken;
    OrderedMap<std::uint32_t, List<std::uint32_t>> starBoxesTaken;
    List<std::uint32_t> found;
};
WM_SANDBOX_SAVED(MapRewards, taken, starBoxesTaken, found);

const ConfigTable<std::uint32_t, WorldMapConfig>& Entries(Session& session) {
    return Table<WorldMapConfig>(session.Server(), "worldmap");
}

// Finding the way only adds to the table: an entry that the table opens needs no record in
// `found`.
bool IsOpenTo(Session& session, const WorldMapConfig& entry) {
    return entry.IsOpen || RoleOf(session).Section<MapRewards>().found.Contains(entry.ID);
}

bool HasRewardLeft(Session& session, const WorldMapConfig& entry) {
    return IsOpenTo(session, entry) && !RoleOf(session).Section<MapRewards>().taken.Contains(entry.ID);
}

void SendMaps(Session& session) {
    MSG::MsgMapItemInfoSync sync;
    for (const auto& [id, entry] : Entries(session).config) {
        const auto info = MakeRef<MSG::MsgMapItemInfo>();
        info->mapId = id;
        info->isOpen = IsOpenTo(session, *entry);
        // True for a shut entry as well as for one whose reward was taken, since neither has a
        // reward to give now.
        info->isGetMapRwd = !HasRewardLeft(session, *entry);
        const List<std::uint32_t> boxes = RoleOf(session).Section<MapRewards>().starBoxesTaken.Get(id);
        // Sends three flags for every entry, whatever its thresholds; a flag's place is the
        // `index` that `OnStarBox` receives.
        for (std::uint32_t box = 0; box < kStarBoxes; ++box) {
            info->isGetNpcStarRwd.push_back(boxes.Contains(box));
        }
        sync.itemInfos.push_back(info);
    }
    session.Send(MSG_MAP_ITEMINFO_SYNC, sync);
}

void OnMapFly(Session& session, const MSG::MsgMapFlyReq& request) {
    const Ref<WorldMapConfig> entry = Entries(session).GetConfig(request.mapId, false);
    // Being open is not enough, as the table also marks which entries can be flown to.
    if (entry && IsOpenTo(session, *entry) && entry->IsCanFly) {
        // The reply goes out before the role is moved.
        session.Send(MSG_MAP_FLY_RES, MSG::MsgMapFlyRes());
        MoveRole(session, {static_cast<int>(entry->FlySceneId), entry->FlyPosition});
    }
}

void OnMapReward(Session& session, const MSG::MsgMapGetRwdReq& request) {
    const Ref<WorldMapConfig> entry = Entries(session).GetConfig(request.mapId, false);
    if (!entry || !HasRewardLeft(session, *entry)) {
        return;
    }
    // Recorded before anything is given, so a repeated request stops at `HasRewardLeft`.
    RoleOf(session).Section<MapRewards>().taken.push_back(entry->ID);
    GiveCurrency(session, eCurrencyType::eCT_Gold, entry->GetGold);
    GiveCurrency(session, eCurrencyType::eCT_Diamond, entry->GetDiamond);
    // `GetItem` and `ItemNumber` are parallel lists: the count at a place belongs to the item at
    // the same place.
    for (int index = 0; index < entry->GetItem.Count(); ++index) {
        GiveItem(session, entry->GetItem[index], entry->ItemNumber[index]);
    }
    MSG::MsgMapGetRwdRes reply;
    reply.mapId = entry->ID;
    session.Send(MSG_MAP_GETRWD_RES, reply);
    SendMaps(session);
}

/// A star box of a map opens once its trainers' stars reach the box's threshold.
void OnStarBox(Session& session, const MSG::MsgMapNpcStarGetRewardReq& request) {
    const Ref<WorldMapConfig> entry = Entries(session).GetConfig(request.mapId, false);
    const auto box = static_cast<int>(request.index);
    if (!entry || box >= entry->NpcStar.Count() || MapNpcStars(session, entry->ID) < entry->NpcStar[box]) {
        return;
    }
    // A reference into the role's section, so the index added below is kept; a copy would let the
    // box be opened again.
    List<std::uint32_t>& taken = RoleOf(session).Section<MapRewards>().starBoxesTaken[entry->ID];
    if (taken.Contains(request.index)) {
        return;
    }
    taken.push_back(request.index);
    for (const Ref<RewardItem>& reward : entry->GetNpcStarRewardList(request.index)) {
        if (reward->rwdType == eRewardItemType::eRTT_Item) {
            GiveItem(session, reward->id, reward->number);
        } else {
            // Whatever is neither an item nor gold is paid as diamonds.
            const bool gold = reward->rwdType == eRewardItemType::eRTT_Gold;
            GiveCurrency(session, gold ? eCurrencyType::eCT_Gold : eCurrencyType::eCT_Diamond,
                         reward->number);
        }
    }
    MSG::MsgMapNpcStarGetRewardRes reply;
    reply.mapId = entry->ID;
    reply.index = request.index;
    session.Send(MSG_MAP_NPCSTAR_GETREWARD_RES, reply);
    SendMaps(session);
}

// An entry found twice is recorded once, but the client is sent the maps either way.
void FindWay(Session& session, const WorldMapConfig& entry) {
    List<std::uint32_t>& found = RoleOf(session).Section<MapRewards>().found;
    if (!found.Contains(entry.ID)) {
        found.push_back(entry.ID);
    }
    SendMaps(session);
}

/// openmap ENTRY: the role has found its way there.
void OpenMapCommand(Session& session, const GmArguments& arguments) {
    FindWay(session, *Entries(session).GetConfig(arguments.Number(0)));
}

WM_SANDBOX_HOOK(EnterWorld, SendMaps);
WM_SANDBOX_GM(openmap, OpenMapCommand);
WM_SANDBOX_HANDLER(MSG_MAP_NPCSTAR_GETREWARD_REQ, OnStarBox);
WM_SANDBOX_HANDLER(MSG_MAP_FLY_REQ, OnMapFly);
WM_SANDBOX_HANDLER(MSG_MAP_GETRWD_REQ, OnMapReward);

}  // namespace

void FindWaysShownBy(Session& session, std::uint32_t questId) {
    // Quest 11 opens entry 3020; a quest without a row changes nothing and sends nothing.
    for (const WayShown& way : kWaysShown) {
        if (way.questId == questId) {
            FindWay(session, *Entries(session).GetConfig(way.entryId));
        }
    }
}

}  // namespace wm::sandbox
