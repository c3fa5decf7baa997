#include "items/currency/currency_type.h"
#include "protocol/world/map.pb.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/wallet.h"
#include "sandbox/features/world.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/tables.h"
#include "world/map/world_map_config.h"

// Flights are free. An entry's reward is given once, on the client's word that its pets are caught.
namespace wm::sandbox {
namespace {

struct MapRewards {
    static constexpr char kSection[] = "maps";
    List<std::uint32_t> taken;
};
WM_SANDBOX_SAVED(MapRewards, taken);

const ConfigTable<std::uint32_t, WorldMapConfig>& Entries(Session& session) {
    return Table<WorldMapConfig>(session.Server(), "worldmap");
}

bool HasRewardLeft(Session& session, const WorldMapConfig& entry) {
    return entry.IsOpen && !RoleOf(session).Section<MapRewards>().taken.Contains(entry.ID);
}

void SendMaps(Session& session) {
    MSG::MsgMapItemInfoSync sync;
    for (const auto& [id, entry] : Entries(session).config) {
        const auto info = MakeRef<MSG::MsgMapItemInfo>();
        info->mapId = id;
        info->isOpen = entry->IsOpen;
        info->isGetMapRwd = !HasRewardLeft(session, *entry);
        sync.itemInfos.push_back(info);
    }
    session.Send(MSG_MAP_ITEMINFO_SYNC, sync);
}

void OnMapFly(Session& session, const MSG::MsgMapFlyReq& request) {
    const Ref<WorldMapConfig> entry = Entries(session).GetConfig(request.mapId, false);
    if (entry && entry->IsOpen && entry->IsCanFly) {
        session.Send(MSG_MAP_FLY_RES, MSG::MsgMapFlyRes());
        MoveRole(session, {static_cast<int>(entry->FlySceneId), entry->FlyPosition});
    }
}

void OnMapReward(Session& session, const MSG::MsgMapGetRwdReq& request) {
    const Ref<WorldMapConfig> entry = Entries(session).GetConfig(request.mapId, false);
    if (!entry || !HasRewardLeft(session, *entry)) {
        return;
    }
    RoleOf(session).Section<MapRewards>().taken.push_back(entry->ID);
    GiveCurrency(session, eCurrencyType::eCT_Gold, entry->GetGold);
    GiveCurrency(session, eCurrencyType::eCT_Diamond, entry->GetDiamond);
    for (int index = 0; index < entry->GetItem.Count(); ++index) {
        GiveItem(session, entry->GetItem[index], entry->ItemNumber[index]);
    }
    MSG::MsgMapGetRwdRes reply;
    reply.mapId = entry->ID;
    session.Send(MSG_MAP_GETRWD_RES, reply);
    SendMaps(session);
}

WM_SANDBOX_HOOK(EnterWorld, SendMaps);
WM_SANDBOX_HANDLER(MSG_MAP_FLY_REQ, OnMapFly);
WM_SANDBOX_HANDLER(MSG_MAP_GETRWD_REQ, OnMapReward);

}  // namespace
}  // namespace wm::sandbox
