/*
 * Times opening the challenge window with twenty maps of ten trainers each. Map and trainer rows
 * are copied from sample rows into the config tables, and a sync marks the maps as open. The
 * trainer lists are prepared in advance and delivered as messages inside the timed opening, as if
 * a server had answered.
 */
#include <benchmark/benchmark.h>

#include "bench/support/opening.h"
#include "bench/support/village.h"
#include "protocol/world/map.pb.h"
#include "protocol/world/npc_fight.pb.h"
#include "support/game/window_bench.h"
#include "support/game/wire.h"
#include "world/map/world_map_config.h"
#include "world/npc/challenge/world_npc_new_ui.h"
#include "world/npc/npc_config.h"

namespace wm {
namespace {

constexpr std::uint32_t kMaps = 20;
constexpr std::uint32_t kTrainersPerMap = 10;
constexpr std::uint32_t kFirstMapId = 9000;
constexpr std::uint32_t kFirstTrainerId = 810000;
constexpr std::uint32_t kSampleMap = 1000;
constexpr std::uint32_t kSampleTrainer = 100007;

using Game = test::WindowBench;

/// Open copies of the first sample map, and copies of its trainer.
void AddMapsAndTrainers() {
    auto& maps = WorldMapConfigMgr::Instance().config;
    MSG::MsgMapItemInfoSync open;
    for (std::uint32_t index = 0; index < kMaps; ++index) {
        // Each map is a copy under its own id, 9000 to 9019, with show orders 100 to 119, so the
        // sample row is left unchanged.
        const auto map = MakeRef<WorldMapConfig>(*maps.Get(kSampleMap));
        map->ID = kFirstMapId + index;
        map->ShowOrder = static_cast<int>(100 + index);
        maps.Set(map->ID, map);
        const auto item = MakeRef<MSG::MsgMapItemInfo>();
        item->mapId = map->ID;
        item->isOpen = true;
        open.itemInfos.push_back(item);
    }
    // The rows are in the table before the client hears that their maps are open.
    test::Deliver(MSG_MAP_ITEMINFO_SYNC, open);
    auto& npcs = NpcConfigMgr::Instance().config;
    // Only ten trainer rows are made, 810000 to 810009, because every map's list names the same
    // ten.
    for (std::uint32_t index = 0; index < kTrainersPerMap; ++index) {
        const auto npc = MakeRef<NpcConfig>(*npcs.Get(kSampleTrainer));
        npc->ID = kFirstTrainerId + index;
        npcs.Set(npc->ID, npc);
    }
}

MSG::MsgNpcMapNpcRes TrainerList(std::uint32_t mapId) {
    MSG::MsgNpcMapNpcRes list;
    list.mapId = mapId;
    for (std::uint32_t index = 0; index < kTrainersPerMap; ++index) {
        const auto info = MakeRef<MSG::MsgNpcMapNpcInfo>();
        info->npcId = kFirstTrainerId + index;
        // Stars cycle through 0 to 3, so index 6 gets 2.
        info->starNumber = index % 4;
        list.mapNpcInfo.push_back(info);
    }
    return list;
}

// From the request, through every map's trainer list, to the end of the frame that draws them.
void OpenChallengeWindow(benchmark::State& state) {
    Game game;
    AddMapsAndTrainers();
    // Built before the timing, so that filling the 20 lists is not part of an opening.
    List<MSG::MsgNpcMapNpcRes> lists;
    for (std::uint32_t index = 0; index < kMaps; ++index) {
        lists.push_back(TrainerList(kFirstMapId + index));
    }
    WorldNpcNewUI& window = WorldNpcNewUI::Instance();
    bench::StandInTheVillage(game);
    // Can be looked up only once the copied maps are in the table. This reference also keeps the
    // row alive while the lambda below uses it.
    const Ref<WorldMapConfig> first = WorldMapConfigMgr::Instance().GetConfig(kFirstMapId);
    const auto open = [&] {
        window.ShowUI(first);
        // One frame passes between the request and the answers. The lambda runs no frame after the
        // last list.
        game.Step();
        for (const MSG::MsgNpcMapNpcRes& list : lists) {
            test::Deliver(MSG_NPC_MAP_NPC_RES, list);
        }
    };
    bench::TimeOpenings(state, game, {open, [&window] { window.SetVisible(false); }, "WorldNpcNewUI"});
}

BENCHMARK(OpenChallengeWindow)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wm
