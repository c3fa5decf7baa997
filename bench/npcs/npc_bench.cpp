#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/support/allocations.h"
#include "bench/support/shared_game.h"
#include "bench/support/usage.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene_loop.h"
#include "protocol/world/npc.pb.h"
#include "protocol/world/proxy_player.pb.h"
#include "protocol/world/walk.pb.h"
#include "sandbox/features/world.h"
#include "sandbox/roles/online.h"
#include "sandbox/server/wire_log.h"
#include "support/game/journey.h"
#include "support/game/wire.h"
#include "world/npc/npc_config.h"
#include "world/npc/npc_mgr.h"
#include "world/objects/ground.h"
#include "world/objects/scene_object_mgr.h"

namespace wm {
namespace {

constexpr int kExtraNpcs = 32;
constexpr std::uint32_t kFirstNpcId = 800000;
constexpr int kCrowdSize = 50;
constexpr std::uint32_t kFirstCrowdId = 900000;
constexpr std::uint32_t kCrowdPet = 4;
constexpr double kRestFrameSeconds = 1.0 / 60;
constexpr float kGatheringSeconds = 90;

// The rows of the village's townsfolk, reused for the extra ones.
constexpr std::array<std::uint32_t, 8> kVillageRows{100001, 100002, 100003, 100004,
                                                    100005, 100006, 100007, 100008};

Vec3 SpotInTheVillage() {
    return {Random::Range(-12.0F, 12.0F), 0, Random::Range(-8.0F, 10.0F)};
}

class Village : public test::Journey {
public:
    using Journey::Server;

    Village() {
        Log::SetPrintedLevel(LogLevel::Error);
        EnterWorld();
        GatherCrowd();
        RunFor(kGatheringSeconds);
    }

    int NpcCount() const {
        return SceneObjectMgr::Instance().GetAllObjects(eSceneNodeType::eGOT_Npc).Count();
    }

    void AnnounceNpcs() {
        for (int index = 0; index < kExtraNpcs; ++index) {
            MSG::NpcObjectSync sync;
            sync.npcObject = MakeRef<MSG::NpcObject>();
            sync.npcObject->id = kFirstNpcId + index;
            sync.npcObject->cfgId = kVillageRows[index % kVillageRows.size()];
            WritePosition(*sync.npcObject, SpotInTheVillage());
            test::Deliver(MSG_NPC_OBJECT_SYNC, sync);
            MSG::MsgNpcStatusSync status;
            status.npcId = sync.npcObject->id;
            status.isVisible = true;
            test::Deliver(MSG_NPC_STATUS_SYNC, status);
        }
    }

    /// The extra townsfolk, all built, and a frame that fills the bench's own draw list.
    void GreetNpcs() {
        AnnounceNpcs();
        RunFor(kExtraNpcs * NpcObjectMgr::CREATE_NPC_OBJECT_INTERVAL + 2);
        RunRestingFrame();
    }

    void DismissNpcs() {
        MSG::LeaveSync leave;
        leave.objecttype = static_cast<std::uint32_t>(eSceneNodeType::eGOT_Npc);
        for (leave.objid = kFirstNpcId; leave.objid < kFirstNpcId + kExtraNpcs; ++leave.objid) {
            test::Deliver(MSG_LEAVE_SYNC, leave);
        }
        RunFor(1);
    }

    void RunRestingFrame() {
        SceneLoop::RunFrame(kRestFrameSeconds);
        list.Collect(*Camera::Main());
    }

    DrawList list;

private:
    void GatherCrowd() {
        Ref<MSG::ProxyPlayerObject> looks;
        Server().WithSession([&](sandbox::Session& session) {
            looks = MakeRef<MSG::ProxyPlayerObject>(sandbox::LooksOf(session));
        });
        looks->followPetInfo = MakeRef<MSG::MsgPPObjectFollowPetInfo>();
        for (int index = 0; index < kCrowdSize; ++index) {
            MSG::ProxyPlayerObjectSync sync;
            sync.ppObject = looks;
            looks->id = kFirstCrowdId + index;
            looks->name = Format("Guest {0}", index);
            looks->followPetInfo->petId = looks->id;
            looks->followPetInfo->petCfgId = kCrowdPet;
            WritePosition(*looks, SpotInTheVillage());
            test::Deliver(MSG_PROXYPLAYER_OBJECT_SYNC, sync);
        }
    }

    void TestBody() override {}
};

bench::SharedGame<Village> sharedVillage;

Village& TheVillage() {
    return sharedVillage.Get();
}

// Forty townsfolk, fifty other players and their pets, all standing still, while the sandbox talks as in
// play: what its messages cost, new records and text included; short of the device's draw calls. Then as many
// frames at rest, with the sandbox's news, chatter, walks and time syncs held back, count what a frame
// allocates of itself.
void VillageWithFortyNpcs(benchmark::State& state) {
    Village& village = TheVillage();
    village.GreetNpcs();
    village.Server().Wire().Clear();
    for (auto _ : state) {
        village.RunRestingFrame();
    }
    const auto messages = std::ranges::count(village.Server().Wire().Entries(), sandbox::Direction::ToClient,
                                             &sandbox::WireLog::Entry::direction);
    state.counters["messages"] = {static_cast<double>(messages), benchmark::Counter::kAvgIterations};
    village.Server().Hush();
    // What the sandbox sent before it fell silent is still on its way.
    village.RunFor(1);
    const std::int64_t before = bench::AllocationCount();
    for (std::int64_t frame = 0; frame < state.iterations(); ++frame) {
        village.RunRestingFrame();
    }
    state.counters["allocations at rest"] = {static_cast<double>(bench::AllocationCount() - before),
                                             benchmark::Counter::kAvgIterations};
    village.Server().Hush(false);
    state.counters["npcs"] = village.NpcCount();
    state.counters["players"] = SceneObjectMgr::Instance().GetAllObjects(eSceneNodeType::eGOT_Player).Count();
    village.DismissNpcs();
}
BENCHMARK(VillageWithFortyNpcs)->Unit(benchmark::kMillisecond)->Iterations(3000);

// What a frame that builds an NPC costs over one that builds none. The new name plate and map mark make the
// HUD lay out again, which the figure includes.
void NpcSpawnQueue(benchmark::State& state) {
    Village& village = TheVillage();
    double resting = 0;
    double slowest = 0;
    for (auto _ : state) {
        for (int frame = 0; frame < kExtraNpcs; ++frame) {
            const double start = bench::ThreadMilliseconds();
            village.RunRestingFrame();
            resting = std::max(resting, bench::ThreadMilliseconds() - start);
        }
        const int all = village.NpcCount() + kExtraNpcs;
        village.AnnounceNpcs();
        while (village.NpcCount() < all) {
            const int count = village.NpcCount();
            const double start = bench::ThreadMilliseconds();
            village.RunRestingFrame();
            const double took = bench::ThreadMilliseconds() - start;
            if (village.NpcCount() > count) {
                slowest = std::max(slowest, took);
            }
        }
        village.DismissNpcs();
    }
    state.counters["slowest spawn frame ms"] = slowest;
    state.counters["slowest resting frame ms"] = resting;
    state.counters["added ms"] = slowest - resting;
}
BENCHMARK(NpcSpawnQueue)->Unit(benchmark::kMillisecond)->Iterations(3);

// The queue's own step: one NPC built from a pooled model, with its components, plate and mark.
void NpcCreation(benchmark::State& state) {
    Village& village = TheVillage();
    SceneObjectMgr& scene = SceneObjectMgr::Instance();
    double slowest = 0;
    for (auto _ : state) {
        for (int index = 0; index < kExtraNpcs; ++index) {
            const auto row = NpcConfigMgr::Instance().GetConfig(kVillageRows[index % kVillageRows.size()]);
            const double start = bench::ThreadMilliseconds();
            scene.CreateNpcObject(kFirstNpcId + index, row, SpotInTheVillage());
            slowest = std::max(slowest, bench::ThreadMilliseconds() - start);
        }
        for (int index = 0; index < kExtraNpcs; ++index) {
            scene.RemoveObject(eSceneNodeType::eGOT_Npc, kFirstNpcId + index);
        }
        village.RunFor(1);
    }
    state.counters["slowest ms"] = slowest;
}
BENCHMARK(NpcCreation)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace wm

int main(int argc, char** argv) {
    return wm::bench::RunBenchmarks(argc, argv, [] { wm::sharedVillage.End(); });
}
