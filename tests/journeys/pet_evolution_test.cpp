#include "pets/pet_mgr.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/pets/pet_upgrade.pb.h"
#include "support/game/journey.h"

namespace wm {
namespace {

using test::Journey;

constexpr std::uint32_t kPebbit = 13;
constexpr std::uint32_t kGeodrum = 14;
// Evolves at level 16, by itself.
constexpr std::uint32_t kFirstOfALevelChain = 1;

TEST_F(Journey, PetEvolution) {
    EnterWorld();
    Gm("openfunc 1");
    Gm("openfunc 9");
    Gm(Format("addpet {0} 12", kPebbit));
    WaitFor("MainIconUI/ComputerButton");
    Tap("MainIconUI/ComputerButton");
    WaitFor("PetNewUI/EvolvedButton");
    Tap("PetTeamContainer/ScrollView/Grid/PetButton2");
    Tap("PetNewUI/EvolvedButton");
    WaitFor("EvolvedContainer/MaterialContainer/EvolutionButton");
    EXPECT_TRUE(Shows("Geodrum"));
    Shot("pet_evolution_chain");

    // Without the geode it is refused here, and nothing goes out.
    Tap("MaterialContainer/EvolutionButton");
    WaitForText("You don't have what it needs to evolve.");
    EXPECT_EQ(Server().Wire().Count(MSG_PET_TEAM_EVOLUTION_REQ), 0);

    Gm("additem 42040 1");
    RunFor(10);
    Tap("MaterialContainer/DataPreviewButton");
    Shot("pet_evolution_stats");
    Tap("MaterialContainer/EvolutionButton");
    Settle();
    EXPECT_EQ(PetMgr::Instance().GetTeamPetInfo(2)->petCfgId, kGeodrum);

    // The show hides the windows, turns the old model away and brings the new one.
    RunFor(1);
    EXPECT_FALSE(IsShown("PetNewUI/PetMainContainer"));
    Shot("pet_evolution_show_old");
    RunFor(3);
    Shot("pet_evolution_show_glow");
    RunFor(4);
    Shot("pet_evolution_show_spin");
    RunFor(4.5F);
    Shot("pet_evolution_show_build_up");
    RunFor(2);
    Shot("pet_evolution_show_new");
    WaitForText("Pebbit evolved into Geodrum!");
    Tap("SystemTipsUI/NextButton");
    WaitFor("EvolvedContainer/NoEvolvedContainer");
    EXPECT_EQ(TextOf("PetMainContainer/NameLabel"), "Geodrum");
    Shot("pet_evolution_done");
    Tap("PetNewUI/BackContainer/BackButton");
    WaitUntilGone("PetNewUI");
    Shot("pet_evolution_world");
}

// The tip of an evolution by level names no level: the one it is given is the first form's, 0.
TEST_F(Journey, PetEvolution_ByLevelTellsNoOtherLevel) {
    EnterWorld();
    Gm("openfunc 1");
    Gm("openfunc 9");
    Gm(Format("addpet {0} 12", kFirstOfALevelChain));
    WaitFor("MainIconUI/ComputerButton");
    Tap("MainIconUI/ComputerButton");
    WaitFor("PetNewUI/EvolvedButton");
    Tap("PetTeamContainer/ScrollView/Grid/PetButton2");
    Tap("PetNewUI/EvolvedButton");
    WaitFor("EvolvedContainer/MaterialContainer/LevelUpEvolutionTip");
    EXPECT_EQ(TextOf("MaterialContainer/LvTitleLabel/LvLabel"), "16");
    EXPECT_FALSE(Contains(TextOf("MaterialContainer/LevelUpEvolutionTip"), "level 0"));
}

}  // namespace
}  // namespace wm
