/*
 * Measures the pet storage panel as it opens and scrolls, the switch between two team pets, and
 * the opening of the dex, all in one shared game. The data reaches the client as sync messages
 * delivered directly, with pets made by the sandbox's own rules. Since the game is shared, each
 * benchmark first sends the records it needs, and the ones that work in the pet window show it and
 * let it settle before they start timing.
 */
#include <benchmark/benchmark.h>

#include "bench/support/opening.h"
#include "bench/support/scroll.h"
#include "bench/support/shared_game.h"
#include "bench/support/village.h"
#include "pets/dex/pet_dex_config_mgr.h"
#include "pets/dex/pet_dex_info_ui.h"
#include "pets/info/pet_new_ui.h"
#include "pets/storage/pet_computer_container.h"
#include "pets/tables/pet_config.h"
#include "protocol/pets/dex.pb.h"
#include "protocol/pets/pet_collection.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "sandbox/features/pet_rules.h"
#include "sandbox/server/game_server.h"
#include "support/game/window_test.h"
#include "support/game/wire.h"
#include "support/temp_folder.h"

namespace wm {
namespace {

// Pets are spread over these six by index, see `Pet`.
constexpr std::uint32_t kSpecies[] = {1, 4, 7, 10, 13, 16};

// A windowed game with its own sandbox server, which serves here to make the pets. `HoldPets` may
// be called again with another number, as the benchmarks do for each argument.
class Game : public test::WindowTest {
public:
    using WindowTest::Find;
    using WindowTest::Settle;

    /// A team of two and that many stored pets of every sample family.
    void HoldPets(std::uint32_t stored) {
        MSG::MsgTeamPetSync team;
        for (std::uint32_t slot = 1; slot <= 2; ++slot) {
            team.teamPetInfos.push_back(MakeRef<MSG::MsgTeamPetInfo>());
            team.teamPetInfos.back()->posIndex = slot;
            team.teamPetInfos.back()->petInfo = Pet(slot, slot);
        }
        test::Deliver(MSG_PET_TEAM_INFO_SYNC, team);
        MSG::MsgBagPetSync storage;
        for (std::uint32_t slot = 1; slot <= stored; ++slot) {
            storage.bagPetInfos.push_back(MakeRef<MSG::MsgBagPetInfo>());
            storage.bagPetInfos.back()->posIndex = slot;
            // Ids 1 and 2 belong to the team, so stored pets start at 3: slot 1 holds pet 3 and
            // slot 1000 holds pet 1002.
            storage.bagPetInfos.back()->petInfo = Pet(slot + 2, slot);
        }
        test::Deliver(MSG_PET_BAG_INFO_SYNC, storage);
    }

private:
    // The index picks both species and level: index 7 gives the second species, 4, at level 8, and
    // index 100 gives species 13 at level 1. Levels therefore stay within 1 to 100. The id set
    // here replaces the one the sandbox chose.
    Ref<MSG::MsgPetInfo> Pet(std::uint64_t id, std::uint32_t index) {
        const auto pet = sandbox::MakePet(server, kSpecies[index % std::size(kSpecies)], index % 100 + 1);
        pet->petObjId = id;
        return pet;
    }

    // Nothing to run here: the benchmarks drive the game from outside.
    void TestBody() override {}

    // Must stay above the server. Members are built in this order and destroyed in reverse, so the
    // folder exists before the server gets its path and goes only after the server has.
    test::TempFolder folder;
    sandbox::GameServer server{{folder / "state", WM_CONTENT_DIR "/bundles"}};
};

// One game for every benchmark: windows that outlive a game keep subscriptions to its parts.
bench::SharedGame<Game> sharedGame;

Game& TheGame() {
    return sharedGame.Get();
}

// Asks the pet window for its container on every call and dereferences it at once, so both
// benchmarks that use it show the pet window first.
PetComputerContainer& Storage() {
    return *PetNewUI::Instance().GetComputerContainer();
}

// Over the open pet window.
void OpenStorage(benchmark::State& state) {
    Game& game = TheGame();
    bench::StandInTheVillage(game);
    game.HoldPets(static_cast<std::uint32_t>(state.range()));
    PetNewUI::Instance().ShowUIByTabType(ePetUITabType::ePUITT_BaseInfo);
    game.Settle();
    bench::TimeOpenings(state, game,
                        {[] { Storage().SetVisible(true, false); },
                         [] { Storage().SetVisible(false, false); }, "ComputerPanel/PetContainer"});
}

// One frame of scrolling over the same rows, however long the list.
void ScrollStorage(benchmark::State& state) {
    Game& game = TheGame();
    game.HoldPets(static_cast<std::uint32_t>(state.range()));
    PetNewUI::Instance().ShowUIByTabType(ePetUITabType::ePUITT_BaseInfo);
    game.Settle();
    // Shown and settled before the scroll view is looked up and the timing begins, so the panel's
    // opening is not counted as scrolling.
    Storage().SetVisible(true, false);
    game.Settle();
    const auto view = game.Find("ComputerPanel/PetContainer/PetScrollView")->Get<ScrollView>();
    bench::ScrollToAndFro(state, *view, [&game] { game.Step(); });
    // The game lives on after this benchmark, so the panel is hidden again for whatever runs next.
    Storage().SetVisible(false, false);
    game.Settle();
}

// A tap on another team slot, to the end of that frame.
void SwitchPets(benchmark::State& state) {
    Game& game = TheGame();
    // Switching needs only the team of two, so the storage is kept to a single pet.
    game.HoldPets(1);
    PetNewUI& window = PetNewUI::Instance();
    window.ShowUIByTabType(ePetUITabType::ePUITT_BaseInfo);
    game.Settle();
    std::uint32_t slot = 1;
    for (auto _ : state) {
        // Flips between 1 and 2: 3 - 1 = 2, then 3 - 2 = 1. Each iteration thus selects a
        // different slot from the one before.
        slot = 3 - slot;
        window.SelectPetInfo(ePetContainerType::ePCT_TeamContainer, slot);
        game.Step();
    }
}

// Over every sample species met, in the game, where the world and its HUD have drawn before.
void OpenDex(benchmark::State& state) {
    Game& game = TheGame();
    bench::StandInTheVillage(game);
    // Comes before the order list is read, both for the sync and for the first species.
    PetDexConfigMgr::Instance().Init();
    MSG::MsgPetDexSync sync;
    for (const Ref<PetConfig>& species : PetDexConfigMgr::Instance().PetDexOrderList()) {
        sync.petDex.push_back(MakeRef<MSG::MsgPetDexInfo>());
        sync.petDex.back()->petId = static_cast<std::uint32_t>(species->ID);
        sync.petDex.back()->isCatched = true;
    }
    test::Deliver(MSG_PETDEX_SYNC, sync);
    // Held here for the whole run, because the opening lambda captures it by reference.
    const Ref<PetConfig> first = PetDexConfigMgr::Instance().PetDexOrderList().front();
    PetDexInfoUI& dex = PetDexInfoUI::Instance();
    bench::TimeOpenings(
        state, game,
        {[&dex, &first] { dex.ShowUI(first, false); }, [&dex] { dex.SetVisible(false); }, "PetDexInfoUI"});
    state.counters["species"] = PetDexConfigMgr::Instance().GetPetDexCount();
}

BENCHMARK(OpenStorage)->Arg(10)->Arg(1000)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(ScrollStorage)->Arg(100)->Arg(1000)->Iterations(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(SwitchPets)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenDex)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wm

int main(int argc, char** argv) {
    // No benchmark ends the shared game itself; that is left to this callback.
    return wm::bench::RunBenchmarks(argc, argv, [] { wm::sharedGame.End(); });
}
