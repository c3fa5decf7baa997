#include <benchmark/benchmark.h>

#include <functional>
#include <string_view>

#include "battle/fight_enums.h"
#include "bench/support/allocations.h"
#include "bench/support/drawing.h"
#include "bench/support/growth.h"
#include "bench/support/shared_game.h"
#include "bench/support/usage.h"
#include "bench/world/heap_shares.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene_loop.h"
#include "net/frame.h"
#include "net/net_mgr.h"
#include "pets/pet_container_pos.h"
#include "protocol/codec.h"
#include "protocol/world/berry.pb.h"
#include "protocol/world/proxy_player.pb.h"
#include "protocol/world/walk.pb.h"
#include "runes/tower/rune_tower_fight_mgr.h"
#include "runes/tower/scene/rune_tower_scene_mgr.h"
#include "sandbox/features/wanderers.h"
#include "sandbox/features/world.h"
#include "sandbox/roles/online.h"
#include "sandbox/server/wire_log.h"
#include "support/game/journey.h"
#include "support/game/wire.h"
#include "world/movement/auto_walk_mgr.h"
#include "world/movement/walk_mgr.h"
#include "world/objects/ground.h"
#include "world/objects/scene_object_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

constexpr int kVillage = 1;
constexpr int kMeadow = 2;
constexpr int kCrowdSize = 50;
constexpr std::uint32_t kFirstCrowdId = 900000;
constexpr float kGatheringSeconds = 90;
constexpr int kWalksEach = 8;
constexpr double kBusyFrameSeconds = 1.0 / 60;
constexpr int kSceneChanges = 100;
constexpr int kWarmUpSceneChanges = 10;
/// The HUD's text buffers keep their room for the longest chat and news line so far, and the sandbox's
/// chatter takes this long to have sent its longest.
constexpr int kSettlingSceneChanges = 30;
constexpr int kTowerLayers = 50;
constexpr int kWarmUpTowerLayers = 5;
constexpr std::uint32_t kFirstTowerLayer = 101;
constexpr char kTowerNext[] = "RuneTowerNpcTalkUI/NextButton";
/// Long enough for a keeper's line to be read before the next tap.
constexpr float kLineSeconds = 0.3F;
constexpr auto kTeam = ePetContainerType::ePCT_TeamContainer;
constexpr int kPlots = 30;
constexpr int kPlotsInARow = 6;
constexpr std::uint32_t kFirstPlotId = 800000;
constexpr std::uint32_t kSunberry = 500001;
constexpr std::uint32_t kRipe = 5;

/// Long enough for the sandbox's strollers to appear.
constexpr float kStaySeconds = 8;

/// Long enough for the models and outfits of players who left to be let go.
constexpr float kForgettingSeconds = 150;
/// A player comes into sight and his follow pet after him within this.
constexpr float kArrivalSeconds = 2;

Vec3 SpotOnTheSquare() {
    return {Random::Range(-5.0F, 5.0F), 0, Random::Range(-2.0F, 3.0F)};
}

class World : public test::Journey {
public:
    enum class Drawing : int {
        /// Frames are prepared and not drawn: what a frame costs short of the device.
        Prepared,
        /// Every frame is drawn and presented from the start, as the game draws them.
        AsPlay,
    };

    explicit World(Drawing drawing = Drawing::Prepared) {
        Log::SetPrintedLevel(LogLevel::Error);
        if (drawing == Drawing::AsPlay) {
            bench::DrawAsPlay();
        }
        EnterWorld();
    }

    void GatherCrowd() {
        Ref<MSG::ProxyPlayerObject> looks;
        Server().WithSession([&](sandbox::Session& session) {
            looks = MakeRef<MSG::ProxyPlayerObject>(sandbox::LooksOf(session));
        });
        for (int index = 0; index < kCrowdSize; ++index) {
            MSG::ProxyPlayerObjectSync sync;
            sync.ppObject = looks;
            looks->id = kFirstCrowdId + index;
            looks->name = Format("Guest {0}", index);
            WritePosition(*looks, SpotOnTheSquare());
            test::Deliver(MSG_PROXYPLAYER_OBJECT_SYNC, sync);
        }
        RunFor(kGatheringSeconds);
    }

    void DismissCrowd() {
        MSG::LeaveSync leave;
        for (leave.objid = kFirstCrowdId; leave.objid < kFirstCrowdId + kCrowdSize; ++leave.objid) {
            test::Deliver(MSG_LEAVE_SYNC, leave);
        }
        AutoWalkMgr::Instance().Clear(false);
    }

    /// The goals of the crowd's walks, as they come off the wire: making them is not the frame's work.
    void PrepareWalks() {
        for (int walkIndex = 0; walkIndex < kCrowdSize * kWalksEach; ++walkIndex) {
            MSG::WalkBrocast walk;
            walk.objid = kFirstCrowdId + walkIndex % kCrowdSize;
            WritePosition(walk, SpotOnTheSquare());
            walks.push_back(Frame(MSG_WALK_BROCAST, EncodeRecord(walk)));
        }
    }

    // Everyone keeps walking: one of the crowd gets a new goal in each frame.
    void RunBusyFrame() {
        NetMgr::Instance().Dispatch(walks[Time::FrameCount() % walks.Count()]);
        if (!AutoWalkMgr::Instance().IsAutoWalk()) {
            AutoWalkMgr::Instance().WalkToCurScenePosition(SpotOnTheSquare());
        }
        SceneLoop::RunFrame(kBusyFrameSeconds);
        list.Collect(*Camera::Main());
    }

    // Ripe plots in rows along the meadow's road, each with its tree and berries.
    void PlantPlots(int count) {
        Gm(Format("scene {0}", kMeadow));
        RunFor(kStaySeconds);
        for (int plot = 0; plot < count; ++plot) {
            MSG::MsgSoftSoilObjectSync announcement;
            announcement.softSoilObject = MakeRef<MSG::MsgSoftSoilObject>();
            announcement.softSoilObject->id = kFirstPlotId + plot;
            announcement.softSoilObject->cfgId = 1;
            WritePosition(*announcement.softSoilObject,
                          {-20.0F + plot % kPlotsInARow * 1.8F, 0, -4.6F - plot / kPlotsInARow * 1.8F});
            test::Deliver(MSG_SOFTSOIL_OBJECT_SYNC, announcement);
            MSG::MsgBerrySoftSoilInfoSync state;
            state.berrySoftSoilId = kFirstPlotId + plot;
            state.berryCfgId = kSunberry;
            state.berryStage = kRipe;
            test::Deliver(MSG_BERRYSOFTSOIL_INFO_SYNC, state);
        }
        RunFor(1);
    }

    void ClearPlots(int count) {
        MSG::LeaveSync leave;
        leave.objecttype = static_cast<std::uint32_t>(eSceneNodeType::eGOT_BerrySoftSoil);
        for (leave.objid = kFirstPlotId; leave.objid < kFirstPlotId + count; ++leave.objid) {
            test::Deliver(MSG_LEAVE_SYNC, leave);
        }
        Gm(Format("scene {0}", kVillage));
        RunFor(kStaySeconds);
    }

    void RunStillFrame() {
        SceneLoop::RunFrame(kBusyFrameSeconds);
        list.Collect(*Camera::Main());
    }

    void ChangeScenes(int count) {
        for (int change = 0; change < count; ++change) {
            Gm(Format("scene {0}", change % 2 == 0 ? kMeadow : kVillage));
            RunFor(kStaySeconds);
        }
        Server().Wire().Clear();
    }

    /// Each visit, as a player makes it: into the tower's scene, the keeper's word read, the battle lost, its
    /// word after the fight read, and the way back to the village. A loss ends the series, and gives nothing
    /// that would grow the role from visit to visit; nothing in the tower gives a series up before a keeper
    /// is beaten.
    void VisitTowerLayers(int count) {
        for (int visit = 0; visit < count; ++visit) {
            RuneTowerFightMgr::Instance().EnterFightReq(kFirstTowerLayer, {{PetContainerPos(kTeam, 1), 0}});
            WaitUntil("the keeper",
                      [] { return RuneTowerSceneMgr::Instance().GetRuneTowerNpcObject() != nullptr; });
            ReadTowerLines("the battle",
                           [] { return StageMgr::Instance().IsInGameStage(eGameStage::eGS_Fight); });
            WaitFor("FightUI/SkillContainer/Skill2");
            Gm(Format("endfight {0}", static_cast<int>(ePlayerFightResult::ePFR_Lose)));
            TapThroughBattleResult();
            ReadTowerLines("the village", [] {
                return WalkMgr::Instance().IsInSceneId(kVillage) &&
                       StageMgr::Instance().IsMainSceneAndNoInSwitching();
            });
            // The tower scene's objects go, and the village's come, over some frames.
            RunFor(kStaySeconds);
        }
        Server().Wire().Clear();
    }

    /// The milliseconds of the longest frame while the sandbox's strollers come back into sight one at a
    /// time, after nothing of theirs is held any longer.
    double TimeArrivals() {
        const List<Ref<MSG::ProxyPlayerObject>> strollers = sandbox::AllWandererObjects(Server());
        MSG::LeaveSync leave;
        for (const Ref<MSG::ProxyPlayerObject>& stroller : strollers) {
            leave.objid = static_cast<std::uint32_t>(stroller->id);
            test::Deliver(MSG_LEAVE_SYNC, leave);
        }
        RunFor(kForgettingSeconds);
        double longest = 0;
        for (const Ref<MSG::ProxyPlayerObject>& stroller : strollers) {
            MSG::ProxyPlayerObjectSync sync;
            sync.ppObject = stroller;
            test::Deliver(MSG_PROXYPLAYER_OBJECT_SYNC, sync);
            for (float passed = 0; passed < kArrivalSeconds; passed += kFrameSeconds) {
                const double start = bench::ThreadMilliseconds();
                SceneLoop::RunFrame(kFrameSeconds);
                longest = std::max(longest, bench::ThreadMilliseconds() - start);
            }
        }
        return longest;
    }

    DrawList list;

private:
    List<Frame> walks;

    /// Taps through a tower keeper's lines, as they come, until `until` holds.
    void ReadTowerLines(std::string_view what, const std::function<bool()>& until) {
        WaitUntil(what, [this, &until] {
            if (until()) {
                return true;
            }
            if (!TapAwayTip() && CanTap(kTowerNext)) {
                Tap(kTowerNext);
                RunFor(kLineSeconds);
            }
            return false;
        });
    }

    void TestBody() override {}
};

// The game starts once in a process, so the benchmarks share it.
bench::SharedGame<World> sharedWorld;

World& TheWorld() {
    return sharedWorld.Get();
}

// A frame, short of handing the draw calls to the device.
void VillageWithHudAndFiftyPlayers(benchmark::State& state) {
    World& world = TheWorld();
    world.GatherCrowd();
    world.PrepareWalks();
    // A first round of every walk, unmeasured: the crowd's paths and the draw list grow to their size in it.
    for (int frame = 0; frame < kCrowdSize * kWalksEach; ++frame) {
        world.RunBusyFrame();
    }
    const std::int64_t before = bench::AllocationCount();
    for (auto _ : state) {
        world.RunBusyFrame();
    }
    const auto allocations = static_cast<double>(bench::AllocationCount() - before);
    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
    state.counters["players"] = SceneObjectMgr::Instance().GetAllObjects(eSceneNodeType::eGOT_Player).Count();
    world.DismissCrowd();
}
BENCHMARK(VillageWithHudAndFiftyPlayers)->Unit(benchmark::kMillisecond)->Iterations(3000);

// The same, standing still in the meadow beside thirty ripe plots.
void MeadowWithThirtyPlotsAndFiftyPlayers(benchmark::State& state) {
    World& world = TheWorld();
    world.PlantPlots(kPlots);
    world.GatherCrowd();
    for (auto _ : state) {
        world.RunStillFrame();
    }
    state.counters["plots"] =
        SceneObjectMgr::Instance().GetAllObjects(eSceneNodeType::eGOT_BerrySoftSoil).Count();
    world.DismissCrowd();
    world.ClearPlots(kPlots);
}
BENCHMARK(MeadowWithThirtyPlotsAndFiftyPlayers)->Unit(benchmark::kMillisecond)->Iterations(3000);

void HundredSceneChanges(benchmark::State& state) {
    World& world = TheWorld();
    bench::MeasureGrowth(
        state, [&](int count) { world.ChangeScenes(count); }, kSettlingSceneChanges, kSceneChanges);
}
BENCHMARK(HundredSceneChanges)->Unit(benchmark::kMillisecond)->Iterations(1);

void FiftyTowerLayers(benchmark::State& state) {
    World& world = TheWorld();
    // What the HUD first holds of the sandbox's chatter is no growth of the tower's.
    world.ChangeScenes(kSettlingSceneChanges);
    bench::MeasureGrowth(
        state, [&](int count) { world.VisitTowerLayers(count); }, kWarmUpTowerLayers, kTowerLayers);
}
BENCHMARK(FiftyTowerLayers)->Unit(benchmark::kMillisecond)->Iterations(1);

// Of the whole process so far, with the sandbox in it, every frame drawn and presented from the start as the
// game draws them (pictures reach the driver as the screen first shows them, not all at a first frame); and
// the most that the client's own heap held, apart from what the driver allocated inside the client's calls of
// it and what the other threads, the sandbox's and the driver's, did.
void PeakMemoryInTheWorld(benchmark::State& state) {
    World& world = sharedWorld.Get(World::Drawing::AsPlay);
    // A world that another benchmark of this process entered undrawn is drawn from here.
    bench::DrawAsPlay();
    for (auto _ : state) {
        world.ChangeScenes(kWarmUpSceneChanges);
        world.GatherCrowd();
        world.DismissCrowd();
    }
    state.counters["MB"] = bench::PeakResidentMegabytes();
    using enum bench::AllocatingSide;
    state.counters["client's own MB"] = bench::HeapShareOf(Client).peakMegabytes;
    // Against the peak: how much of it was passing, pictures being unpacked and models read.
    state.counters["client's own MB at the end"] = bench::HeapShareOf(Client).megabytes;
    state.counters["driver calls' MB"] = bench::HeapShareOf(DriverCall).peakMegabytes;
    state.counters["other threads' MB"] = bench::HeapShareOf(OtherThread).peakMegabytes;
}
BENCHMARK(PeakMemoryInTheWorld)->Unit(benchmark::kMillisecond)->Iterations(1);

void WanderersArrive(benchmark::State& state) {
    World& world = TheWorld();
    double longest = 0;
    for (auto _ : state) {
        longest = world.TimeArrivals();
    }
    state.counters["players"] = SceneObjectMgr::Instance().GetAllObjects(eSceneNodeType::eGOT_Player).Count();
    state.counters["longest ms"] = longest;
}
BENCHMARK(WanderersArrive)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace wm

int main(int argc, char** argv) {
    return wm::bench::RunBenchmarks(argc, argv, [] { wm::sharedWorld.End(); });
}
