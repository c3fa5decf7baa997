/*
 * Times two rune workloads on generated data: a full bag arriving and being ordered by type, and
 * the fight power of a list of pets wearing runes. Both draw on one generator that derives a rune
 * from its serial number alone, so each run sees the same data. Tables, messages and pets are
 * prepared before the timed loops.
 */
#include <benchmark/benchmark.h>

#include "net/net_mgr.h"
#include "pets/stats/pet_math.h"
#include "protocol/codec.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/pets/rune_bag.pb.h"
#include "runes/rune_mgr.h"
#include "runes/tab/rune_bag_order.h"
#include "sandbox/features/pet_rules.h"
#include "sandbox/server/game_server.h"
#include "support/game/tables.h"
#include "support/temp_folder.h"

namespace wm {
namespace {

// Fields cycle with the serial at different periods. Serial 7 gives type, position and star 2,
// rarity 3, level 7, main stat 102 (odd serials add 100) and sub stats 102 to 105. The four sub
// stats are consecutive modulo 6, so they differ from each other.
Ref<MSG::MsgRuneDataInfo> Rune(std::uint32_t serial) {
    const auto rune = MakeRef<MSG::MsgRuneDataInfo>();
    rune->runeId = Format("rune{0}", serial);
    rune->runeType = serial % 6 + 1;
    rune->pos = serial % 6 + 1;
    rune->star = serial % 6 + 1;
    rune->rarity = serial % 5 + 1;
    rune->lv = serial % 16;
    rune->mainStats = MakeRef<MSG::MsgRuneStatsInfo>();
    rune->mainStats->statsType = serial % 2 == 0 ? rune->runeType : rune->runeType + 100;
    rune->mainStats->statsValue = 12.5F;
    for (std::uint32_t sub = 0; sub < 4; ++sub) {
        rune->subStats.push_back(MakeRef<MSG::MsgRuneStatsInfo>());
        rune->subStats.back()->statsType = (serial + sub) % 6 + 101;
        rune->subStats.back()->statsValue = 3.5F;
    }
    return rune;
}

// A full bag arrives, and the rune tab puts the runes of each type in its order.
void RuneBagOfSixHundred(benchmark::State& state) {
    test::LoadAllSampleTables();
    MSG::MsgRuneBagSync sync;
    for (std::uint32_t index = 1; index <= kRuneBagCapacity; ++index) {
        sync.bagRuneData.push_back(MakeRef<MSG::MsgRuneBagData>());
        sync.bagRuneData.back()->index = index;
        sync.bagRuneData.back()->runeData = Rune(index);
    }
    // Encoded once, outside the loop, so building the message is not part of the measurement.
    const Frame frame(MSG_RUNE_BAG_SYNC, EncodeRecord(sync));
    RuneMgr::Instance().Init();
    for (auto _ : state) {
        NetMgr::Instance().Dispatch(frame);
        for (std::uint32_t type = 1; type <= kRuneSlotCount; ++type) {
            benchmark::DoNotOptimize(RunesOfType(static_cast<eRuneTypeDef>(type)));
        }
    }
    // Read before the release below, while the manager still holds the bag.
    state.counters["runes"] = RuneMgr::Instance().GetTotalNumber();
    RuneMgr::Instance().Release();
}

// Every stat of every pet, with six runes each and the sets they make.
void FightPowerWithRunes(benchmark::State& state) {
    test::LoadAllSampleTables();
    test::TempFolder folder;
    // Declared after the folder it keeps its state in, so it is destroyed first.
    sandbox::GameServer server{{folder / "state", WM_CONTENT_DIR "/bundles"}};
    List<Ref<MSG::MsgPetInfo>> pets;
    for (std::uint32_t id = 1; id <= state.range(0); ++id) {
        const Ref<MSG::MsgPetInfo> pet = sandbox::MakePet(server, 4, 40);
        for (std::uint32_t slot = 1; slot <= kRuneSlotCount; ++slot) {
            // Serials do not overlap between pets: pet 1 wears 7 to 12, pet 2 wears 13 to 18. Six
            // in a row cover each type once, while rarity and level vary from pet to pet.
            pet->runeData.push_back(Rune(id * 6 + slot));
        }
        pets.push_back(pet);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(PetMath::GetFightPowerPyPetList(pets));
    }
}

BENCHMARK(RuneBagOfSixHundred)->Unit(benchmark::kMillisecond);
BENCHMARK(FightPowerWithRunes)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wm
