#include <benchmark/benchmark.h>

#include <optional>

#include "app/shows/game_show_mgr.h"
#include "bench/support/drawing.h"
#include "bench/support/guarded.h"
#include "bench/support/opening.h"
#include "bench/support/shared_game.h"
#include "core/layer.h"
#include "engine/gui/texture_widget.h"
#include "pets/growth/pet_evolution_show.h"
#include "pets/tables/pet_config.h"
#include "support/game/journey.h"

namespace wm {
namespace {

constexpr std::uint32_t kPebbit = 13;
constexpr std::uint32_t kPebbitLevel = 12;
constexpr std::uint32_t kEchoGeode = 42040;
constexpr float kClosingSeconds = 1;

/// The game in the village, each of its frames drawn. Its windows have not been built yet.
class Game : public test::Journey {
public:
    using Journey::Gm;
    using Journey::Tap;
    using Journey::WaitFor;
    using Journey::WaitForText;
    using Journey::WaitUntilGone;

    Game() {
        Log::SetPrintedLevel(LogLevel::Error);
        bench::DrawAsPlay();
        EnterWorld();
        Gm("openfunc 1");
        Gm("openfunc 9");
    }

    /// From the tap on `button` to the first drawn frame in which `seen` holds, within the journey's
    /// patience.
    std::optional<bench::FirstFrame> TimeTap(const test::Target& button, const std::function<bool()>& seen) {
        const Vec2 point = TouchPoint(button);
        const auto tap = [&] {
            TouchDown(point);
            TouchUp(point);
        };
        return bench::TimeFirstFrame(*this, tap, seen, static_cast<int>(kPatienceSeconds / kFrameSeconds));
    }

    /// A species new to the dex brings its share page over the HUD, which the wait closes.
    void OpenPetWindow() {
        WaitFor("MainIconUI/ComputerButton");
        Tap("MainIconUI/ComputerButton");
        WaitFor("PetNewUI/EvolvedButton");
    }

    /// The pet window as it looks once open: its page's bar and tabs come a frame after its pet, and the
    /// pet's model after that.
    bool ShowsPetWindow() const {
        return IsShown("PetNewUI/BackContainer/BackButton") && IsShown("PetNewUI/TabContainer/TabButton1") &&
               Get<TextureWidget>("PetNewUI/PetMainContainer/PetTexture")->GetTexture();
    }

    void ClosePetWindow() {
        WaitFor("PetNewUI/BackContainer/BackButton");
        Tap("PetNewUI/BackContainer/BackButton");
        WaitUntilGone("PetNewUI");
        RunFor(kClosingSeconds);
    }

private:
    void TestBody() override {}
};

bench::SharedGame<Game> sharedGame;

// The pet window, from the tap on its HUD button to its first frame drawn whole; then once more, built
// already.
void OpenPetWindow(benchmark::State& state) {
    bench::RunGuarded(state, [&state] {
        Game& game = sharedGame.Get();
        const auto shown = [&game] { return game.ShowsPetWindow(); };
        for (auto _ : state) {
            bench::ReportFirstFrame(state, "first open", game.TimeTap("MainIconUI/ComputerButton", shown));
            game.ClosePetWindow();
            bench::ReportFirstFrame(state, "re-open", game.TimeTap("MainIconUI/ComputerButton", shown));
            game.ClosePetWindow();
        }
    });
}
BENCHMARK(OpenPetWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

/// Whether the show has put a model of the species on the screen.
bool ShowsModelOf(std::uint32_t species) {
    const auto shows = GameShowMgr::Instance().GetShowModule<PetEvolutionShowModule>();
    const Ref<PetConfig> row = PetConfigMgr::Instance().GetConfig(static_cast<int>(species), false);
    const Handle<Node> model =
        shows && shows->IsHandling() ? test::Target(row->ResourceName).Find() : nullptr;
    return model && model->ActiveInHierarchy() && model->Layer() == Layer::SpriteLayer;
}

// From the tap on Evolve to the first drawn frame of the show in which the pet is seen.
void EvolutionShow(benchmark::State& state) {
    bench::RunGuarded(state, [&state] {
        Game& game = sharedGame.Get();
        for (auto _ : state) {
            state.PauseTiming();
            game.Gm(Format("addpet {0} {1}", kPebbit, kPebbitLevel));
            game.Gm(Format("additem {0} 1", kEchoGeode));
            game.OpenPetWindow();
            game.Tap("PetTeamContainer/ScrollView/Grid/PetButton2");
            game.Tap("PetNewUI/EvolvedButton");
            game.WaitFor("EvolvedContainer/MaterialContainer/EvolutionButton");
            state.ResumeTiming();
            bench::ReportFirstFrame(
                state, "first frame",
                game.TimeTap("MaterialContainer/EvolutionButton", [] { return ShowsModelOf(kPebbit); }));
            state.PauseTiming();
            game.WaitForText("evolved into");
            game.Tap("SystemTipsUI/NextButton");
            game.ClosePetWindow();
            state.ResumeTiming();
        }
    });
}
BENCHMARK(EvolutionShow)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace wm

int main(int argc, char** argv) {
    return wm::bench::RunBenchmarks(argc, argv, [] { wm::sharedGame.End(); });
}
