#include "app/shows/game_show_mgr.h"
#include "items/sample_items.h"
#include "pets/growth/pet_evolution_show.h"
#include "pets/info/pet_new_ui.h"
#include "protocol/pets/pet_growth.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/pets/pet_upgrade.pb.h"
#include "quests/functions/function_token_type.h"
#include "support/game/functions.h"
#include "support/game/sandbox_window_test.h"
#include "support/log_check.h"

namespace wm {
namespace {

using enum eFunctionTokenType;

constexpr std::uint32_t kEchoGeode = 42040;

/// The evolution page over a Pebbit that evolves with a geode, and a Kilnram at the end of its chain.
class PetEvolutionGallery : public test::SandboxWindowTest {
protected:
    PetEvolutionGallery() {
        test::OpenFunctions({eFTT_PetUI, eFTT_PetEvolution});
        ReceiveTeam({MakeTeamPet(1, 13, 12), MakeTeamPet(2, 2, 20)});
        test::SyncItems({{kEchoGeode, 1}});
    }

    void Open() {
        PetNewUI::Instance().ShowUIByTabType(ePetUITabType::ePUITT_Evolved);
        Settle();
        RunFor(0.4F);
    }
};

TEST_F(PetEvolutionGallery, TheChainTheMaterialsAndTheStatChanges) {
    Open();
    ASSERT_TRUE(IsShown("EvolvedContainer/MaterialContainer"));
    EXPECT_TRUE(IsShown("MaterialContainer/MaterialLabel"));
    EXPECT_EQ(TextOf("ItemButton1/NumberLabel"), "1/1");
    EXPECT_EQ(TextOf("MaterialContainer/LvTitleLabel/LvLabel"), "12");
    EXPECT_TRUE(Shows("Geodrum"));
    ShotAtEveryShape("pet_evolution");

    Tap("MaterialContainer/DataPreviewButton");
    EXPECT_TRUE(IsShown("EvolvedContainer/TopContainer/ChangeInfoContainer"));
    EXPECT_FALSE(IsShown("EvolvedContainer/TopContainer/Scroll View"));
    ShotAtEveryShape("pet_evolution_stats");

    Tap("PetTeamContainer/ScrollView/Grid/PetButton2");
    RunFor(0.4F);
    EXPECT_FALSE(IsShown("EvolvedContainer/MaterialContainer"));
    EXPECT_TRUE(IsShown("EvolvedContainer/NoEvolvedContainer")) << "the end of its chain";
    ShotAtEveryShape("pet_evolution_last");
}

TEST_F(PetEvolutionGallery, ShowsSkipEmptyRecordsAndEndEvenForSpeciesTheTableLacks) {
    const Ref<PetEvolutionShowModule> shows = GameShowMgr::Instance().GetShowModule<PetEvolutionShowModule>();
    ASSERT_TRUE(shows);
    Receive(MSG_PET_EVOLUTION_SYNC, MSG::MsgPetEvolutionSync());
    EXPECT_FALSE(shows->CheckHandle()) << "a record without its evolution waits for nothing";

    MSG::MsgPetEvolutionSync unknown;
    unknown.evolutionInfo = MakeRef<MSG::MsgPetEvolutionInfo>();
    unknown.evolutionInfo->fromPetCfgId = 998;
    unknown.evolutionInfo->evolvedPetCfgId = 999;
    Receive(MSG_PET_EVOLUTION_SYNC, unknown);
    ASSERT_TRUE(shows->CheckHandle());
    EXPECT_TRUE(shows->IsHandling());
    RunFor(15);
    EXPECT_FALSE(shows->IsHandling()) << "the next show is not held up";
    EXPECT_FALSE(shows->CheckHandle());
    test::AllowErrors("998");
    test::AllowErrors("999");
}

}  // namespace
}  // namespace wm
