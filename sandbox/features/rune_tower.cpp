/*
 * Keeps the highest cleared layer of each tower type and the day's count of auto fights in one
 * saved section of the role. Other code reads and changes them through the functions here, while
 * the client gets them before entering the world and whenever SendTowerBaseInfo is called. The
 * count is reached through TowersOf, which applies the daily reset; the layers do not expire and
 * are also read straight from the section.
 */
#include "sandbox/features/rune_tower.h"
#include "protocol/world/rune_tower.pb.h"
#include "runes/tower/rune_tower_config.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/calendar.h"
#include "sandbox/server/handlers.h"
#include "sandbox/server/tables.h"

// How far the role has climbed each tower. Every third layer has raised item odds.
namespace wm::sandbox {
namespace {

constexpr std::uint32_t kRaisedOddsEvery = 3;

struct RuneTowers {
    static constexpr char kSection[] = "runeTowers";
    OrderedMap<std::uint32_t, std::uint32_t> maxLayers;
    std::uint32_t todayAutoFightCnt = 0;

    /// The day that the auto fights were counted on.
    std::int64_t day = 0;
};
WM_SANDBOX_SAVED(RuneTowers, maxLayers, todayAutoFightCnt, day);

// The reset clears the auto fights alone, so the climbed layers outlast the day.
RuneTowers& TowersOf(Session& session) {
    return ForToday(RoleOf(session).Section<RuneTowers>(), session.Server(),
                    [](RuneTowers& towers) { towers.todayAutoFightCnt = 0; });
}

const ConfigTable<std::uint32_t, RuneTowerConfig>& Layers(Session& session) {
    return Table<RuneTowerConfig>(session.Server(), "runetower/runetower");
}

}  // namespace

// Layers 3, 6 and 9 are raised, 4 is not.
bool IsTowerRaisedOdds(std::uint32_t layer) {
    return layer % kRaisedOddsEvery == 0;
}

std::uint32_t TowerMaxLayer(Session& session, std::uint32_t towerType) {
    return RoleOf(session).Section<RuneTowers>().maxLayers.Get(towerType);
}

// Overwrites without comparing. A caller that may replay a lower layer has to keep the larger
// value itself, as ClearLayer does.
void SetTowerMaxLayer(Session& session, std::uint32_t towerType, std::uint32_t layer) {
    RoleOf(session).Section<RuneTowers>().maxLayers[towerType] = layer;
}

// Hands out the stored count itself, so that the caller can raise it in place.
std::uint32_t& TowerAutoFights(Session& session) {
    return TowersOf(session).todayAutoFightCnt;
}

void SendTowerBaseInfo(Session& session) {
    const RuneTowers& towers = TowersOf(session);
    MSG::MsgRuneTowerBaseInfoSync sync;
    sync.todayAutoFightCnt = towers.todayAutoFightCnt;
    List<std::uint32_t> types;
    for (const auto& [id, layer] : Layers(session).config) {
        // The table has a row for each layer, but the client wants one entry for each tower: rows
        // of types 1, 1 and 2 give two entries.
        if (!types.Contains(layer->Type)) {
            types.push_back(layer->Type);
            sync.towerTypeInfo.push_back(MakeRef<MSG::MsgRuneTowerTypeInfo>());
            sync.towerTypeInfo.back()->towerType = layer->Type;
            sync.towerTypeInfo.back()->maxLayer = towers.maxLayers.Get(layer->Type);
        }
    }
    session.Send(MSG_RUNETOWER_BASEINFO_SYNC, sync);
}

namespace {

void OnTowerInfo(Session& session, const MSG::MsgRuneTowerTowerInfoReq& request) {
    MSG::MsgRuneTowerTowerInfoRes reply;
    reply.towerType = request.towerType;
    for (const auto& [id, layer] : Layers(session).config) {
        if (layer->Type == request.towerType) {
            reply.towerLayerInfo.push_back(MakeRef<MSG::MsgRuneTowerLayerInfo>());
            // The table key, which the client sends back as runeTowerId to fight this layer.
            reply.towerLayerInfo.back()->towerId = id;
            reply.towerLayerInfo.back()->isItemUpOdds = IsTowerRaisedOdds(layer->Layer);
        }
    }
    session.Send(MSG_RUNETOWER_TOWER_INFO_RES, reply);
}

WM_SANDBOX_HOOK(BeforeEnterWorld, SendTowerBaseInfo);
WM_SANDBOX_HANDLER(MSG_RUNETOWER_TOWER_INFO_REQ, OnTowerInfo);

}  // namespace
}  // namespace wm::sandbox
